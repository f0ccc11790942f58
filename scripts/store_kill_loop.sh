#!/usr/bin/env bash
# Kills a game process with SIGKILL at random moments while it scores goals, takes host rewards
# and buys teams on a real store file, then checks that every acknowledged coin is still there.
# Then kills the recovery of a damaged store RUNS more times (nothing recovered may be lost), and,
# as root, plays on a small tmpfs whose space a filler file takes and gives back during purchases
# (the disk must end holding what the game holds: no purchase torn). Slow and not part of the
# normal test run.
#
#   scripts/store_kill_loop.sh [RUNS] [BUILD_DIR]    (defaults: 250, build/release)
set -u
runs="${1:-250}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${2:-$root/build/release}"
target="$build/tests/store_kill_target"
[ -x "$target" ] || { echo "no $target: build the tree first" >&2; exit 2; }
work=$(mktemp -d)
disk="$work/disk"
trap 'mountpoint -q "$disk" && umount "$disk"; rm -rf "$work"' EXIT

lost=0 acked_total=0 bought_total=0 killed=0
for run in $(seq 1 "$runs"); do
    "$target" run "$work" "$run" >"$work/out" 2>"$work/err" &
    pid=$!
    # Anywhere from the store's opening to well into a match.
    sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", 0.02 + (r / 32767.0) * 0.8 }')"
    kill -KILL "$pid" 2>/dev/null && killed=$((killed + 1))
    wait "$pid" 2>/dev/null
    last=$(grep '^ack ' "$work/out" | tail -n 1 | cut -d' ' -f2)
    acked_total=$((acked_total + $(grep -c '^ack ' "$work/out")))
    bought_total=$((bought_total + $(grep -c '^bought' "$work/out")))
    if ! result=$("$target" check "$work" "${last:-0}"); then
        lost=$((lost + 1))
        echo "run $run: $result"
    fi
done
final=$("$target" check "$work" 0 | head -n 1)
echo "$runs runs, $killed killed mid-run, $acked_total acknowledged gold changes, $bought_total purchases;" \
    "$lost runs lost acknowledged gold; final store: $final"
failed=0
[ "$lost" = 0 ] || failed=1

"$target" recovery "$work/recovery" "$runs" "$RANDOM" >"$work/recovery.out" || failed=1
tail -n 5 "$work/recovery.out"

if [ "$(id -u)" = 0 ]; then
    mkdir "$disk"
    torn=0 seeds=10
    for seed in $(seq 1 "$seeds"); do
        mount -t tmpfs -o size=8m tmpfs "$disk"
        "$target" full-disk "$disk" "$seed$RANDOM" 20000 || torn=$((torn + 1))
        umount "$disk"
    done
    echo "full disk: $seeds runs on an 8 MB tmpfs, $torn torn"
    [ "$torn" = 0 ] || failed=1
else
    echo "full disk: skipped (mounting a small tmpfs needs root)"
fi
exit "$failed"
