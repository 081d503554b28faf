#!/usr/bin/env bash
# Formats the tree's C++ sources with the style in .clang-format.
#   scripts/format.sh          rewrites every source that is not formatted
#   scripts/format.sh --check  changes nothing: lists the sources that are not
#                              formatted, with how many lines each would
#                              change, and fails when there is any
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
  echo "clang-format is missing: run scripts/deps.sh" >&2
  exit 2
fi

mode=format
case "${1:-}" in
  "") ;;
  --check) mode=check ;;
  *) echo "usage: scripts/format.sh [--check]" >&2; exit 2 ;;
esac

# The tracked sources (and, outside a git checkout, every source below the
# layers' folders).
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
  mapfile -t files < <(find runtime frontend app frame games cli tests bench tools \
    -name '*.cpp' -o -name '*.h' 2>/dev/null | sort)
fi

if [ "$mode" = format ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -r -n 32 -P "$(nproc)" clang-format -i --style=file
  exit 0
fi

unformatted=0
lines=0
for f in "${files[@]}"; do
  n=$(clang-format --style=file "$f" | diff "$f" - | grep -c '^<' || true)
  if [ "$n" -gt 0 ]; then
    echo "$f: $n lines"
    unformatted=$((unformatted + 1))
    lines=$((lines + n))
  fi
done
if [ "$unformatted" -gt 0 ]; then
  echo "$unformatted files not formatted ($lines lines would change): run scripts/format.sh" >&2
  exit 1
fi
