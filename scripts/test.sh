#!/usr/bin/env bash
# Builds the debug and the sanitizer builds and runs every test and check. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

JOBS="$(nproc)"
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
# A short run of every fuzz target (the long run is tools/fuzz/run.sh --runs 10000000).
if command -v clang++-14 >/dev/null; then
  echo "== fuzz (short run)"
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j"$JOBS"
  tools/fuzz/run.sh --seconds 15
else
  echo "== fuzz skipped: clang++-14 not installed"
fi
echo "== all tests and checks passed"
