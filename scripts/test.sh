#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds and runs every test twice: once
# with AddressSanitizer and UndefinedBehaviorSanitizer, once in the optimised build (determinism
# must hold there too); then builds the web version and runs its tests (scripts/web-test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
./scripts/check-format.sh
jobs=$(nproc)

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOUCHLINE_WERROR=ON -DTOUCHLINE_SANITIZE=ON \
  -DTOUCHLINE_BUILD_TESTS=ON >/dev/null
cmake --build build/asan
UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs"

# Tests on explicitly: run.sh builds the same folder without them.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOUCHLINE_WERROR=ON -DTOUCHLINE_SANITIZE=OFF \
  -DTOUCHLINE_BUILD_TESTS=ON >/dev/null
cmake --build build/release
ctest --test-dir build/release --output-on-failure -j "$jobs"

# The web version: built with its own libraries (cached after the first run), then its tests.
./scripts/web.sh
./scripts/web-test.sh build/release/app/touchline
