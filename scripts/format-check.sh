#!/usr/bin/env bash
# Checks that every C++ file of the tree is as clang-format leaves it (the repository's
# .clang-format, clang-format 14 as Debian 12 has it; another version formats differently). Lists
# each file that differs and fails; `scripts/format-check.sh --fix` formats them in place.
#   CLANG_FORMAT   the program (default clang-format-14)
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format-14}
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print |
    sed 's|^\./||' | sort)
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "format-check: no C++ files found" >&2
  exit 1
fi
if [ "${1:-}" = "--fix" ]; then
  "$format" -i "${files[@]}"
  exit 0
fi
status=0
output=$("$format" --dry-run --Werror "${files[@]}" 2>&1) || status=$?
if [ "$status" -ne 0 ]; then
  echo "format-check: clang-format --dry-run --Werror failed (scripts/format-check.sh --fix formats the files):"
  drifted=$(echo "$output" | grep -E ': error:' | cut -d: -f1 | sort -u || true)
  echo "${drifted:-$output}" | head -40 | sed 's/^/  /'
  exit 1
fi
echo "format-check: ${#files[@]} files as clang-format leaves them"
