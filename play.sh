#!/usr/bin/env bash
# Installs what is missing, builds build/poekhali and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
ensure_packages $PLAY_PACKAGES
if [ ! -f build/CMakeCache.txt ]; then
    cmake --preset release >/dev/null
fi
cmake --build --preset release -j"$(nproc)"
exec ./build/poekhali
