#!/usr/bin/env bash
# Plays the game in a real window on a virtual X display for a while and reports what it cost:
# CPU a frame over all the process's threads, frames a second, peak resident memory and the
# slowest frame after the first. Nobody touches the controls: the computer side plays.
#
#   scripts/measure-window.sh [TOUCHLINE] [SECONDS] [DISPLAY_NUMBER]
#
# TOUCHLINE defaults to build/release/app/touchline, SECONDS to 60, DISPLAY_NUMBER to 64. Needs
# Xvfb. The CPU is counted from the start, so the load (about a second) is in the average too.
set -euo pipefail
cd "$(dirname "$0")/.."

binary=${1:-build/release/app/touchline}
seconds=${2:-60}
display=${3:-64}
command -v Xvfb >/dev/null || { echo "measure-window: needs Xvfb (Debian package xvfb)" >&2; exit 2; }

data=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$data"
}
trap cleanup EXIT

Xvfb ":$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  [[ -e "/tmp/.X11-unix/X$display" ]] && break
  sleep 0.1
done

DISPLAY=":$display" SDL_AUDIODRIVER=dummy "$binary" --data-dir "$data" >/dev/null 2>&1 &
game_pid=$!
sleep "$seconds"

ticks=$(getconf CLK_TCK)
# Fields 14 and 15 of /proc/PID/stat: user and system time of all threads, in ticks.
read -r utime stime < <(awk '{print $14, $15}' "/proc/$game_pid/stat")
peak_kb=$(awk '/^VmHWM:/ {print $2}' "/proc/$game_pid/status")
# SDL turns SIGTERM into a quit request: the game closes as if the window were closed.
kill -TERM "$game_pid"
wait "$game_pid" || true
game_pid=""

line=$(grep -o 'renderer: [0-9]* frames presented, the slowest after the first [0-9.]* ms' "$data/touchline.log" |
  tail -1)
frames=$(sed 's/renderer: \([0-9]*\) frames.*/\1/' <<<"$line")
slowest=$(sed 's/.*first \([0-9.]*\) ms/\1/' <<<"$line")
[[ -n "$frames" && "$frames" -gt 0 ]] || { echo "measure-window: the game presented no frames" >&2; exit 1; }

awk -v u="$utime" -v s="$stime" -v t="$ticks" -v f="$frames" -v w="$seconds" -v kb="$peak_kb" -v slow="$slowest" 'BEGIN {
  cpu = (u + s) / t
  printf "frames %d in %d s (%.1f a second)\n", f, w, f / w
  printf "cpu a frame, all threads: %.2f ms (%.2f s in all)\n", cpu * 1000 / f, cpu
  printf "peak resident memory: %.1f MB\n", kb / 1024
  printf "slowest frame after the first: %s ms\n", slow
}'
