#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and starts it.
# Extra arguments go to the game, e.g. `tools/play.sh --headless --frames 60`.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVITREL_BUILD_TESTS=OFF -DVITREL_BUILD_BENCH=OFF >/dev/null
cmake --build build/release --target vitrel
exec build/release/app/vitrel "$@"
