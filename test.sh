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

# A minute of the map fuzzer (clang, libFuzzer and the sanitizers) from the
# committed seed maps; new inputs go to a scratch folder, not into the repo.
# Its log goes to a file so that ctest's summary closes the run.
if [ ! -f build-fuzz/CMakeCache.txt ]; then
    cmake --preset fuzz >/dev/null
fi
cmake --build --preset fuzz -j"$(nproc)"
fuzz_scratch="$(mktemp -d)"
trap 'rm -rf "$fuzz_scratch"' EXIT
if ! build-fuzz/fuzz/map_fuzzer -max_total_time=60 -max_len=8192 -dict=fuzz/map.dict \
    -artifact_prefix=build-fuzz/ "$fuzz_scratch" fuzz/corpus >build-fuzz/fuzz.log 2>&1; then
    tail -n 60 build-fuzz/fuzz.log
    echo "map fuzzer: FAILED (log: build-fuzz/fuzz.log)"
    exit 1
fi
echo "map fuzzer: $(grep -E '^Done [0-9]+ runs' build-fuzz/fuzz.log), no findings"

ctest --preset asan -j"$(nproc)"
