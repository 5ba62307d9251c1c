#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Kills a game that keeps turn after turn (keep_turns) with SIGKILL at random instants,
# COUNT times (30 unless told), in a home folder of its own. Each run first takes up the
# game the run before left and fails when a turn of its history or journal is missing;
# the last one is checked the same way. By hand, for a long loop:
#   bash tests/savegame/kill_loop.sh build/check/tests/savegame/keep_turns 300
set -euo pipefail
keeper="$1"
count="${2:-30}"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home"
# keep_turns, a test program, keeps the home given here rather than making its own.
export TRIVENS_TEST_HOME="$home"
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
taken=0
for ((i = 1; i <= count; ++i)); do
    "$keeper" >"$home/run.log" 2>&1 &
    pid=$!
    # From 50 to 649 ms: some runs die while taking the game up, most while keeping.
    sleep "$(printf '0.%03d' $((RANDOM % 600 + 50)))"
    kill -KILL "$pid" 2>/dev/null || true
    status=0
    # Without the shell's own word on each kill.
    { wait "$pid"; } 2>/dev/null || status=$?
    if [ "$status" -ne 137 ]; then
        cat "$home/run.log"
        echo "FAILED: run $i ended by itself (exit $status) instead of being killed" >&2
        exit 1
    fi
    if grep -q 'taken up whole' "$home/run.log"; then
        taken=$((taken + 1))
    fi
done
"$keeper" --check
echo "$count kills, $taken runs took the game up whole"
