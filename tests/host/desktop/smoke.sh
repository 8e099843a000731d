#!/usr/bin/env bash
# Starts the real window and ends it in each way that must be clean.
# usage: smoke.sh GAME
source "$(dirname "$0")/window.sh"

# refuses WORDS COMMAND...
refuses() {
    local said
    if said=$("${@:2}" 2>&1); then fail "it ran although: $1"; fi
    [[ $said == "foil-and-fame: "*"$1"* ]] || fail "expected '$1', got '$said'"
}

"$game" --help | grep -q -e --data-dir
"$game" --version | grep -qE '^foil-and-fame [0-9.]+$'
refuses 'no display' env -u DISPLAY -u XDG_RUNTIME_DIR "$game"

start
refuses 'already running' "$game"
await 'the tutorial' has_begun 0
click 100 100
xdotool click 4 windowsize "$window" 500 600
xdotool windowunmap "$window"
await_log Paused
xdotool windowmap "$window"
await_log Resumed
rm "$saves"/savedGames_*
stop TERM
compgen -G "$saves/savedGames_*" >/dev/null || fail 'quitting did not save'

start
xdotool search --name 'Foil & Fame' windowunmap
await_log Paused
stop INT
