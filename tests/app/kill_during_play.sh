#!/usr/bin/env bash
# Kills the game with SIGKILL during its start and during its play, several times over one data
# folder, and checks after each kill that every saved file is whole: the next start reads
# every record and the preferences without finding one it cannot read, every saved file is one
# complete JSON object, and the progress on disk never goes back.
#
#   kill_during_play.sh HUCK WORK_DIR
set -u
huck=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
data="$work/data"
fail() {
    echo "kill during play: $*" >&2
    exit 1
}

stored_level() {
    sed -n 's/.*"level":\([0-9]*\).*/\1/p' "$data/data/USER_DATA.json" 2>/dev/null
}

# Waits until the run's log has `count` lines holding `text`, at most `seconds`.
wait_for_lines() {
    local log=$1 text=$2 count=$3 seconds=$4 waited=0
    while [ "$(grep -c -- "$text" "$log" 2>/dev/null)" -lt "$count" ]; do
        [ "$waited" -lt "$((seconds * 10))" ] || return 1
        sleep 0.1
        waited=$((waited + 1))
    done
}

RANDOM=7  # the same moments every run
last_level=0
for round in 1 2 3 4 5 6 7 8; do
    "$huck" --headless --autoplay --levels 100 --seed "$round" --data-dir "$data" >"$work/run-$round.log" 2>&1 &
    pid=$!
    # Odd rounds die during the start (the first start's files, the first round's start); even ones
    # once they have passed a level (or two), while the next level is being saved and started.
    if [ $((round % 2)) -eq 1 ]; then
        sleep "0.$((RANDOM % 10))"
    else
        wait_for_lines "$work/run-$round.log" ": passed" $((round / 4 + 1)) 240 ||
            fail "run $round passed no level in time (see $work/run-$round.log)"
        sleep "0.$((RANDOM % 10))"
    fi
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null

    "$huck" --headless --frames 1 --data-dir "$data" >"$work/check-$round.log" 2>&1 ||
        fail "the start after kill $round failed (see $work/check-$round.log)"
    if grep -E "cannot be read|last good copy|is missing" "$work/check-$round.log"; then
        fail "after kill $round the start found a file it could not use"
    fi
    for file in "$data"/data/*.json "$data"/prefs.json; do
        [ -e "$file" ] || continue
        first=$(head -c 1 "$file")
        last=$(tail -c 2 "$file" | tr -d '\n')
        [ "$first" = "{" ] && [ "${last: -1}" = "}" ] || fail "after kill $round $file is not a whole JSON object"
    done
    level=$(stored_level)
    [ -n "$level" ] || fail "after kill $round no saved progress"
    [ "$level" -ge "$last_level" ] || fail "after kill $round the saved level went back from $last_level to $level"
    echo "kill $round: level $level on disk, every file whole"
    last_level=$level
done
[ "$last_level" -gt 1 ] || fail "the progress of the passed levels never reached the disk"
exit 0
