#!/usr/bin/env bash
# Builds the debug and the sanitizer builds and runs every test and check, then builds the release
# build and tests its install. Exits non-zero on any failure.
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
# The release build installed elsewhere, as a player gets it, and packed as a Debian package.
echo "== install test"
tests/packaging/install_test.sh build/release
echo "== all tests and checks passed"
