#!/usr/bin/env bash
# Times each picture worker against the same work in two outside tools, vips
# and ImageMagick's convert, where they are installed (neither is needed to
# build or test the suite), and prints our time over the best tool's, on one
# thread and on the default number of threads.
#
#   bench/picture/peers.sh [build folder] [picture file]
#
# Without a picture file a photo-like 4000 x 3000 JPEG is made from a
# synthetic source. Each tool's time is its run with the operation less its
# run that only reads and writes the picture (the least of those timed beside
# every operation), the smallest of PEERS_REPS runs
# (7 unless set); tools read their own uncompressed copy of the picture so the
# reading costs little. Ours is the benchmark's fastest iteration in
# PEERS_REPS runs of it ("least ms/MP"), so both columns are least times. On a
# shared machine pin the whole script to one core, so the tools and ours run
# on the same one: taskset -c N bench/picture/peers.sh. A ratio at or below 1
# means we are as fast as the best tool; a tool whose run took no longer than
# its reading run (below 0.05 ms/MP) counts for no ratio. PEERS_CACHE=file keeps the tools'
# figures in that file and reuses them when it exists, to compare two builds
# of ours against the same figures. PEERS_ONLY=regex times only the workers
# whose names match it.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$root/build}"
picture="${2:-}"
reps="${PEERS_REPS:-7}"
bench="$build/bench/picture_bench"
[[ -x "$bench" ]] || { echo "no $bench: build the picture_bench target first" >&2; exit 1; }

VIPS=""; CONVERT=""
command -v vips >/dev/null 2>&1 && VIPS="$(command -v vips)"
[[ -x /usr/bin/convert ]] && /usr/bin/convert -version 2>/dev/null | grep -q ImageMagick && CONVERT=/usr/bin/convert

# Memory-backed files where there are any, so writing the result costs the same each run.
work="$(mktemp -d -p "$( [[ -d /dev/shm && -w /dev/shm ]] && echo /dev/shm || echo /tmp )")"
trap 'rm -rf "$work"' EXIT

if [[ -z "$picture" ]]; then
    picture="$work/photo.jpg"
    if [[ -n "$CONVERT" ]]; then
        # Plasma clouds, softened, with fine grain: smooth areas and texture, as a photo has.
        "$CONVERT" -seed 7 -size 4000x3000 plasma:fractal -blur 0x2 -attenuate 0.4 +noise Gaussian -quality 92 "$picture"
    else
        PICTURE_BENCH_SAVE="$picture" "$bench"
    fi
fi
megapixels=12
if [[ -n "$VIPS" ]]; then
    w="$(vipsheader -f width "$picture")"; h="$(vipsheader -f height "$picture")"
    megapixels="$(awk -v w="$w" -v h="$h" 'BEGIN { print w * h / 1e6 }')"
    "$VIPS" copy "$picture" "$work/in.v"
elif [[ -n "$CONVERT" ]]; then
    megapixels="$(awk -v n="$("$CONVERT" "$picture" -format '%[fx:w*h]' info:)" 'BEGIN { print n / 1e6 }')"
fi
[[ -n "$CONVERT" ]] && "$CONVERT" "$picture" "$work/in.mpc"

# Kernels as each tool writes them. vips: "width height scale offset" then rows.
printf '3 3 9 0\n1 1 1\n1 1 1\n1 1 1\n' > "$work/box.mat"
printf '3 3 7 0\n0 -1 0\n-1 11 -1\n0 -1 0\n' > "$work/sharpen.mat"
# disc_mat N: the disc kernel of side N our filter builds (2 inside the radius,
# 1 on it), scaled by its sum, as a vips matrix.
disc_mat() {
    awk -v n="$1" 'BEGIN {
        R = int(n / 2); sum = 0
        for (i = -R; i <= R; ++i) for (j = -R; j <= R; ++j) {
            d = i * i + j * j; v = d < R * R ? 2 : (d == R * R ? 1 : 0); k[i, j] = v; sum += v
        }
        print n, n, sum, 0
        for (i = -R; i <= R; ++i) { line = ""; for (j = -R; j <= R; ++j) line = line (j > -R ? " " : "") k[i, j]; print line }
    }'
}
# The same as ImageMagick's kernel text: NxN:values.
disc_im() { disc_mat "$1" | awk 'NR == 1 { s = $1 "x" $2 ":"; next } { for (i = 1; i <= NF; ++i) { s = s sep $i; sep = "," } } END { print s }'; }
for n in 5 7 11; do disc_mat "$n" > "$work/disc$n.mat"; done
printf '3 3 1 128\n1 1 -1\n1 -2 -1\n1 1 -1\n' > "$work/edge.mat"
printf '3 3 1 128\n1 0 0\n0 0 0\n0 0 -1\n' > "$work/relief.mat"
im_box='-define convolve:scale=! -morphology Convolve 3x3:1,1,1,1,1,1,1,1,1'
im_sharpen='-define convolve:scale=! -morphology Convolve 3x3:0,-1,0,-1,11,-1,0,-1,0'
im_disc5="-define convolve:scale=! -morphology Convolve $(disc_im 5)"
im_disc7="-define convolve:scale=! -morphology Convolve $(disc_im 7)"
im_disc11="-define convolve:scale=! -morphology Convolve $(disc_im 11)"
im_edge='-define convolve:bias=50% -morphology Convolve 3x3:1,1,-1,1,-2,-1,1,1,-1'
im_relief='-define convolve:bias=50% -morphology Convolve 3x3:1,0,0,0,0,0,0,0,-1'

