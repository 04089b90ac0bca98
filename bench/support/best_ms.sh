# Sourced by the peer scripts. best_ms CMD...: the smallest wall time in ms of
# $reps runs of a command, empty (with a word on stderr) when it fails.
best_ms() {
    local best="" t0 t1 ms i
    for ((i = 0; i < reps; i++)); do
        t0=$EPOCHREALTIME
        "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; echo ""; return; }
        t1=$EPOCHREALTIME
        ms=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", (b - a) * 1000 }')
        if [[ -z "$best" ]] || awk -v m="$ms" -v b="$best" 'BEGIN { exit !(m < b) }'; then best=$ms; fi
    done
    echo "$best"
}
