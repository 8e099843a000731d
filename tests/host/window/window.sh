# What the tests of the real window share. Source it with the game as the first argument.
set -euo pipefail
game=$1
work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null XDG_DATA_HOME=$work/data
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
cd /
: >"$work/log"

fail() {
    echo "FAILED: $1"
    cat "$work/log"
    exit 1
}

await_log() {
    for _ in $(seq 600); do
        grep -q "$1" "$work/log" && return
        kill -0 "$pid" || break
        sleep 0.1
    done
    fail "the log never said '$1'"
}

start() {
    : >"$work/log"
    "$game" --verbose 2>"$work/log" &
    pid=$!
    await_log 'The window is open'
}

stop() {
    kill "-$1" "$pid"
    wait "$pid" || fail "SIG$1 gave exit code $?"
    pid=
    if grep -qi '\bfault\b' "$work/log"; then fail 'there was a fault'; fi
}
