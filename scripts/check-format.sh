#!/usr/bin/env bash
# Checks the C++ sources against .clang-format. Files listed in scripts/format-pending.txt are
# still waiting for their formatting pass and are skipped; a listed file that has become clean
# fails the check until its line is removed, so the list only shrinks.
# Fix a file with: clang-format -i FILE
set -euo pipefail
cd "$(dirname "$0")/.."

format=${CLANG_FORMAT:-clang-format}
pending_list=scripts/format-pending.txt
declare -A pending=()
if [ -f "$pending_list" ]; then
  while read -r line; do
    line=${line%%#*}
    line=${line//[[:space:]]/}
    [ -n "$line" ] && pending["$line"]=1
  done < "$pending_list"
fi

failed=()
cleaned=()
while IFS= read -r -d '' file; do
  file=${file#./}
  if "$format" --dry-run -Werror "$file" >/dev/null 2>&1; then
    [ -n "${pending[$file]:-}" ] && cleaned+=("$file")
  else
    [ -z "${pending[$file]:-}" ] && failed+=("$file")
  fi
  unset 'pending[$file]'
done < <(find app content engine game tests -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) -print0 | sort -z)

status=0
if [ ${#failed[@]} -gt 0 ]; then
  echo "Not formatted as .clang-format says (clang-format -i FILE):"
  printf '  %s\n' "${failed[@]}"
  status=1
fi
if [ ${#cleaned[@]} -gt 0 ]; then
  echo "Formatted now; remove from $pending_list:"
  printf '  %s\n' "${cleaned[@]}"
  status=1
fi
if [ ${#pending[@]} -gt 0 ]; then
  echo "Listed in $pending_list but not found:"
  printf '  %s\n' "${!pending[@]}"
  status=1
fi
[ $status -eq 0 ] && echo "Formatting: all checked files match .clang-format."
exit $status
