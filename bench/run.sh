#!/usr/bin/env bash
# Builds the benchmarks (preset bench, Release) and runs them all, then prints
# the medians and the ratios the goals are judged by: every ratio is taken
# between benchmarks of this one run, our frame next to the peers a game
# would use instead (QPainter, SDL2). SDL2 serves the benchmarks only and is
# installed here when missing; the game never links it.
#   bench/run.sh [repetitions]        (default 9)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
reps="${1:-9}"
cd "$root"
. scripts/deps.sh
ensure_packages $PLAY_PACKAGES libbenchmark-dev libsdl2-dev
cmake --preset bench >/dev/null
cmake --build --preset bench -j2 --target poekhali_bench >/dev/null
out="$(mktemp /tmp/poekhali_bench_XXXXXX.json)"
trap 'rm -f "$out"' EXIT
# The repetitions of all the benchmarks are run in a random interleaving:
# when the shared machine slows down for a while, every benchmark feels it
# alike, and the ratios between them hold better than the single figures.
./build-bench/bench/poekhali_bench --benchmark_repetitions="$reps" --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true \
  --benchmark_out="$out" --benchmark_out_format=json >/dev/null
python3 - "$out" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
ctx = data["context"]
med = {}
for b in data["benchmarks"]:
    if b.get("aggregate_name") == "median":
        scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[b["time_unit"]]
        # A benchmark given its own minimum time carries it in its name.
        name = b["run_name"].split("/min_time:")[0]
        med[name] = (b["real_time"] * scale, b["cpu_time"] * scale)
print(f"{ctx['num_cpus']} CPUs at {ctx['mhz_per_cpu']} MHz, load {ctx.get('load_avg')}, "
      f"{data['benchmarks'][0]['repetitions']} repetitions, medians")
print(f"| {'benchmark':38} | {'wall µs':>10} | {'CPU µs':>10} |")
print(f"|{'-'*40}|{'-'*12}|{'-'*12}|")
for name, (real, cpu) in med.items():
    print(f"| {name:38} | {real:10.1f} | {cpu:10.1f} |")
def ratio(a, b, what, goal):
    if a in med and b in med:
        r_wall = med[a][0] / med[b][0]
        r_cpu = med[a][1] / med[b][1]
        print(f"{what}: {r_cpu:.2f}x by CPU time, {r_wall:.2f}x by wall time (goal: {goal})")
print()
for b in data["benchmarks"]:
    if b.get("aggregate_name") == "median" and "differing_pixels" in b and b["differing_pixels"] != 0:
        print(f"WARNING: {b['run_name']} differs from our frame in {b['differing_pixels']:.0f} pixels")
# The side-by-side table: CPU-time medians over the copy of the view, all of
# this run; "before" is what the same benchmarks gave before the frame was
# drawn from prepared figures and the text from kept lines.
copy = "BM_ViewCopy"
frame = "BM_DrawFrame/map:20"
peers = {"BM_PeerQPainter": "QPainter drawImage, premultiplied sprites",
         "BM_PeerSdlColourKeyRle": "SDL2 software blits, RLE colour keys",
         "BM_PeerSdlAlphaBlend": "SDL2 alpha blending"}
def over(a, b):
    return med[a][1] / med[b][1] if a in med and b in med else float("nan")
rows = [("DrawFrame, an object in every cell, over the view copy", "3.5-3.6x", f"{over(frame, copy):.2f}x", "<= 2.5x")]
before = {"BM_PeerQPainter": "4.8-5.7x", "BM_PeerSdlColourKeyRle": "3.5-4.4x", "BM_PeerSdlAlphaBlend": "9.8-11.6x"}
for name, what in peers.items():
    rows.append((f"the same view by {what}, over the copy", before[name], f"{over(name, copy):.2f}x", "(a peer)"))
present = [p for p in peers if p in med]
if present:
    fastest = min(present, key=lambda p: med[p][1])
    rows.append((f"ours over the fastest peer ({fastest[7:]})", "0.8-1.0", f"{med[frame][1] / med[fastest][1]:.2f}",
                 "<= 0.7"))
if "BM_DrawFrameCold" in med and "BM_PeerSdlColourKeyRleCold" in med:
    rows.append(("the same, drawn after the caches were written over: ours over SDL2 RLE", "-",
                 f"{med['BM_DrawFrameCold'][1] / med['BM_PeerSdlColourKeyRleCold'][1]:.2f}", "(as the game)"))
if "BM_DrawFrameAfterPause" in med and "BM_PeerSdlColourKeyRleAfterPause" in med:
    rows.append(("the same, drawn after 10 ms asleep: ours over SDL2 RLE", "-",
                 f"{med['BM_DrawFrameAfterPause'][1] / med['BM_PeerSdlColourKeyRleAfterPause'][1]:.2f}",
                 "(as the game)"))
if "BM_DrawFrameStandingAfterPause" in med and "BM_DrawFrameAfterPause" in med:
    rows.append(("the frame of a still view after 10 ms asleep (only changed rows written), over the whole frame's",
                 "-", f"{over('BM_DrawFrameStandingAfterPause', 'BM_DrawFrameAfterPause'):.2f}x", "(as the game)"))
rows.append(("DrawFrame with console (full history) and overlay page 1, over the plain frame", "about 5x",
             f"{over('BM_DrawFrameConsoleOverlay', frame):.2f}x", "<= 2x"))
print()
w = max(len(r[0]) for r in rows)
print(f"| {'what':{w}} | {'before':>9} | {'now':>6} | {'goal':>12} |")
print(f"|{'-'*(w+2)}|{'-'*11}|{'-'*8}|{'-'*14}|")
for what, was, now, goal in rows:
    print(f"| {what:{w}} | {was:>9} | {now:>6} | {goal:>12} |")
print()
ratio("BM_DrawFrame/map:20", "BM_ViewCopy", "frame / view copy", "within 2.5x")
ratio("BM_DrawFrame/map:1000", "BM_DrawFrame/map:20", "frame on 1000x1000 / frame on 20x20", "about 1x")
ratio("BM_LoadMap1000", "BM_ReadRaw1000", "LoadMap / raw read of 30 MB", "within 3x")
PY
