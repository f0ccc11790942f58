#!/usr/bin/env bash
# Tests the web build that scripts/web.sh left in build/web-obj and build/web:
#   1. the command line compiled to WebAssembly, under node, reads decimal options as the native
#      one does (its standard library has no from_chars for them);
#   2. its headless sim plays seeds 1-20 exactly as the native one does
#      (scripts/compare-sim-logs.sh on the two);
#   3. the browser tests, from scripts/web-browser-test.sh when it is there.
#
#   scripts/web-test.sh [NATIVE_TOUCHLINE]     (default build/release/app/touchline)
set -euo pipefail
cd "$(dirname "$0")/.."

native=${1:-build/release/app/touchline}
wasm=build/web-obj/touchline_node
for program in "$native" "$wasm"; do
  [[ -x $program ]] || { echo "web-test.sh: $program is missing: build it first" >&2; exit 1; }
done

echo "web-test.sh: decimal options, native and in WebAssembly under node"
answer() {  # program value: what the program says to --difficulty VALUE, and its exit code
  local rc=0 said
  said=$("$1" sim --difficulty "$2" --frames 1 2>&1 >/dev/null) || rc=$?
  echo "$rc $said"
}
for value in 0.75 .5 1. 1e-1 -0 +0.5 " 0.5" 0x1p-1 1e999 1e-400 nan inf 0,5; do
  if [[ $(answer "$native" "$value") != "$(answer "$wasm" "$value")" ]]; then
    echo "web-test.sh: --difficulty \"$value\" is read differently in WebAssembly" >&2
    exit 1
  fi
done

echo "web-test.sh: the same seeds, native and in WebAssembly under node"
scripts/compare-sim-logs.sh "$native" "$wasm" 1 20

if [[ -x scripts/web-browser-test.sh ]]; then
  scripts/web-browser-test.sh
fi
