#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the game in release mode and starts it; arguments go to the game (a saved game
# to open, --help).
set -euo pipefail
cd "$(dirname "$0")/.."
# Without a display Qt would abort with a hint about reinstalling; say what is missing.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "Тривены needs a graphical session: start this from the desktop, or under xvfb-run." >&2
    exit 1
fi
. scripts/deps.sh
ensure_packages "${GAME_PACKAGES[@]}"
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTRIVENS_TESTS=OFF -DTRIVENS_BENCH=OFF \
    -DTRIVENS_MANPAGES=OFF
cmake --build build/release -j"$(nproc)"
exec build/release/shell/trivens "$@"
