#!/usr/bin/env bash
# Builds the benchmarks (preset bench, Release) and runs them all, then prints
# the medians and the ratios the goals are judged by.
#   bench/run.sh [repetitions]        (default 9)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
reps="${1:-9}"
cd "$root"
cmake --preset bench >/dev/null
cmake --build --preset bench -j2 --target poekhali_bench >/dev/null
out="$(mktemp /tmp/poekhali_bench_XXXXXX.json)"
trap 'rm -f "$out"' EXIT
./build-bench/bench/poekhali_bench --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true \
  --benchmark_out="$out" --benchmark_out_format=json >/dev/null
python3 - "$out" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
ctx = data["context"]
med = {}
for b in data["benchmarks"]:
    if b.get("aggregate_name") == "median":
        scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[b["time_unit"]]
        med[b["run_name"]] = (b["real_time"] * scale, b["cpu_time"] * scale)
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
ratio("BM_DrawFrame/map:20", "BM_ViewCopy", "frame / view copy", "within 3x")
ratio("BM_DrawFrame/map:1000", "BM_DrawFrame/map:20", "frame on 1000x1000 / frame on 20x20", "about 1x")
ratio("BM_LoadMap1000", "BM_ReadRaw1000", "LoadMap / raw read of 30 MB", "within 3x")
PY
