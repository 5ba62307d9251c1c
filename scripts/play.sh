#!/usr/bin/env bash
# Builds the game in release mode and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
ensure_packages "${GAME_PACKAGES[@]}"
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTRIVENS_TESTS=OFF -DTRIVENS_BENCH=OFF
cmake --build build/release -j"$(nproc)"
exec build/release/shell/trivens
