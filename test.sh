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
ctest --preset asan -j"$(nproc)"
