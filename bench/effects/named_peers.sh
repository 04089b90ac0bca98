#!/usr/bin/env bash
# Times the named filters, a fixed kernel and the quarter turn against the
# same work in ImageMagick's convert, where it is installed (it is not needed
# to build or test the suite), on one thread and on the default number:
#
#   Dilate           -morphology Dilate Square:1
#   Erode            -morphology Erode Square:1
#   Negative         -negate
#   GrayScale        -grayscale Average
#   Kernel1          -define convolve:scale=! -morphology Convolve Square:1
#   OrderedDitherBW  -ordered-dither o4x4
#   Rotate90         -rotate 90
#
#   bench/effects/named_peers.sh [build folder] [picture file]
#
# As peers.sh beside it: one PPM file for both sides, a convert figure is its
# run less its read-and-write run, ours is the named filters benchmark's
# ms/MP (which includes the engine's copy in and out but no file reading),
# PEERS_REPS alternating rounds (5 unless set), medians.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$root/build}"
picture="${2:-}"
reps="${PEERS_REPS:-5}"
bench="$build/bench/named_filters_bench"
[[ -x "$bench" ]] || { echo "no $bench: build the named_filters_bench target first" >&2; exit 1; }
bench="$(cd "$(dirname "$bench")" && pwd)/named_filters_bench"
CONVERT=/usr/bin/convert
"$CONVERT" -version 2>/dev/null | grep -q ImageMagick || { echo "no ImageMagick at $CONVERT" >&2; exit 1; }

work="$(mktemp -d -p "$( [[ -d /dev/shm && -w /dev/shm ]] && echo /dev/shm || echo /tmp )")"
trap 'rm -rf "$work"' EXIT
cd "$work"

if [[ -z "$picture" ]]; then
    "$CONVERT" -seed 7 -size 4000x3000 plasma:fractal -blur 0x2 -attenuate 0.4 +noise Gaussian -depth 8 in.ppm
else
    "$CONVERT" "$picture" -depth 8 in.ppm
fi
megapixels="$(awk -v n="$("$CONVERT" in.ppm -format '%[fx:w*h]' info:)" 'BEGIN { print n / 1e6 }')"

peers=(
    "Dilate|-morphology Dilate Square:1"
    "Erode|-morphology Erode Square:1"
    "Negative|-negate"
    "GrayScale|-grayscale Average"
    "Kernel1|-define convolve:scale=! -morphology Convolve Square:1"
    "OrderedDitherBW|-ordered-dither o4x4"
    "Rotate90|-rotate 90"
)
names="$(printf '%s\n' "${peers[@]}" | cut -d'|' -f1 | paste -sd'|')"

run_ms() {
    local t0 t1
    t0=$EPOCHREALTIME
    "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
    t1=$EPOCHREALTIME
    awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f\n", (b - a) * 1000 }'
}

: > times.txt
for ((round = 1; round <= reps; round++)); do
    PICTURE_BENCH_IMAGE="$work/in.ppm" QT_QPA_PLATFORM=offscreen "$bench" --benchmark_filter="^($names)/ours" \
        --benchmark_format=json --benchmark_out=ours.json --benchmark_out_format=json >/dev/null 2>ours.err ||
        { cat ours.err >&2; exit 1; }
    python3 - ours.json >> times.txt <<'PY'
import json, sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    name = b["name"].split("/")[0]
    if b.get("equal", 0) != 1:
        sys.exit(f"{name}: our pixels differ from the plain reference")
    print(name, "ours", b["ms/MP"])
PY
    for mode in 1 N; do
        limit=(); [[ $mode == 1 ]] && limit=(-limit thread 1)
        base=$(run_ms "$CONVERT" "${limit[@]}" in.ppm out.ppm)
        for line in "${peers[@]}"; do
            IFS='|' read -r name imop <<< "$line"
            read -r -a args <<< "$imop"
            op=$(run_ms "$CONVERT" "${limit[@]}" in.ppm "${args[@]}" out.ppm)
            printf '%s base%s %s\n%s im%s %s\n' "$name" "$mode" "$base" "$name" "$mode" "$op" >> times.txt
        done
    done
done

python3 - times.txt "$megapixels" "$reps" <<'PY'
import statistics, sys
from collections import defaultdict
runs = defaultdict(list)
for line in open(sys.argv[1]):
    name, side, ms = line.split()
    runs[(name, side)].append(float(ms))
mp, reps = float(sys.argv[2]), sys.argv[3]
med = lambda name, side: statistics.median(runs[(name, side)])
print(f"medians of {reps} alternating rounds, {mp:g} MP; convert = run less its read-and-write run")
print(f"{'filter (ms/MP)':18} {'ours':>7} {'IM 1':>7} {'ratio 1':>8} {'IM N':>7} {'ratio N':>8}")
for name in dict.fromkeys(n for n, _ in runs):
    ours = med(name, "ours")
    cells = []
    for mode in "1N":
        im = max(0.0, med(name, "im" + mode) - med(name, "base" + mode)) / mp
        cells.append(f"{im:7.2f} {ours / im:8.2f}" if im >= 0.05 else f"{im:7.2f} {'-':>8}")
    print(f"{name:18} {ours:7.2f} {cells[0]} {cells[1]}")
PY
