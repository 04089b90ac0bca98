#!/usr/bin/env bash
# Times pixel effects against the same work in ImageMagick's convert, where it
# is installed (it is not needed to build or test the suite), on one thread
# and on the default number of threads. PEERS_SET chooses the effects:
#
#   effects (the default), from the effects benchmark:
#     FlipX                  convert -flop
#     PhotoNegativeComp red  convert -channel R -negate
#     SwapComponent 0        convert -separate -swap 0,2 -combine
#     BlendSolidColor 5      convert -fill rgb(0,0,192) -colorize 50%
#     GrayScalePicture 100   convert -grayscale Rec709Luma (weights differ a little)
#     PhotoNegative 255      convert -negate
#   named, from the named filters benchmark (ours includes the engine's copy
#   in and out):
#     Dilate           -morphology Dilate Square:1
#     Erode            -morphology Erode Square:1
#     Negative         -negate
#     GrayScale        -grayscale Average
#     Kernel1          -define convolve:scale=! -morphology Convolve Square:1
#     OrderedDitherBW  -ordered-dither o4x4
#     Rotate90         -rotate 90
#
#   [PEERS_SET=named] bench/effects/peers.sh [build folder] [picture file]
#
# Both sides work on one PPM file (made from a photo-like 4000 x 3000 picture
# when none is given). A convert figure is its run with the operation less its
# run that only reads and writes the file (`convert in.ppm out.ppm`); ours is
# the benchmark's ms/MP, which leaves reading out. Runs alternate,
# ours then convert's, PEERS_REPS rounds (5 unless set), and each figure is
# the median of its rounds, so a busy machine disturbs both sides alike.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$root/build}"
picture="${2:-}"
reps="${PEERS_REPS:-5}"
case "${PEERS_SET:-effects}" in
    effects) target=effects_bench ;;
    named) target=named_filters_bench ;;
    *) echo "PEERS_SET is effects or named" >&2; exit 1 ;;
esac
bench="$build/bench/$target"
[[ -x "$bench" ]] || { echo "no $bench: build the $target target first" >&2; exit 1; }
bench="$(cd "$(dirname "$bench")" && pwd)/$target"
# Only this path: another program called convert may come first on PATH.
CONVERT=/usr/bin/convert
"$CONVERT" -version 2>/dev/null | grep -q ImageMagick || { echo "no ImageMagick at $CONVERT" >&2; exit 1; }

# Memory-backed files where there are any, so writing the result costs the same each run.
work="$(mktemp -d -p "$( [[ -d /dev/shm && -w /dev/shm ]] && echo /dev/shm || echo /tmp )")"
trap 'rm -rf "$work"' EXIT
cd "$work"

if [[ -z "$picture" ]]; then
    # Plasma clouds, softened, with fine grain: smooth areas and texture, as a photo has.
    "$CONVERT" -seed 7 -size 4000x3000 plasma:fractal -blur 0x2 -attenuate 0.4 +noise Gaussian -depth 8 in.ppm
else
    "$CONVERT" "$picture" -depth 8 in.ppm
fi
megapixels="$(awk -v n="$("$CONVERT" in.ppm -format '%[fx:w*h]' info:)" 'BEGIN { print n / 1e6 }')"

# Our benchmark name | convert options.
if [[ "$target" == effects_bench ]]; then
    peers=(
        "FlipX|-flop"
        "PhotoNegativeComp|-channel R -negate"
        "SwapComponent|-separate -swap 0,2 -combine"
        "BlendSolidColor|-fill rgb(0,0,192) -colorize 50%"
        "GrayScalePicture|-grayscale Rec709Luma"
        "PhotoNegative|-negate"
    )
else
    peers=(
        "Dilate|-morphology Dilate Square:1"
        "Erode|-morphology Erode Square:1"
        "Negative|-negate"
        "GrayScale|-grayscale Average"
        "Kernel1|-define convolve:scale=! -morphology Convolve Square:1"
        "OrderedDitherBW|-ordered-dither o4x4"
        "Rotate90|-rotate 90"
    )
fi
names="$(printf '%s\n' "${peers[@]}" | cut -d'|' -f1 | paste -sd'|')"

# Wall time in ms of one run of a command.
run_ms() {
    local t0 t1
    t0=$EPOCHREALTIME
    "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
    t1=$EPOCHREALTIME
    awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f\n", (b - a) * 1000 }'
}

# One line per figure: "<name> <side> <ms>", side ours, im1/base1 (one
# thread), imN/baseN (default).
: > times.txt
for ((round = 1; round <= reps; round++)); do
    PICTURE_BENCH_IMAGE="$work/in.ppm" QT_QPA_PLATFORM=offscreen "$bench" --benchmark_filter="^($names)/ours" \
        --benchmark_format=json --benchmark_out=ours.json --benchmark_out_format=json >/dev/null 2>ours.err ||
        { cat ours.err >&2; exit 1; }
    python3 - ours.json >> times.txt <<'EOF'
import json, sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    name = b["name"].split("/")[0]
    if b.get("equal", 0) != 1:
        sys.exit(f"{name}: our pixels differ from the plain reference")
    print(name, "ours", b["ms/MP"])
EOF
    for mode in 1 N; do
        limit=(); [[ $mode == 1 ]] && limit=(-limit thread 1)
        for line in "${peers[@]}"; do
            IFS='|' read -r name imop <<< "$line"
            read -r -a args <<< "$imop"
            base=$(run_ms "$CONVERT" "${limit[@]}" in.ppm out.ppm)
            op=$(run_ms "$CONVERT" "${limit[@]}" in.ppm "${args[@]}" out.ppm)
            printf '%s base%s %s\n%s im%s %s\n' "$name" "$mode" "$base" "$name" "$mode" "$op" >> times.txt
        done
    done
done

python3 - times.txt "$megapixels" "$reps" <<'EOF'
import statistics, sys
from collections import defaultdict
runs = defaultdict(list)
for line in open(sys.argv[1]):
    name, side, ms = line.split()
    runs[(name, side)].append(float(ms))
mp, reps = float(sys.argv[2]), sys.argv[3]
med = lambda name, side: statistics.median(runs[(name, side)])
print(f"medians of {reps} alternating rounds, {mp:g} MP; convert = run less its read-and-write run")
print(f"{'effect (ms/MP)':20} {'ours':>7} {'IM 1':>7} {'ratio 1':>8} {'IM N':>7} {'ratio N':>8}   {'IM read 1':>9} {'IM read N':>9}")
for name in dict.fromkeys(n for n, _ in runs):
    ours = med(name, "ours")
    cells = []
    for mode in "1N":
        im = max(0.0, med(name, "im" + mode) - med(name, "base" + mode)) / mp
        cells.append(f"{im:7.2f} {ours / im:8.2f}" if im >= 0.05 else f"{im:7.2f} {'-':>8}")
    print(f"{name:20} {ours:7.2f} {cells[0]} {cells[1]}   {med(name, 'base1') / mp:9.2f} {med(name, 'baseN') / mp:9.2f}")
EOF
