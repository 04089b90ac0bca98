#!/usr/bin/env bash
# measure.sh MAPTIME BUILD PROGRAM [ROUNDS]: start PROGRAM (from BUILD/bin/PROGRAM,
# that folder current) and the bare window alternately under $DISPLAY, ROUNDS
# times each (15 unless given), and print the medians of the time until the
# first window is mapped, of the processor time used until then and of the
# resident memory, with their ratios to the bare window. On a busy machine the
# processor time varies less than the time until the window shows. The
# processor time is that of the threads still there when the window maps: work
# done on threads that have ended by then is missing from it, so a start whose
# time is well over its processor time may be working, not waiting
# (`perf stat -e task-clock` counts every thread). MAPTIME is the measuring tool's binary, kept outside the tree.
# IDLE_S (seconds before memory is read, 1 unless set) is passed on to it.
# PROGRAM "all" measures every program in BUILD/bin, one after another, and
# ends with a table of them all (the rounds' own lines go to stderr) and the
# programs whose time or processor time is over 1.25 times the bare window's;
# a program whose starts gave no figures is named on a last line, with why.
# Each program runs from a private copy of its folder in which it has already
# run once (run_once.py starts it and closes its boxes and windows by their close boxes,
# answering a question box that will not close with Y), so the
# figures are of a usual start, not of the box a fresh folder brings up.
set -euo pipefail
if [[ $# -lt 3 ]]; then
    echo "usage: $0 MAPTIME BUILD PROGRAM [ROUNDS]" >&2
    exit 2
fi
maptime=$1 build=$(cd "$2" && pwd) program=$3 rounds=${4:-15}
: "${DISPLAY:?set DISPLAY to a running X server}"
export IDLE_S=${IDLE_S:-1}
if [[ $program == all ]]; then
    rows=() missing=()
    for dir in "$build"/bin/*/; do
        name=$(basename "$dir")
        [[ -x $dir/$name ]] || continue
        # The output is kept whole and echoed with >&2: a tee to /dev/stderr
        # reopens a redirected stderr and truncates it, losing earlier rows.
        out=$("$0" "$maptime" "$build" "$name" "$rounds" 2>&1 || true)
        printf '%s\n' "$out" >&2
        row=$(grep "^$name: map " <<<"$out" | tail -n 1 || true)
        if [[ -n $row ]]; then
            rows+=("$row")
        else
            missing+=("$name ($(tail -n 1 <<<"$out"))")
        fi
    done
    {
        printf '%s\n' "${rows[@]}" |
        sed -n 's/^\([^:]*\): map \([0-9.]*\) ms, bare \([0-9.]*\) ms, ratio \([0-9.]*\); cpu \([0-9.]*\) ms, bare \([0-9.]*\) ms, ratio \([0-9.]*\); rss [0-9]* kB, bare [0-9]* kB, ratio \([0-9.]*\)$/\1 \2 \3 \4 \5 \6 \7 \8/p' |
        awk '
        BEGIN { printf "%-12s %8s %8s %6s %8s %8s %6s %6s\n", "program", "map ms", "bare", "ratio", "cpu ms", "bare", "ratio", "rss" }
        {
            printf "%-12s %8.1f %8.1f %6.2f %8.1f %8.1f %6.2f %6.2f\n", $1, $2, $3, $4, $5, $6, $7, $8
            if ($4 > 1.25 || $7 > 1.25) over = over " " $1
            n++; map[n] = $4; cpu[n] = $7
        }
        function median(v, n,    i, j, t) {
            for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
            return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
        }
        END {
            printf "%d programs; median ratios: time %.2f, processor time %.2f\n", n, median(map, n), median(cpu, n)
            print "over 1.25:" (over == "" ? " none" : over)
        }'
        # A program without figures is named, never left out of the table unseen.
        ((${#missing[@]} == 0)) || printf 'no figures: %s\n' "${missing[@]}"
    }
    exit 0
fi
bareDir=$build/bench/bare_window
for exe in "$build/bin/$program/$program" "$bareDir/bare_window"; do
    [[ -x $exe ]] || { echo "$exe is not built" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
progDir=$work/$program
cp -r "$build/bin/$program" "$progDir"
python3 "$(dirname "$0")/run_once.py" "$progDir" "$program" || true

field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p"; }
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

progMs=() bareMs=() progCpu=() bareCpu=() progKb=() bareKb=()
# One start under the measuring tool; a start that shows no window (the tool
# says EXITED or TIMEOUT) is said and tried again, up to three times.
timed() {
    local out try
    for try in 1 2 3; do
        if out=$("$maptime" "$@") && [[ $out == *map_ms=* && $out == *rss_kb=[0-9]* ]]; then
            printf '%s\n' "$out"
            return 0
        fi
        echo "start $try of $2 in $1 gave no figures: ${out:-nothing}" >&2
    done
    return 1
}

for ((i = 1; i <= rounds; i++)); do
    p=$(timed "$progDir" "./$program") || { echo "$program: no figures, its start failed three times" >&2; exit 1; }
    b=$(timed "$bareDir" ./bare_window) || { echo "$program: no figures, the bare window's start failed three times" >&2; exit 1; }
    progMs+=("$(field map_ms <<<"$p")") progCpu+=("$(field cpu_ms <<<"$p")") progKb+=("$(field rss_kb <<<"$p")")
    bareMs+=("$(field map_ms <<<"$b")") bareCpu+=("$(field cpu_ms <<<"$b")") bareKb+=("$(field rss_kb <<<"$b")")
    echo "round $i: $program ${progMs[-1]} ms (cpu ${progCpu[-1]}) ${progKb[-1]} kB," \
        "bare ${bareMs[-1]} ms (cpu ${bareCpu[-1]}) ${bareKb[-1]} kB"
done

pm=$(printf '%s\n' "${progMs[@]}" | median) bm=$(printf '%s\n' "${bareMs[@]}" | median)
pc=$(printf '%s\n' "${progCpu[@]}" | median) bc=$(printf '%s\n' "${bareCpu[@]}" | median)
pk=$(printf '%s\n' "${progKb[@]}" | median) bk=$(printf '%s\n' "${bareKb[@]}" | median)
awk -v n="$program" -v pm="$pm" -v bm="$bm" -v pc="$pc" -v bc="$bc" -v pk="$pk" -v bk="$bk" 'BEGIN {
    printf "%s: map %.1f ms, bare %.1f ms, ratio %.2f; cpu %.1f ms, bare %.1f ms, ratio %.2f; rss %d kB, bare %d kB, ratio %.2f\n",
        n, pm, bm, pm / bm, pc, bc, pc / bc, pk, bk, pk / bk }'
