#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Fuzzes the saved-game reader for the given number of seconds (60 unless told), each of
# the targets in turn: the reader alone (savegame_fuzz), a loaded game played on with its
# invariants checked (load_play_fuzz), and one saved and read back after every action
# (play_save_fuzz), and the readers of the records (records_fuzz) and of the settings
# (settings_fuzz). Naming targets after the seconds runs only those:
#   bash fuzz/run.sh 3600 load_play_fuzz
# New inputs gather in build/fuzz/corpus/TARGET; the committed seeds in fuzz/corpus stay
# as they are. Findings go to build/fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(savegame_fuzz load_play_fuzz play_save_fuzz records_fuzz settings_fuzz)
cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTRIVENS_SANITIZE=ON -DTRIVENS_FUZZ=ON -DTRIVENS_TESTS=OFF \
    -DTRIVENS_BENCH=OFF >/dev/null
cmake --build build/fuzz --target "${targets[@]}" -j6
mkdir -p build/fuzz/findings
for target in "${targets[@]}"; do
    mkdir -p "build/fuzz/corpus/$target"
    "build/fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=8192 -timeout=5 \
        -artifact_prefix="build/fuzz/findings/$target-" -print_final_stats=1 \
        "build/fuzz/corpus/$target" fuzz/corpus
done
