#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, runs every
# test, then fuzzes the saved-game reader; any failure or sanitizer report fails the run.
# The last lines give the verdict, the time of each step and where the logs are.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
ensure_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
rerun_as_checkout_owner scripts/test.sh "$@"

logs=build/check/logs
mkdir -p "$logs"
times=()
step_started=$SECONDS
# Notes how long the step that has just ended took.
step_done() {
    times+=("$(printf '%-9s %4d s' "$1" $((SECONDS - step_started)))")
    step_started=$SECONDS
}

cmake -S . -B build/check -DCMAKE_BUILD_TYPE=Debug -DTRIVENS_SANITIZE=ON >"$logs/configure.log"
cmake --build build/check -j"$(nproc)"
step_done build

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# The sanitizers' reports name file and line through llvm's symbolizer.
export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
if ! ctest --test-dir build/check --output-on-failure -j"$(nproc)" --timeout 900 |
    tee "$logs/tests.log"; then
    echo "FAILED: $(grep -E '^[0-9]+% tests passed' "$logs/tests.log" || echo 'the tests did not finish'); the log is $logs/tests.log" >&2
    exit 1
fi
step_done tests
total="$(grep -oE 'tests failed out of [0-9]+' "$logs/tests.log" | grep -oE '[0-9]+$')"

# Fuzzing of the readers of the game's files, 40 seconds for all the targets at once
# (clang, libFuzzer, both sanitizers). Its output is long; it goes to a log, shown only
# when the fuzzing fails.
echo "Fuzzing the readers of the game's files (about 40 s; log: $logs/fuzz.log)"
if ! bash fuzz/run.sh 40 >"$logs/fuzz.log" 2>&1; then
    tail -n 60 "$logs/fuzz.log"
    echo "FAILED: the fuzzing found a fault; the whole log is $logs/fuzz.log" >&2
    exit 1
fi
step_done fuzzing

echo
echo "PASSED: all $total tests, and the fuzzing found nothing."
printf '  %s\n' "${times[@]}"
echo "Logs: $logs/ (configure.log, tests.log, fuzz.log)"
