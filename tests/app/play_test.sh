#!/usr/bin/env bash
# `touchline play` through its real start-up, in a window that SDL's offscreen driver gives without
# a display: a quick match plays its frames until SIGTERM closes it as the window's close button
# would, and the next run starts a fresh log and keeps the last one beside it.
# Usage: play_test.sh PATH_TO_TOUCHLINE
set -u
bin="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Mesa's drivers leave allocations behind when they unload (see commands_test.sh).
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
data="$tmp/data"
failed=0
fail() {
    echo "FAIL $*"
    sed 's/^/    /' "$tmp/err" | grep -v ALSA | head -5
    failed=1
}

log="$data/touchline.log"

# Plays a quick match once the window is up, until `wait_for` succeeds, then closes it; sets rc.
play() {
    local wait_for="$1"
    "$bin" play --quick --data-dir "$data" >"$tmp/out" 2>"$tmp/err" &
    local pid=$!
    # SDL catches SIGTERM from when the window backend starts: the match is loaded by then.
    local num
    num=$(kill -l TERM)
    for _ in $(seq 1 600); do
        mask=$(awk '/^SigCgt/ {print $2}' "/proc/$pid/status" 2>/dev/null)
        [ -n "$mask" ] && (((16#$mask >> (num - 1)) & 1)) && break
        sleep 0.1
    done
    for _ in $(seq 1 1200); do
        $wait_for && break
        sleep 0.1
    done
    kill -TERM "$pid"
    # The guard only catches a window that never closes; it is not a timing check.
    for _ in $(seq 1 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid"
    rc=$?
}
# The opposing keeper writes his state each frame; a run of the same line is folded into one line
# with its count when the log closes.
match_started() { grep -q "oooo" "$log" 2>/dev/null && sleep 1; }
started() { true; }
match_frames() {
    awk '/oooo/ { n += match($0, /\(([0-9]+) times\)$/) ? substr($0, RSTART + 1, RLENGTH - 8) : 1 }
         END { print n + 0 }' "$log" 2>/dev/null
}

play match_started
frames=$(match_frames)
if [ "$rc" != 0 ]; then fail "play exited $rc"
elif ! grep -q "frames paced" "$log"; then fail "play: the window loop never started"
# More than one frame: the loop goes on after the match's first picture.
elif [ "${frames:-0}" -lt 2 ]; then fail "play: ${frames:-0} match frames"
else echo "ok   play runs a match in a window and closes on SIGTERM ($frames frames)"; fi

cp "$log" "$tmp/first.log"
play started
if ! cmp -s "$tmp/first.log" "$data/touchline.previous.log"; then fail "play: the last run's log is not kept"
elif cmp -s "$tmp/first.log" "$log"; then fail "play: the new run's log is the old one"
elif ! grep -q "frames paced" "$log"; then fail "play: the second run wrote no log of its own"
else echo "ok   play keeps the last run's log beside its own"; fi
exit $failed
