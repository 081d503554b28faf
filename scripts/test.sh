#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# every test (the window tests under a virtual X server); the sources' format
# is checked and the script reader fuzzed for a bounded time first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

# The sources follow .clang-format (scripts/format.sh rewrites them).
scripts/format.sh --check

jobs=$(nproc)
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DYATTSU_SANITIZE=ON -DYATTSU_BENCH=OFF -DYATTSU_WERROR=ON >/dev/null
ninja -C build/sanitize -j "$jobs"

# The script reader must survive any input.
if command -v clang++ >/dev/null; then
  CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DYATTSU_FUZZ=ON -DYATTSU_BENCH=OFF -DYATTSU_SANITIZE=ON -DYATTSU_WERROR=ON >/dev/null
  ninja -C build/fuzz fuzz_script
  mkdir -p build/fuzz/corpus
  if ! build/fuzz/tests/fuzz_script -max_total_time="${YATTSU_FUZZ_SECONDS:-30}" \
      build/fuzz/corpus tests/fuzz/seeds > build/fuzz/fuzz.log 2>&1; then
    cat build/fuzz/fuzz.log
    exit 1
  fi
  grep -E '^Done [0-9]+ runs' build/fuzz/fuzz.log || true
fi


export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
xvfb-run -a -s "-screen 0 1024x1024x24" \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs" --timeout 600

