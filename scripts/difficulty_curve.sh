#!/usr/bin/env bash
# The autoplay bot's difficulty curve: plays levels 1..LEVELS headless for each of SEEDS seeds (all at
# once, one process per seed, each on a fresh saved progress) and prints the pass rate per level
# (levels passed / rounds played) and the most attempts any seed needed. Exits non-zero when a seed's
# run failed (a level not passed in 10 attempts) or any level needed more than 5 attempts.
#
#   scripts/difficulty_curve.sh [LEVELS] [SEEDS]        (defaults 30 and 10; the runs' lines stay in
#                                                        build/difficulty/seed-N.txt)
set -euo pipefail
cd "$(dirname "$0")/.."
levels=${1:-30}
seeds=${2:-10}
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target huck >/dev/null
out=build/difficulty
rm -rf "$out"
mkdir -p "$out"
pids=()
for seed in $(seq 1 "$seeds"); do
    (./build/release/huck --headless --autoplay --levels "$levels" --seed "$seed" \
         --data-dir "$out/data-$seed" 2>"$out/seed-$seed.log" | grep -E '^level ' >"$out/seed-$seed.txt") &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
cat "$out"/seed-*.txt | sed -E 's/^level ([0-9]+): (passed|not passed) attempts=([0-9]+).*/\1 \3 \2/' |
    awk -v failed="$failed" '
    {
        level = $1 + 0; rounds[level] += $2; seeds[level]++
        if ($3 == "passed") { passes[level]++ } else { worst[level] = 99 }
        if ($2 + 0 > worst[level]) worst[level] = $2 + 0
        if (level > last) last = level
    }
    END {
        printf "%5s %5s %6s %6s %6s %6s\n", "level", "seeds", "passed", "rounds", "rate", "worst"
        bad = failed
        for (l = 1; l <= last; l++) {
            printf "%5d %5d %6d %6d %6.2f %6d\n", l, seeds[l], passes[l], rounds[l],
                   rounds[l] ? passes[l] / rounds[l] : 0, worst[l]
            if (worst[l] > 5) bad = 1
        }
        exit bad
    }'
