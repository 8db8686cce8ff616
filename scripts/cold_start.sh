#!/usr/bin/env bash
# The game's cold start in a window against the engine's own: the wall time of
# `huck --frames 1` (start-up, content, the scene, the first frame shown, exit) next to
# `huck_empty_window` (the same kind of window, the renderer, one empty frame, exit), taken in turns
# on an Xvfb display of its own, RUNS times each (default 15). Prints both medians and their ratio.
#
#   scripts/cold_start.sh [RUNS] [WxH]        (a release build; WxH default 540x960)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
size=${2:-540x960}
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target huck huck_empty_window >/dev/null
huck=build/release/huck
empty=build/release/tools/huck_empty_window
work=$(mktemp -d)
. scripts/xvfb.sh
cleanup() {
    xvfb_stop
    rm -rf "$work"
}
trap cleanup EXIT
xvfb_start 150 199 1280x2000x24 "$work/xvfb.log" || { echo "cold start: no free X display number" >&2; exit 1; }
# A saved progress from an earlier start, as on every start but the very first.
"$huck" --headless --frames 1 --data-dir "$work/data" >/dev/null 2>&1

millis() { echo $(($(date +%s%N) / 1000000)); }
game=()
base=()
for _ in $(seq "$runs"); do
    t0=$(millis)
    "$huck" --frames 1 --window "$size" --data-dir "$work/data" >/dev/null 2>&1
    t1=$(millis)
    "$empty" --window "$size" >/dev/null 2>&1
    t2=$(millis)
    game+=($((t1 - t0)))
    base+=($((t2 - t1)))
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
g=$(median "${game[@]}")
b=$(median "${base[@]}")
echo "cold start in a $size window (median of $runs, LP_NUM_THREADS=${LP_NUM_THREADS:-all}):"
echo "  game $g ms, empty engine window $b ms, ratio $(awk -v g="$g" -v b="$b" 'BEGIN { printf "%.2f", g / b }')"
