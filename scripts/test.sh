#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds and runs every test three times:
# with AddressSanitizer and UndefinedBehaviorSanitizer, in the optimised build (determinism must
# hold there too), and built by a second compiler; then builds the web version and runs its tests
# (scripts/web-test.sh).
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

# A second compiler, Debian's clang 14, with warnings as errors: it finds what GCC lets pass
# (fields written and never read, unused constants, pragmas one compiler alone knows).
cmake -S . -B build/clang -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang-14 \
  -DCMAKE_CXX_COMPILER=clang++-14 -DTOUCHLINE_WERROR=ON -DTOUCHLINE_SANITIZE=OFF -DTOUCHLINE_BUILD_TESTS=ON >/dev/null
cmake --build build/clang
ctest --test-dir build/clang --output-on-failure -j "$jobs"

# The web version: built with its own libraries (cached after the first run), then its tests.
./scripts/web.sh
./scripts/web-test.sh build/release/app/touchline
