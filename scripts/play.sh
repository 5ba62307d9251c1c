#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the game in release mode and starts it; arguments go to the game (a saved game
# to open, --help). With --virtual first, the game runs on a virtual screen of its own
# (Xvfb, installed when missing), for a machine without a desktop.
set -euo pipefail
cd "$(dirname "$0")/.."
virtual=0
if [ "${1:-}" = --virtual ]; then
    virtual=1
    shift
fi
# Without a display Qt would abort with a hint about reinstalling; say what is missing.
if [ $virtual -eq 0 ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "Тривены needs a graphical session: start this from the desktop, or add --virtual for a virtual screen." >&2
    exit 1
fi
. scripts/deps.sh
ensure_packages "${GAME_PACKAGES[@]}"
[ $virtual -eq 0 ] || ensure_packages xvfb xauth
build() {
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTRIVENS_TESTS=OFF \
        -DTRIVENS_BENCH=OFF -DTRIVENS_MANPAGES=OFF
    cmake --build build/release -j"$(nproc)"
}
# As root in a user's checkout the build is the owner's, so that build/ stays theirs.
owner="$(stat -c %U .)"
if [ "$(id -u)" -eq 0 ] && [ "$owner" != root ]; then
    export -f build
    runuser -u "$owner" -- env HOME="$(getent passwd "$owner" | cut -d: -f6)" bash -c build
else
    build
fi
if [ $virtual -eq 1 ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" build/release/shell/trivens "$@"
fi
exec build/release/shell/trivens "$@"
