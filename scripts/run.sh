#!/usr/bin/env bash
# Installs what is missing, builds Touchline and starts it. Without a display it plays a
# headless game instead (through the menu, a match and back) and prints what happened.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake -S . -B build/play -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOUCHLINE_BUILD_TESTS=OFF >/dev/null
cmake --build build/play

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/play/app/touchline "$@"
fi
echo "No display found: playing the game headless instead (touchline sim --front-end --seed 1)."
exec ./build/play/app/touchline sim --front-end --seed 1 "$@"
