#!/usr/bin/env bash
# Builds in release and prints every benchmark's figures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DYATTSU_BENCH=ON >/dev/null
ninja -C build/release
# A virtual screen large enough for the window benchmark's largest window
# (1440x2400 pixels at scale 3).
for b in build/release/bench/bench_*; do
  echo "== $(basename "$b")"
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1600x2600x24" "$b"
done
