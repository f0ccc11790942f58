#!/usr/bin/env bash
# The touchline binary's commands when things go wrong: a bad output path is refused before the
# work, a write that fails is an error naming its cause, missing art is reported, and a quit
# request stops a long render. Usage: commands_test.sh PATH_TO_TOUCHLINE
set -u
bin="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
failed=0

# expect NAME RC STDERR_FRAGMENT COMMAND...
expect() {
    local name="$1" rc="$2" fragment="$3"
    shift 3
    timeout -s KILL 120 "$@" >"$tmp/out" 2>"$tmp/err"
    local got=$?
    if [ "$got" != "$rc" ] || ! grep -qF -- "$fragment" "$tmp/err"; then
        echo "FAIL $name: exit $got (wanted $rc), stderr:"
        sed 's/^/    /' "$tmp/err" | grep -v ALSA | head -5
        failed=1
    else
        echo "ok   $name"
    fi
}

mkdir "$tmp/empty"
# In the sanitizer build Mesa's drivers leave allocations behind when they unload, which would
# turn every shot's exit status into the leak checker's; sim is checked for leaks as usual.
shot=(env ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$bin" shot)
expect "shot to a folder" 1 "is a folder" "${shot[@]}" --frames 2 --out "$tmp"
expect "shot to an empty name" 1 "needs a name" "${shot[@]}" --frames 2 --out ""
expect "shot into a missing folder" 1 "no folder" "${shot[@]}" --frames 2 --out "$tmp/none/x.png"
expect "shot to a full device" 1 "No space left on device" "${shot[@]}" --frames 2 --out /dev/full
expect "shot without its art" 1 'missing asset "' env TOUCHLINE_ASSETS="$tmp/empty" "${shot[@]}" --frames 2 --out "$tmp/a.png"
expect "sim events to a full device" 1 "No space left on device" "$bin" sim --frames 5000 --events /dev/full
expect "sim events to a folder" 1 "Is a directory" "$bin" sim --frames 5 --events "$tmp"
# An output pointed at the store is refused before anything is opened, and the store is untouched.
mkdir "$tmp/data"
"$bin" sim --frames 5 --data-dir "$tmp/data" >/dev/null 2>&1
cp "$tmp/data/touchline.db" "$tmp/store.before"
expect "sim events over the store" 1 "the game's store" "$bin" sim --front-end --data-dir "$tmp/data" --events "$tmp/data/touchline.db"
expect "sim log over the store's journal" 1 "the game's store" "$bin" sim --data-dir "$tmp/data" --log "$tmp/data/./touchline.db-wal"
expect "shot over the store" 1 "the game's store" "${shot[@]}" --frames 2 --data-dir "$tmp/data" --out "$tmp/data/touchline.db"
if ! cmp -s "$tmp/data/touchline.db" "$tmp/store.before"; then
    echo "FAIL the store was changed by a refused output"
    failed=1
fi
# A damaged store set aside is said on stderr, with no --log to say it in.
for cmd in sim shot; do
    mkdir "$tmp/damaged-$cmd"
    head -c 3000 /bin/sh >"$tmp/damaged-$cmd/touchline.db"
    if [ "$cmd" = sim ]; then run=("$bin" sim --frames 5); else run=("${shot[@]}" --frames 2 --out "$tmp/d.png"); fi
    expect "$cmd sets a damaged store aside aloud" 0 "kept it as" "${run[@]}" --data-dir "$tmp/damaged-$cmd"
done
expect "sim with a difficulty of nan" 2 "--difficulty" "$bin" sim --difficulty nan
expect "play with an empty data folder" 2 "--data-dir" "$bin" play --data-dir ""
expect "sim with an empty data folder" 2 "--data-dir" "$bin" sim --data-dir ""
expect "shot with an empty data folder" 2 "--data-dir" "${shot[@]}" --data-dir ""

# A render far longer than the test stops on SIGTERM or SIGINT, as the window does.
for sig in TERM INT; do
    # A background job starts with SIGINT ignored; a player at a terminal has it live.
    env --default-signal=INT "${shot[@]}" --frames 1000000 --out "$tmp/long.png" >/dev/null 2>"$tmp/err" &
    pid=$!
    # Wait until the process catches the signal: SDL then turns it into a quit request.
    num=$(kill -l "$sig")
    for _ in $(seq 1 600); do
        mask=$(awk '/^SigCgt/ {print $2}' "/proc/$pid/status" 2>/dev/null)
        [ -n "$mask" ] && (((16#$mask >> (num - 1)) & 1)) && break
        sleep 0.1
    done
    sleep 0.5  # and is into its frames
    kill -s "$sig" "$pid"
    # The guard only catches a render that never stops; it is not a timing check.
    for _ in $(seq 1 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid"
        echo "FAIL shot ignores SIG$sig"
        failed=1
    else
        wait "$pid"
        got=$?
        if [ "$got" = 130 ] && grep -q interrupted "$tmp/err"; then echo "ok   shot stops on SIG$sig"; else
            echo "FAIL shot on SIG$sig: exit $got"
            failed=1
        fi
    fi
done

# SIGHUP (the terminal closed) ends play like a quit, with its log written out.
mkdir "$tmp/hup"
env ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$bin" play --quick --data-dir "$tmp/hup" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 1 600); do
    mask=$(awk '/^SigCgt/ {print $2}' "/proc/$pid/status" 2>/dev/null)
    [ -n "$mask" ] && (((16#$mask >> 14) & 1)) && break
    sleep 0.1
done
sleep 1
kill -HUP "$pid"
for _ in $(seq 1 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    echo "FAIL play ignores SIGHUP"
    failed=1
elif grep -q "play: ended" "$tmp/hup/touchline.log"; then
    echo "ok   play flushes its log on SIGHUP"
else
    echo "FAIL play lost its log on SIGHUP: $(wc -c <"$tmp/hup/touchline.log") bytes"
    failed=1
fi
exit $failed