# Our benchmark name | vips operation and arguments after IN OUT | convert options ("-" for none).
peers=(
    "Convolve3x3Box|conv box.mat --precision integer|$im_box"
    "DeConvolve3x3Gaussian|conv sharpen.mat --precision integer|$im_sharpen"
    "Convolve5x5Luminance|conv disc5.mat --precision integer|$im_disc5"
    "Convolve7x7Luminance|conv disc7.mat --precision integer|$im_disc7"
    "Convolve11x11Luminance|conv disc11.mat --precision integer|$im_disc11"
    "Convolve5x5Colour|conv disc5.mat --precision integer|$im_disc5"
    "Convolve7x7Colour|conv disc7.mat --precision integer|$im_disc7"
    "Convolve11x11Colour|conv disc11.mat --precision integer|$im_disc11"
    "EdgeDetection|conv edge.mat --precision integer|$im_edge"
    "RankMinimum3x3|rank 3 3 0|-statistic Minimum 3x3"
    "RankMaximum3x3|rank 3 3 8|-statistic Maximum 3x3"
    "RankMinimum5x5Luminance|rank 5 5 0|-statistic Minimum 5x5"
    "EqualizeHisto|hist_equal|-equalize"
    "StretchHisto|-|-contrast-stretch 2%"
    "ChangeBrightness|linear 1 50 --uchar|-evaluate Add 20%"
    "ChangeContrast|linear 1.5 0 --uchar|-brightness-contrast 0x30"
    "ChangeGamma|gamma --exponent 1.5|-gamma 1.5"
    "GrayScale|colourspace b-w|-colorspace Gray"
    "BlackWhite|-|-dither FloydSteinberg -monochrome"
    "Negative|invert|-negate"
    "Colourise|-|-modulate 100,100,130"
    "Fade|linear 0.76 0 --uchar|-evaluate Multiply 0.76"
    "AddNoise|-|-attenuate 0.4 +noise Uniform"
    "ReduceColorsDiffused|-|-dither FloydSteinberg -posterize 5"
    "Relief|conv relief.mat --precision integer|$im_relief"
    "Pixelize|-|-scale 12.5% -scale 800%"
    "Caricature|-|-distort Barrel 0,0,-0.3,1.3"
    "FishEye|-|-distort Barrel 0,0,0.3,0.7"
    "Swirle|-|-swirl 180"
    "FlipLeftRight|flip horizontal|-flop"
    "FlipTopBottom|flip vertical|-flip"
    "RotateClockwise|rot d90|-rotate 90"
    "RotateCounterClockwise|rot d270|-rotate -90"
    "ResampleToHalf|resize 0.5 --kernel linear|-filter Triangle -resize 50%"
)
if [[ -n "${PEERS_ONLY:-}" ]]; then
    chosen=()
    for line in "${peers[@]}"; do [[ "${line%%|*}" =~ $PEERS_ONLY ]] && chosen+=("$line"); done
    peers=("${chosen[@]}")
fi

# best_ms: the smallest wall time in ms of reps runs of a command.
source "$root/bench/support/best_ms.sh"

# A run's time less the reading run's, per megapixel.
per_mp() { awk -v t="$1" -v b="$2" -v mp="$megapixels" 'BEGIN { d = t - b; if (d < 0) d = 0; printf "%.4f", d / mp }'; }

# Peer times in ms/MP: vips and convert, one thread and default.
declare -A peer
cache="${PEERS_CACHE:-}"
cd "$work"
if [[ -n "$cache" && -s "$cache" ]]; then
    while read -r name v1 i1 vn i_n; do
        [[ "$v1" != "-" ]] && peer[$name,vips,one]=$v1
        [[ "$i1" != "-" ]] && peer[$name,im,one]=$i1
        [[ "$vn" != "-" ]] && peer[$name,vips,default]=$vn
        [[ "$i_n" != "-" ]] && peer[$name,im,default]=$i_n
    done < "$cache"
    VIPS=""; CONVERT=""   # nothing to measure again
