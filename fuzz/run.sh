#!/usr/bin/env bash
# Fuzzes the saved-game reader for the given number of seconds (60 unless told):
#   bash fuzz/run.sh 3600
# New inputs gather in build/fuzz/corpus; the committed seeds in fuzz/corpus stay as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DTRIVENS_SANITIZE=ON -DTRIVENS_FUZZ=ON -DTRIVENS_TESTS=OFF \
    -DTRIVENS_BENCH=OFF >/dev/null
cmake --build build/fuzz --target savegame_fuzz -j6
mkdir -p build/fuzz/corpus build/fuzz/findings
build/fuzz/fuzz/savegame_fuzz -max_total_time="${1:-60}" -max_len=8192 -timeout=5 \
    -artifact_prefix=build/fuzz/findings/ -print_final_stats=1 build/fuzz/corpus fuzz/corpus
