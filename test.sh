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
# seeds: 35 s of the whole game on the bytes, 15 s of the map file alone,
# 10 s of the Tiled importer.
# New inputs go to scratch folders, not into the repo; the logs go to files
# so that ctest's summary closes the run.
if [ ! -f build-fuzz/CMakeCache.txt ]; then
    cmake --preset fuzz >/dev/null
fi
cmake --build --preset fuzz -j"$(nproc)"
fuzz_scratch="$(mktemp -d)"
trap 'rm -rf "$fuzz_scratch"' EXIT
run_fuzzer() {
    local target="$1" seconds="$2" max_len="$3" dict="$4" corpus="$5"
    mkdir -p "$fuzz_scratch/$target"
    if ! "build-fuzz/fuzz/$target" -max_total_time="$seconds" -max_len="$max_len" -dict="$dict" \
        -artifact_prefix=build-fuzz/ "$fuzz_scratch/$target" "$corpus" >"build-fuzz/$target.log" 2>&1; then
        tail -n 60 "build-fuzz/$target.log"
        echo "$target: FAILED (log: build-fuzz/$target.log)"
        exit 1
    fi
    echo "$target: $(grep -E '^Done [0-9]+ runs' "build-fuzz/$target.log"), no findings"
}
run_fuzzer map_fuzzer 35 8192 fuzz/map.dict fuzz/corpus
run_fuzzer map_file_fuzzer 15 1024 fuzz/map.dict fuzz/corpus
run_fuzzer tiled_fuzzer 10 16384 fuzz/tiled.dict fuzz/tiled_corpus

ctest --preset asan -j"$(nproc)"

# The build players get: optimised and hardened, packaged and checked as the
# sanitizers' package above, and for the hardening of Debian's own packages.
if [ ! -f build/CMakeCache.txt ]; then
    cmake --preset release >/dev/null
fi
cmake --build --preset release -j"$(nproc)"
version="$(sed -n 's/^project(poekhali VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
app_id="$(cmake -N -L build | sed -n 's/^POEKHALI_APP_ID:STRING=//p')"
tests/install/check_package.sh build "$(command -v cpack)" "$version" "$app_id" --hardened
