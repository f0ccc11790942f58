#!/usr/bin/env bash
# Plays a match (touchline play --quick), or with -t shows the title screen untouched, in a real
# window of a given size on a virtual X display that this script starts, and reports what it cost: frames a second, CPU a frame over all the
# process's threads, peak resident memory, the 99th percentile of the gaps between pictures and
# the slowest gap after the first picture, and the X server's CPU a frame beside the game's. Nobody touches the controls: the computer side plays.
#
#   scripts/measure-window.sh [-b TOUCHLINE] [-s SECONDS] [-w WARMUP] [-g WxH] [-d DISPLAY_NUMBER]
#                             [-t] [-- EXTRA PLAY OPTIONS]
#
# TOUCHLINE defaults to build/release/app/touchline, SECONDS to 30, WARMUP (seconds left out of
# the CPU count, the load and the first frames) to 5, the window to 1280x720, DISPLAY_NUMBER to
# 64. The display must be free: the script refuses a number that another X server holds, and
# checks that the server answering is the one it started. Needs Xvfb and xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."

binary=build/release/app/touchline
seconds=30
warmup=5
geometry=1280x720
display=64
scene=--quick
while getopts "b:s:w:g:d:t" opt; do
  case $opt in
    b) binary=$OPTARG ;;
    s) seconds=$OPTARG ;;
    w) warmup=$OPTARG ;;
    g) geometry=$OPTARG ;;
    d) display=$OPTARG ;;
    t) scene= ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
width=${geometry%x*}
height=${geometry#*x}
[[ "$width" =~ ^[0-9]+$ && "$height" =~ ^[0-9]+$ ]] || { echo "measure-window: -g takes WxH" >&2; exit 2; }
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "measure-window: needs $tool" >&2; exit 2; }
done
if [[ -e "/tmp/.X$display-lock" || -e "/tmp/.X11-unix/X$display" ]]; then
  echo "measure-window: display :$display belongs to another X server; pick a free number with -d" >&2
  exit 2
fi

data=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null || true
  # Waited for, so that the display is free again for the next run when this one returns.
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$data"
}
trap cleanup EXIT

Xvfb ":$display" -screen 0 "${width}x${height}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -e "/tmp/.X11-unix/X$display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
# The lock file names the server that owns the display: it must be ours.
owner=$(tr -d ' \n' <"/tmp/.X$display-lock" 2>/dev/null || true)
if [[ "$owner" != "$xvfb_pid" ]]; then
  echo "measure-window: Xvfb did not take display :$display" >&2
  exit 1
fi

export DISPLAY=":$display"
SDL_AUDIODRIVER=dummy "$binary" play $scene --data-dir "$data" "$@" >/dev/null 2>&1 &
game_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game_pid" 2>/dev/null | head -1 || true)
[[ -n "$window" ]] || { echo "measure-window: the game opened no window" >&2; exit 1; }
xdotool windowmove "$window" 0 0 windowsize "$window" "$width" "$height"

ticks=$(getconf CLK_TCK)
# Fields 14 and 15 of /proc/PID/stat: user and system time of all threads, in ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
minor_faults() { awk '{print $10}' "/proc/$game_pid/stat"; }
sleep "$warmup"
start_ticks=$(cpu_ticks "$game_pid")
start_x=$(cpu_ticks "$xvfb_pid")
start_faults=$(minor_faults)
start_ns=$(date +%s%N)
sleep "$seconds"
end_ticks=$(cpu_ticks "$game_pid")
end_x=$(cpu_ticks "$xvfb_pid")
end_faults=$(minor_faults)
end_ns=$(date +%s%N)
peak_kb=$(awk '/^VmHWM:/ {print $2}' "/proc/$game_pid/status")
size=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
# SDL turns SIGTERM into a quit request: the game closes as if the window were closed.
kill -TERM "$game_pid"
wait "$game_pid" || true
game_pid=""

line=$(grep -o 'renderer: [0-9]* frames presented in [0-9.]* s.*' "$data/touchline.log" | tail -1)
read -r frames span p99 slowest < <(sed -E 's/renderer: ([0-9]+) frames presented in ([0-9.]+) s, 99 % of gaps up to ([0-9.]+) ms, the slowest after the first ([0-9.]+) ms/\1 \2 \3 \4/' <<<"$line")
[[ -n "${frames:-}" && "$frames" -gt 0 ]] || { echo "measure-window: the game presented no frames" >&2; exit 1; }

awk -v c="$((end_ticks - start_ticks))" -v x="$((end_x - start_x))" -v pf="$((end_faults - start_faults))" -v t="$ticks" -v ns="$((end_ns - start_ns))" -v f="$frames" \
  -v span="$span" -v kb="$peak_kb" -v p99="$p99" -v slow="$slowest" -v size="$size" 'BEGIN {
  # A still screen may present a single picture: then the figures a frame are for a second.
  fps = span > 0 ? (f - 1) / span : 0
  cpu = c / t
  pictures = fps > 0 ? fps * ns / 1e9 : ns / 1e9
  printf "window %s, %d frames in %.1f s: %.1f frames a second\n", size, f, span, fps
  printf "cpu a frame, all threads: %.2f ms (%.3f cores)\n", cpu * 1000 / pictures, cpu / (ns / 1e9)
  printf "the X server, a frame: %.2f ms (putting the pictures on the screen)\n", x / t * 1000 / pictures
  printf "page faults a frame: %.0f\n", pf / pictures
  printf "peak resident memory: %.1f MB\n", kb / 1024
  printf "gaps between pictures: 99 %% up to %s ms, the slowest after the first %s ms\n", p99, slow
}'
