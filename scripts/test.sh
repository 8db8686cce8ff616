#!/usr/bin/env bash
# Builds the debug and the sanitizer builds and runs every test and check, then builds the release
# build and tests its install. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# The four builds take about 7 GB; say what there is before starting, so a full disk is plain.
echo "== free disk space: $(df -Ph . | awk 'NR == 2 { print $4 }') (the builds take about 7 GB)"

# One compile job per core, but no more than the free memory holds: a sanitizer build's test files
# take up to ~1.5 GB each, and a machine shared with other builds must not run out of memory.
JOBS="$(nproc)"
MEM_JOBS="$(awk '/MemAvailable/ { print int($2 / 1500000) }' /proc/meminfo 2>/dev/null || echo "$JOBS")"
if [[ "$MEM_JOBS" =~ ^[0-9]+$ ]] && ((MEM_JOBS < JOBS)); then JOBS="$MEM_JOBS"; fi
((JOBS >= 1)) || JOBS=1
echo "== layering check"
tools/check_layering.sh .
tools/check_layering_test.sh

for preset in debug asan; do
  echo "== build $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$JOBS"
  echo "== test $preset"
  ctest --preset "$preset" -j"$JOBS"
done
# The release build (the game and the benchmarks) is what scripts/play.sh runs: it must build too.
echo "== build release"
cmake --preset release >/dev/null
cmake --build --preset release -j"$JOBS"
# The release build installed elsewhere, as a player gets it, and packed as a Debian package.
echo "== install test"
tests/packaging/install_test.sh build/release
# A short run of every fuzz target (the long run is tools/fuzz/run.sh --runs 10000000).
if command -v clang++-14 >/dev/null; then
  echo "== fuzz (short run)"
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j"$JOBS"
  tools/fuzz/run.sh --seconds 15
else
  echo "== fuzz skipped: clang++-14 not installed"
fi
# The web build and its test in headless Chromium, where a browser and Node are at hand.
if command -v chromium >/dev/null && command -v node >/dev/null; then
  echo "== web (build and browser test)"
  JOBS="$((JOBS < 4 ? JOBS : 4))" scripts/web.sh test
else
  echo "== web skipped: chromium or node not installed"
fi
echo "== all tests and checks passed"
