#!/usr/bin/env bash
# Starts the real window on the current X display, and ends it in each way that must be clean.
# usage: smoke.sh GAME
source "$(dirname "$0")/window.sh"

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
