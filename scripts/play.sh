#!/usr/bin/env bash
# Builds Huck (release) and plays it in a window. Extra arguments go to the game, e.g. --help.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target huck
exec ./build/release/huck "$@"
