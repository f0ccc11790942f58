#!/usr/bin/env bash
# A long monkey run: many seeds of `touchline sim --monkey`, several at a time, each for a budget
# of game time; then the totals and every broken invariant with its seed and frame.
#
#   scripts/monkey-soak.sh [--build DIR] [--first SEED] [--seeds N] [--seconds S] [--jobs J] [--out DIR]
#
# Defaults: build/release, seeds 1 to 16, 3600 s of game time each, 8 at a time, output in a
# fresh temporary folder. Exits 1 when any run broke an invariant or failed to finish.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/release first=1 seeds=16 seconds=3600 jobs=8 out=""
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2 ;;
    --first) first=$2 ;;
    --seeds) seeds=$2 ;;
    --seconds) seconds=$2 ;;
    --jobs) jobs=$2 ;;
    --out) out=$2 ;;
    *) echo "monkey-soak: unknown option $1" >&2; exit 2 ;;
  esac
  shift 2
done
game="$build/app/touchline"
[ -x "$game" ] || { echo "monkey-soak: no $game; build it first" >&2; exit 2; }
[ -n "$out" ] || out=$(mktemp -d -t touchline-monkey.XXXXXX)
mkdir -p "$out"

started=$(date +%s)
# A frame limit far past the game time, so that the time budget is the one that ends each run.
seq "$first" $((first + seeds - 1)) | xargs -P "$jobs" -I{} sh -c \
  "'$game' sim --monkey --seed {} --seconds $seconds --frames 100000000 >'$out/seed{}.txt' 2>&1; echo \$? >'$out/seed{}.status'"
wall=$(($(date +%s) - started))

failed=0
frames=0
game_seconds=0
for status in "$out"/seed*.status; do
  report=${status%.status}.txt
  if [ "$(cat "$status")" != 0 ]; then
    failed=$((failed + 1))
    grep -h "broken invariant" "$report" || tail -n 3 "$report"
  fi
  if line=$(grep -h " frames, " "$report"); then
    frames=$((frames + $(echo "$line" | awk '{print $1}')))
    game_seconds=$(echo "$game_seconds $(echo "$line" | awk '{print $3}')" | awk '{print $1 + $2}')
  fi
done
echo "$seeds seeds from $first, $jobs at a time: $frames frames, $(echo "$game_seconds" | awk '{printf "%.1f", $1 / 3600}') hours of game time in ${wall} s; $failed broken"
echo "reports in $out"
[ "$failed" = 0 ]
