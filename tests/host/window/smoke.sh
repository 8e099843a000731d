#!/usr/bin/env bash
# Starts the real window on the current X display, and ends it in each way that must be clean.
# usage: smoke.sh GAME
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

# refuses WORDS COMMAND...
refuses() {
    local said
    if said=$(timeout 60 "${@:2}" 2>&1); then fail "it ran although: $1"; fi
    [[ $said == *"foil-and-fame: "*"$1"* ]] || fail "expected '$1', got '$said'"
}

"$game" --help | grep -q -e --data-dir
"$game" --version | grep -qE '^foil-and-fame [0-9.]+$'
refuses 'no display' env -u DISPLAY -u XDG_RUNTIME_DIR "$game"

start
refuses 'already running' "$game"
window=$(xdotool search --name 'Foil & Fame' | head -1)
xdotool mousemove --window "$window" 270 480 click 1 click 4 windowsize "$window" 700 900
xdotool windowunmap "$window"
await_log Paused
xdotool windowmap "$window"
await_log Resumed
stop TERM

start
stop INT
[ -d "$work/data/foil-and-fame" ] || fail 'there is no folder among the user data'
