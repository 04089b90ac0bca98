#!/usr/bin/env bash
# The image program's commands that photographers wait for, each against the
# nearest libvips operation on one thread (VIPS_CONCURRENCY=1), on one
# photograph-sized picture, in milliseconds per megapixel:
#
#   Reduce Noise (named_filters_bench ReduceNoise/ours)   vips rank 3 3 4
#   Soften 2, "Kernel 19" (named_filters_bench Kernel19)  vips conv (3 x 3, integer)
#   Save as PNG (kaleidra_window_bench SavePng_Window,     vips pngsave
#     and the encoder alone, SavePng_Encoder)
#   Resize to half (kaleidra_window_bench                 vips resize 0.5 --kernel linear
#     ResizeHalf_Window through the resize window,
#     ResizeHalf_BareWorker the stretch alone)
#
#   bench/picture/photo_peers.sh [build folder] [picture file]
#
# Without a picture file a 5120 x 2880 photo-like picture is made with vips.
# A vips figure is its run less its run that only reads and writes the
# picture (`vips copy`), the smallest of PEERS_REPS runs (5 unless set); ours
# is the benchmark's figure with our pictures read from the same file. The
# goal: Reduce Noise, Soften 2 and Resize to half within 1.2 times vips, PNG
# within 1.5.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
picture="${2:-}"
reps="${PEERS_REPS:-5}"
for target in named_filters_bench kaleidra_window_bench; do
    [[ -x "$build/bench/$target" ]] || { echo "no $build/bench/$target: build it first" >&2; exit 1; }
done
command -v vips >/dev/null 2>&1 || { echo "no vips (Debian package libvips-tools)" >&2; exit 1; }
export VIPS_CONCURRENCY=1

work="$(mktemp -d -p "$( [[ -d /dev/shm && -w /dev/shm ]] && echo /dev/shm || echo /tmp )")"
trap 'rm -rf "$work"' EXIT
cd "$work"
if [[ -z "$picture" ]]; then
    # Smooth gradients with fine grain, as a photograph has.
    vips xyz xy.v 5120 2880
    vips extract_band xy.v x.v 0
    vips extract_band xy.v y.v 1
    vips gaussnoise noise.v 5120 2880 --sigma 12 --mean 0
    vips linear x.v r.v 0.04 20
    vips linear y.v g.v 0.07 10
    vips add x.v y.v xy2.v
    vips linear xy2.v b.v 0.02 30
    vips bandjoin "r.v g.v b.v" rgb.v
    vips add rgb.v noise.v grain.v
    vips cast grain.v photo.v uchar
    picture="$work/photo.png"
    vips pngsave photo.v "$picture" --compression 1
fi
vips copy "$picture" in.v
megapixels="$(awk -v w="$(vipsheader -f width in.v)" -v h="$(vipsheader -f height in.v)" 'BEGIN { print w * h / 1e6 }')"
printf '3 3 16 0\n1 2 1\n2 4 2\n1 2 1\n' > soften.mat

source "$root/bench/support/best_ms.sh"
per_mp() { awk -v t="$1" -v b="$2" -v mp="$megapixels" 'BEGIN { d = t - b; if (d < 0) d = 0; printf "%.2f", d / mp }'; }

timed() { local t; t=$(best_ms "$@"); [[ -n "$t" ]] || exit 1; echo "$t"; }
base=$(timed vips copy in.v out.v)
rank=$(per_mp "$(timed vips rank in.v out.v 3 3 4)" "$base")
conv=$(per_mp "$(timed vips conv in.v out.v soften.mat --precision integer)" "$base")
png=$(per_mp "$(timed vips pngsave in.v out.png)" "$base")
half=$(per_mp "$(timed vips resize in.v out.v 0.5 --kernel linear)" "$base")

PICTURE_BENCH_IMAGE="$picture" QT_QPA_PLATFORM=offscreen "$build/bench/named_filters_bench" \
    --benchmark_filter='^(ReduceNoise|Kernel19)/ours' --benchmark_format=json > named.json 2>/dev/null
PICTURE_BENCH_IMAGE="$picture" QT_QPA_PLATFORM=offscreen "$build/bench/kaleidra_window_bench" \
    --benchmark_filter='^(SavePng|ResizeHalf)_' --benchmark_format=json > window.json 2>/dev/null

python3 - named.json window.json "$megapixels" "$rank" "$conv" "$png" "$half" <<'PY'
import json, sys
# Names without their "/iterations:n" tail.
strip = lambda name: name.split("/iterations:")[0]
named = {strip(b["name"]): b for b in json.load(open(sys.argv[1]))["benchmarks"]}
window = {strip(b["name"]): b for b in json.load(open(sys.argv[2]))["benchmarks"]}
mp = float(sys.argv[3])
rank, conv, png, half = map(float, sys.argv[4:8])
rows = [
    ("Reduce Noise", named["ReduceNoise/ours"]["ms/MP"], rank, 1.2),
    ("Soften 2 (Kernel 19)", named["Kernel19/ours"]["ms/MP"], conv, 1.2),
    ("PNG save, window", window["SavePng_Window"]["ms"] / mp, png, 1.5),
    ("PNG save, encoder", window["SavePng_Encoder"]["ms"] / mp, png, 1.5),
    ("PNG save, Qt's writer", window["SavePng_BareWriter"]["ms"] / mp, png, None),
    ("Resize to half, window", window["ResizeHalf_Window"]["ms"] / mp, half, 1.2),
    ("Resize to half, stretch", window["ResizeHalf_BareWorker"]["ms"] / mp, half, 1.2),
]
print(f"{mp:g} MP, ms/MP; vips on one thread less its copy run")
print(f"{'command':24} {'ours':>8} {'vips':>8} {'ratio':>7} {'goal':>6}")
for name, ours, peer, goal in rows:
    ratio = ours / peer if peer > 0 else float("nan")
    print(f"{name:24} {ours:8.2f} {peer:8.2f} {ratio:7.2f} {goal if goal else '-':>6}")
PY
