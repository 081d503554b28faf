#!/usr/bin/env bash
# Builds in release and prints every benchmark's figures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DYATTSU_BENCH=ON >/dev/null
ninja -C build/release
for b in build/release/bench/bench_*; do
  echo "== $(basename "$b")"
  SDL_AUDIODRIVER=dummy xvfb-run -a "$b"
done
