#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Fuzzes the readers of the game's files for the given number of seconds (60 unless told),
# all of the targets at once, each on a core of its own: the saved-game reader alone
# (savegame_fuzz), a loaded game played on with its invariants checked (load_play_fuzz),
# one saved and read back after every action (play_save_fuzz), the readers of a kept
# game's history (history_fuzz) and journal (journal_fuzz), and the readers of the
# records (records_fuzz) and of the settings (settings_fuzz). Naming targets after the
# seconds runs only those:
#   bash fuzz/run.sh 3600 load_play_fuzz
# New inputs gather in build/fuzz/corpus/TARGET; the committed seeds in fuzz/corpus and
# fuzz/corpus_TARGET stay as they are. Findings go to build/fuzz/findings; each target's
# output is printed once all have ended, and the run fails when any target failed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] ||
    targets=(savegame_fuzz load_play_fuzz play_save_fuzz history_fuzz journal_fuzz records_fuzz
        settings_fuzz)
cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTRIVENS_SANITIZE=ON -DTRIVENS_FUZZ=ON -DTRIVENS_TESTS=OFF \
    -DTRIVENS_BENCH=OFF >/dev/null
cmake --build build/fuzz --target "${targets[@]}" -j6
mkdir -p build/fuzz/findings
pids=()
for target in "${targets[@]}"; do
    mkdir -p "build/fuzz/corpus/$target"
    seeds=fuzz/corpus
    [ ! -d "fuzz/corpus_$target" ] || seeds="fuzz/corpus_$target"
    "build/fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=8192 -timeout=5 \
        -artifact_prefix="build/fuzz/findings/$target-" -print_final_stats=1 \
        "build/fuzz/corpus/$target" "$seeds" >"build/fuzz/$target.log" 2>&1 &
    pids+=($!)
done
failed=()
for i in "${!targets[@]}"; do
    wait "${pids[$i]}" || failed+=("${targets[$i]}")
done
for target in "${targets[@]}"; do
    echo "=== $target"
    cat "build/fuzz/$target.log"
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzzing failed: ${failed[*]}" >&2
    exit 1
fi
