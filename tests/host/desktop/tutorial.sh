#!/usr/bin/env bash
# Plays the tutorial in the real window with the mouse, up to the first order. A rehearsal in playtest, at the window's
# size, tells where the marker stands in each step.
# usage: tutorial.sh GAME PLAYTEST
source "$(dirname "$0")/window.sh"
last_step=5

start

coproc rehearsal { env -u DISPLAY "$2" --data-dir "$work/rehearsal" --size "$size" 2>/dev/null; }
ask() {
    echo "$1" >&"${rehearsal[1]}"
    read -r answer <&"${rehearsal[0]}"
}
points=()
ask boot
for _ in $(seq 20); do
    ask 'wait 1'
    ask state
    [[ $answer =~ \"m_TutorialSubgroupIndex\":([0-9]+) ]] && step=${BASH_REMATCH[1]}
    [ "$step" -lt $last_step ] || break
    ask ui
    [[ $answer =~ \"hint\":\[([0-9]+),([0-9]+) ]] || fail "step $step has no marker"
    points[step]+="${BASH_REMATCH[1]},${BASH_REMATCH[2]} "
    ask "tap ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
done
ask quit

# A click that comes while the loading screen or a panel is still moving is lost, so each is repeated.
clicks_lead_on() {
    for point in ${points[$1]}; do
        has_begun $(($1 + 1)) && return
        click "${point%,*}" "${point#*,}"
    done
    false
}
for ((step = 0; step < last_step; ++step)); do
    await "the clicks to lead on from step $step" clicks_lead_on $step
done
stop TERM
