#!/usr/bin/env bash
# Checks the C++ sources against .clang-format and lists every file that differs.
# Fix a file with: clang-format -i FILE
set -euo pipefail
cd "$(dirname "$0")/.."

format=${CLANG_FORMAT:-clang-format}
failed=()
while IFS= read -r -d '' file; do
  "$format" --dry-run -Werror "${file#./}" >/dev/null 2>&1 || failed+=("${file#./}")
done < <(find app content engine game tests -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) -print0 | sort -z)

if [ ${#failed[@]} -gt 0 ]; then
  echo "Not formatted as .clang-format says (clang-format -i FILE):"
  printf '  %s\n' "${failed[@]}"
  exit 1
fi
echo "Formatting: all checked files match .clang-format."
