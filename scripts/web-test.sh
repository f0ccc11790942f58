#!/usr/bin/env bash
# Tests the web build that scripts/web.sh left in build/web-obj and build/web:
#   1. the headless sim compiled to WebAssembly, under node, plays seeds 1-20 exactly as the
#      native one does (scripts/compare-sim-logs.sh on the two);
#   2. the browser tests, from scripts/web-browser-test.sh when it is there.
#
#   scripts/web-test.sh [NATIVE_TOUCHLINE]     (default build/release/app/touchline)
set -euo pipefail
cd "$(dirname "$0")/.."

native=${1:-build/release/app/touchline}
wasm=build/web-obj/touchline_node
for program in "$native" "$wasm"; do
  [[ -x $program ]] || { echo "web-test.sh: $program is missing: build it first" >&2; exit 1; }
done

echo "web-test.sh: the same seeds, native and in WebAssembly under node"
scripts/compare-sim-logs.sh "$native" "$wasm" 1 20

if [[ -x scripts/web-browser-test.sh ]]; then
  scripts/web-browser-test.sh
fi
