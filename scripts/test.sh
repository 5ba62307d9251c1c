#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, runs every
# test, then fuzzes the saved-game reader; any failure or sanitizer report fails the run,
# and so does any change to the home of whoever runs it. The last lines give the verdict
# (with every test that was skipped, and why), the time of each step and where the logs are.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
ensure_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
rerun_as_checkout_owner scripts/test.sh "$@"

logs=build/check/logs
mkdir -p "$logs"

# The home as it stands: its own files, and every file of its settings, data, state and
# caches, each with its type, permissions, size and time of change; the checkout left
# out when it lies there. The other programs' folders of the home are theirs, and may
# change while the tests run.
home_snapshot() {
    local checkout
    checkout="$(pwd -P)"
    {
        find "$HOME" -mindepth 1 -maxdepth 1 -path "$checkout" -prune -o \
            \( -type d -printf '%y %m %P\n' -o -printf '%y %m %s %T@ %P\n' \)
        for folder in .config .local .cache; do
            [ ! -d "$HOME/$folder" ] || find "$HOME/$folder" -mindepth 1 -path "$checkout" -prune -o \
                \( -type d -printf "%y %m $folder/%P\n" -o -printf "%y %m %s %T@ $folder/%P\n" \)
        done
    } | LC_ALL=C sort
}
home_snapshot >"$logs/home.before"
# Fails, naming what changed, when the run has touched the home.
home_untouched() {
    home_snapshot >"$logs/home.after"
    if ! diff "$logs/home.before" "$logs/home.after" >"$logs/home.diff"; then
        echo "FAILED: the run changed the home $HOME (< before, > after; log: $logs/home.diff):" >&2
        head -n 20 "$logs/home.diff" >&2
        return 1
    fi
}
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
    home_untouched || true
    exit 1
fi
step_done tests
# The whole output of every test, which CTest's next run would replace.
cp build/check/Testing/Temporary/LastTest.log "$logs/tests-output.log"
total="$(grep -oE 'tests failed out of [0-9]+' "$logs/tests.log" | grep -oE '[0-9]+$')"
# What each test said of a skip, from the whole output of the tests: "TEST<tab>WHY", WHY
# after the function where a test program skipped only some of its own.
skip_reasons() {
    awk '
        /^[0-9]+\/[0-9]+ Testing: / { test = $3; next }
        /^skipped: / { sub(/^skipped: /, ""); print test "\t" $0; next }
        /^SKIP   : / {
            where = $3; $1 = $2 = $3 = ""; sub(/^ +/, "")
            print test "\t" (where ~ /::initTestCase\(\)$/ ? "" : where ": ") $0; next
        }
        after_skip { print test "\t" $0; after_skip = 0; next }
        /: Skipped$/ { after_skip = 1 }
    ' "$logs/tests-output.log"
}
# The tests that did not run, "NAME (WHY)" each, from CTest's list of them.
skipped=()
while read -r name; do
    why="$(skip_reasons | awk -F '\t' -v t="$name" '$1 == t { print $2; exit }')"
    skipped+=("$name${why:+ ($why)}")
done < <(sed -n 's/^\t *[0-9]* - \(.*\) (Skipped)$/\1/p' "$logs/tests.log")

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

home_untouched || exit 1

echo
if [ ${#skipped[@]} -eq 0 ]; then
    echo "PASSED: all $total tests, and the fuzzing found nothing."
else
    echo "PASSED: $((total - ${#skipped[@]})) tests, ${#skipped[@]} skipped; the fuzzing found nothing. Skipped:"
    printf '  %s\n' "${skipped[@]}"
fi
# The functions of passing test programs that skipped themselves, why, and in which runs.
partial="$(skip_reasons | awk -F '\t' '$2 ~ /^[A-Za-z]+::/ {
    runs[$2] = runs[$2] (seen[$2]++ ? ", " : "") $1
} END { for (skip in runs) print "  " skip " (" runs[skip] ")" }' | sort)"
printf '  %s\n' "${times[@]}"
if [ -n "$partial" ]; then
    echo "Skipped within passing tests:"
    echo "$partial"
fi
echo "Logs: $logs/ (configure.log, tests.log, tests-output.log, fuzz.log, home.diff)"
