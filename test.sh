#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
ensure_packages $TEST_PACKAGES
if [ ! -f build-asan/CMakeCache.txt ]; then
    cmake --preset asan >/dev/null
fi
cmake --build --preset asan -j"$(nproc)"

# A minute of fuzzing (clang, libFuzzer and the sanitizers) from the committed
# seed maps: 40 s of the whole game on the bytes, 20 s of the map file alone.
# New inputs go to scratch folders, not into the repo; the logs go to files
# so that ctest's summary closes the run.
if [ ! -f build-fuzz/CMakeCache.txt ]; then
    cmake --preset fuzz >/dev/null
fi
cmake --build --preset fuzz -j"$(nproc)"
fuzz_scratch="$(mktemp -d)"
trap 'rm -rf "$fuzz_scratch"' EXIT
run_fuzzer() {
    local target="$1" seconds="$2" max_len="$3"
    mkdir -p "$fuzz_scratch/$target"
    if ! "build-fuzz/fuzz/$target" -max_total_time="$seconds" -max_len="$max_len" -dict=fuzz/map.dict \
        -artifact_prefix=build-fuzz/ "$fuzz_scratch/$target" fuzz/corpus >"build-fuzz/$target.log" 2>&1; then
        tail -n 60 "build-fuzz/$target.log"
        echo "$target: FAILED (log: build-fuzz/$target.log)"
        exit 1
    fi
    echo "$target: $(grep -E '^Done [0-9]+ runs' "build-fuzz/$target.log"), no findings"
}
run_fuzzer map_fuzzer 40 8192
run_fuzzer map_file_fuzzer 20 1024

ctest --preset asan -j"$(nproc)"
