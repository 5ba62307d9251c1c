#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# every test; any sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
ensure_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake -S . -B build/check -DCMAKE_BUILD_TYPE=Debug -DTRIVENS_SANITIZE=ON
cmake --build build/check -j"$(nproc)"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# The sanitizers' reports name file and line through llvm's symbolizer.
export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/check --output-on-failure -j"$(nproc)" --timeout 900
# Fuzzing of the saved-game reader, 40 seconds for each target (clang, libFuzzer, both
# sanitizers).
bash fuzz/run.sh 40
