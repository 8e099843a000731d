# What the tests of the real window share. Source it with the game as the first argument.
# They wait for what the game says or writes, never for a time, so a busy machine only makes them slower.
set -euo pipefail
game=$1
size=360x640
# In seconds for the whole test, and short of CTest's limit, so that a hang is reported with the log.
patience=800
work=$(mktemp -d)
saves=$work/data/foil-and-fame
pid=
export ALSOFT_DRIVERS=null XDG_DATA_HOME=$work/data
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
cd /
: >"$work/log"

# The server picks a free display, and tells its number once it is ready.
mkfifo "$work/display"
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 800x800x24 3>"$work/display" &>/dev/null &
server=$!
trap 'set +e; [ -z "$pid" ] || kill -KILL "$pid"; kill "$server"; wait; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $1"
    cat "$work/log"
    exit 1
}

read -r display <"$work/display" || fail 'Xvfb did not start'
export DISPLAY=:$display

# await WHAT COMMAND...
await() {
    until "${@:2}"; do
        kill -0 "$pid" || fail "the game ended while waiting for $1"
        [ $SECONDS -lt $patience ] || fail "waited in vain for $1"
        sleep 0.1
    done
}

await_log() { await "'$1' in the log" grep -q "$1" "$work/log"; }
has_begun() { grep -rqs "\"StartTutorial0_$1\"" "$saves"; }
lifts() { grep -c 'The pointer lifted' "$work/log" || true; }
has_more_lifts() { [ "$(lifts)" -gt "$1" ]; }

# Returns once a frame has taken the click, so that clicks never pile up in a slow game.
click() {
    local before
    before=$(lifts)
    xdotool mousemove --window "$window" "$1" "$2" click 1
    await 'the click' has_more_lifts "$before"
}

start() {
    : >"$work/log"
    "$game" --verbose --size $size 2>"$work/log" &
    pid=$!
    await_log 'The window is open'
    window=$(xdotool search --sync --limit 1 --name 'Foil & Fame')
}

stop() {
    kill "-$1" "$pid"
    wait "$pid" || fail "SIG$1 gave exit code $?"
    pid=
    if grep -qi '\bfault\b' "$work/log"; then fail 'there was a fault'; fi
}
