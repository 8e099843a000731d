#!/usr/bin/env bash
# Runs the playtest program twice without a display: the same seed, clock and commands must give the same picture.
# usage: smoke.sh PLAYTEST
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY

for run in first second; do
    printf '%s\n' boot 'tap 270 480' 'wait 20' "shot $work/$run.png" ui quit 'never read' |
        "$1" --data-dir "$work/$run" --device-id smoke --seed 5 --clock 2027-03-02T09:00:00Z --size 360x640 >"$work/$run.json"
    [ "$(grep -c '^{"ok":true' "$work/$run.json")" = 6 ] || { cat "$work/$run.json" && exit 1; }
done
[ "$(od -An -tu1 -j16 -N8 "$work/first.png" | xargs)" = '0 0 1 104 0 0 2 128' ] # the header's 360 and 640
cmp "$work/first.json" "$work/second.json"
cmp "$work/first.png" "$work/second.png"

# A script may leave the tutorial by the saved flag alone, in the first frame or while a step shows. That must hold on
# the player's next device too.
for seconds in 0 10; do
    launch=("$1" --backend "$work/backend$seconds" --device-id smoke --seed 5 --clock 2027-03-02T09:00:00Z --data-dir)
    printf '%s\n' "wait $seconds" 'set m_HasFinishedTutorial true' reload 'wait 10' ui |
        "${launch[@]}" "$work/old$seconds" >"$work/ui.json"
    grep -q '"path":"Hud/BottomBar/Restock","label".*"hint":null' "$work/ui.json"
    printf '%s\n' 'wait 10' ui | "${launch[@]}" "$work/new$seconds" >"$work/ui.json"
    grep -q '"hint":null' "$work/ui.json"
done
