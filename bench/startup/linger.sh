#!/usr/bin/env bash
# linger.sh BUILD PROGRAM [ROUNDS]: start PROGRAM (from BUILD/bin/PROGRAM, that
# folder current) under $DISPLAY, which must run a window manager that closes
# the active window on Alt+F4, answer its start-up messages with Return, close
# its largest window with Alt+F4 (answering a closing question with Return),
# and print the medians of the time until the process ended, counted from the
# Alt+F4 and from the moment the window went. ROUNDS is 5 unless given. The
# goal is under a quarter second after the window went. Needs xdotool and
# xwininfo and xprop. A program whose start needs more than Return (a start dialog with
# its own buttons) is driven by hand; BEFORE, when set, is run (eval) after
# the start-up messages, with $pid and $W (the window to be closed) set.
# WINDOW, when set, names the window to close (its whole title) for a program
# whose largest window is not its main one.
set -euo pipefail
if [[ $# -lt 2 ]]; then
    echo "usage: $0 BUILD PROGRAM [ROUNDS]" >&2
    exit 2
fi
build=$(cd "$1" && pwd) program=$2 rounds=${3:-5}
: "${DISPLAY:?set DISPLAY to a running X server with a window manager}"
progDir=$build/bin/$program
[[ $program == bare_window ]] && progDir=$build/bench/bare_window
[[ -x $progDir/$program ]] || { echo "$progDir/$program is not built" >&2; exit 2; }

nowMs() { echo $(($(date +%s%N) / 1000000)); }
area() { xdotool getwindowgeometry "$1" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p' | awk '{ print $1 * $2 }'; }
isDialog() { xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG; }
windows() { xdotool search --onlyvisible --pid "$1" 2>/dev/null || true; }
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Answers the messages (dialogs under 100,000 square pixels) other than $2 with Return.
answerMessages() {
    local pid=$1 keep=${2:-} c a answered=1
    for c in $(windows "$pid"); do
        [[ $c == "$keep" ]] && continue
        a=$(area "$c")
        if [[ -z $a ]] || ((a >= 100000)) || ! isDialog "$c"; then
            continue
        fi
        xdotool windowactivate --sync "$c" key Return 2>/dev/null || true
        answered=0
    done
    return $answered
}

closedMs=() goneMs=()
for ((i = 1; i <= rounds; i++)); do
    (cd "$progDir" && exec "./$program" >/dev/null 2>&1) &
    pid=$!
    W=
    for _ in $(seq 1 200); do
        [[ -n $(windows $pid) ]] && break
        sleep 0.05
    done
    sleep 1.5
    for _ in 1 2 3 4; do
        answerMessages $pid || break
        sleep 1
    done
    best=0
    for c in $(windows $pid); do
        a=$(area "$c")
        [[ -n $a ]] || continue
        ((a > best)) && { best=$a; W=$c; }
    done
    if [[ -n ${WINDOW:-} ]]; then
        W=
        for c in $(windows $pid); do
            [[ $(xdotool getwindowname "$c" 2>/dev/null) == "$WINDOW" ]] && W=$c
        done
    fi
    [[ -n $W ]] || { echo "$program shows no window" >&2; kill $pid; exit 1; }
    export pid W
    [[ -n ${BEFORE:-} ]] && eval "$BEFORE"
    xdotool windowactivate --sync "$W" 2>/dev/null || true
    sleep 0.3
    t0=$(nowMs) tw=
    xdotool key --clearmodifiers alt+F4
    while kill -0 $pid 2>/dev/null; do
        t=$(nowMs)
        if [[ -z $tw ]]; then
            if [[ $(xwininfo -id "$W" 2>/dev/null | sed -n 's/.*Map State: //p') != IsViewable ]]; then
                tw=$t
            else
                answerMessages $pid "$W" || true
            fi
        fi
        if ((t - t0 > 8000)); then
            echo "$program still runs 8 s after Alt+F4" >&2
            kill $pid
            exit 1
        fi
        sleep 0.01
    done
    t1=$(nowMs)
    [[ -n $tw ]] || tw=$t1
    closedMs+=($((t1 - t0))) goneMs+=($((t1 - tw)))
    echo "round $i: $program ended ${closedMs[-1]} ms after Alt+F4, ${goneMs[-1]} ms after its window went"
done
echo "$program: ended $(printf '%s\n' "${closedMs[@]}" | median) ms after Alt+F4," \
    "$(printf '%s\n' "${goneMs[@]}" | median) ms after its window went (medians of $rounds)"