fi
# The reading runs are timed again beside every operation and the least of
# them all is taken off: a reading figure taken once, in a busy moment, would
# take too much off every operation after it.
least() { awk -v a="$1" -v b="$2" 'BEGIN { print (b != "" && (a == "" || b + 0 < a + 0)) ? b : a }'; }
declare -A raw
for mode in one default; do
    base_vips=""; base_im=""
    if [[ -n "$VIPS" ]]; then
        if [[ $mode == one ]]; then export VIPS_CONCURRENCY=1; else unset VIPS_CONCURRENCY; fi
    fi
    limit=(); [[ $mode == one ]] && limit=(-limit thread 1)
    for line in "${peers[@]}"; do
        IFS='|' read -r name vop imop <<< "$line"
        if [[ -n "$VIPS" && "$vop" != "-" ]]; then
            base_vips=$(least "$base_vips" "$(best_ms "$VIPS" copy in.v out.v)")
            read -r -a args <<< "$vop"
            t=$(best_ms "$VIPS" "${args[0]}" in.v out.v "${args[@]:1}")
            [[ -n "$t" ]] && raw[$name,vips]=$t
        fi
        if [[ -n "$CONVERT" && "$imop" != "-" ]]; then
            base_im=$(least "$base_im" "$(best_ms "$CONVERT" "${limit[@]}" in.mpc null:)")
            read -r -a args <<< "$imop"
            t=$(best_ms "$CONVERT" "${limit[@]}" in.mpc "${args[@]}" null:)
            [[ -n "$t" ]] && raw[$name,im]=$t
        fi
    done
    for line in "${peers[@]}"; do
        name="${line%%|*}"
        [[ -n "${raw[$name,vips]:-}" ]] && peer[$name,vips,$mode]=$(per_mp "${raw[$name,vips]}" "$base_vips")
        [[ -n "${raw[$name,im]:-}" ]] && peer[$name,im,$mode]=$(per_mp "${raw[$name,im]}" "$base_im")
    done
    raw=()
done
unset VIPS_CONCURRENCY

# Ours: the benchmark on the same picture, as JSON, the listed workers only,
# each repeated as often as the tools' runs.
only=""
for line in "${peers[@]}"; do only="$only${only:+|}${line%%|*}"; done
PICTURE_BENCH_IMAGE="$picture" "$bench" --benchmark_format=json --benchmark_out="$work/ours.json" \
    --benchmark_out_format=json --benchmark_filter="^($only)/" --benchmark_repetitions="$reps" >/dev/null

{
    for line in "${peers[@]}"; do
        IFS='|' read -r name _ _ <<< "$line"
        echo "$name ${peer[$name,vips,one]:--} ${peer[$name,im,one]:--} ${peer[$name,vips,default]:--} ${peer[$name,im,default]:--}"
    done
} > "$work/peers.txt"
[[ -n "$cache" && ! -s "$cache" ]] && cp "$work/peers.txt" "$cache"

python3 - "$work/ours.json" "$work/peers.txt" <<'EOF'
import json, sys
ours = {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("run_type", "iteration") != "iteration":
        continue
    name, mode = b["name"].split("/")[:2]
    least = b["least ms/MP"]
    if (name, mode) in ours:
        least = min(least, ours[(name, mode)][0])
    ours[(name, mode)] = (least, int(b["checksum"]))
def num(s):
    return None if s == "-" else float(s)
print(f"{'worker (ms/MP)':26} {'ours 1':>7} {'vips 1':>7} {'IM 1':>7} {'ratio 1':>8}   {'ours N':>7} {'vips N':>7} {'IM N':>7} {'ratio N':>8}")
worst = 0.0
for line in open(sys.argv[2]):
    name, v1, i1, vn, i_n = line.split()
    o1, c1 = ours.get((name, "one_thread"), (None, None))
    on, cn = ours.get((name, "default_threads"), (None, None))
    cells = []
    for o, v, i in ((o1, num(v1), num(i1)), (on, num(vn), num(i_n))):
        peers = [x for x in (v, i) if x is not None]
        # A tool's time within the noise of its reading run is not a figure.
        peers = [x for x in peers if x >= 0.05]
        ratio = o / min(peers) if o is not None and peers else None
        if ratio is not None:
            worst = max(worst, ratio)
        f = lambda x: f"{x:7.2f}" if x is not None else f"{'-':>7}"
        cells.append(f"{f(o)} {f(v)} {f(i)} {ratio:8.2f}" if ratio is not None else f"{f(o)} {f(v)} {f(i)} {'-':>8}")
    same = "" if c1 == cn else "  (one thread and default differ!)"
    print(f"{name:26} {cells[0]}   {cells[1]}{same}")
print(f"worst ratio: {worst:.2f}")
EOF
