#!/usr/bin/env bash
# Sets up, builds and starts the game in a window. Extra arguments go to yattsu
# (for example --lang ja, --data-dir DIR, --headless --script FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DYATTSU_BENCH=OFF >/dev/null
ninja -C build/release yattsu
exec build/release/yattsu "$@"
