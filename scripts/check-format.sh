#!/usr/bin/env bash
# Checks that every C++ source of the repository is formatted with the
# repository's .clang-format. Tables written by the search tools are left out:
# they are data, laid out by the tool that wrote them.
# With --fix the files are formatted in place instead.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"

mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -Ev \
  -e '^src/catalogue/wheels33/Wheels33Generated\.cpp$' \
  -e '^src/catalogue/wheels34/Wheel3_4_[0-9]+\.cpp$' \
  -e '^src/catalogue/wheels35/Wheel35Stretch[0-9]+\.cpp$' \
  -e '^src/catalogue/AllNumbersDesign[0-9]+\.cpp$')

if [[ "${1:-}" == "--fix" ]]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run -Werror "${files[@]}"; then
  echo "Some sources are not formatted; scripts/check-format.sh --fix formats them." >&2
  exit 1
fi
echo "Formatting: ${#files[@]} sources checked"
