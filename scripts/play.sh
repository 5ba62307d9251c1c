#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the game in release mode and starts it; arguments go to the game (a saved game
# to open, --help). With --virtual first, the game runs on a virtual screen of its own
# (Xvfb, installed with the rest when missing), for a machine without a desktop; the
# script says how to take a screenshot of it and how to stop it.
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
# One installation, so that root is asked once: the virtual screen, its key and the
# screenshot tool come with the build's packages.
virtual_packages=()
[ $virtual -eq 0 ] || virtual_packages=(xvfb xauth scrot)
ensure_packages "${GAME_PACKAGES[@]}" "${virtual_packages[@]}"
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
    # The first display number that no X server holds, and its key in a folder of ours.
    screen=99
    while [ -e "/tmp/.X11-unix/X$screen" ] || [ -e "/tmp/.X$screen-lock" ]; do
        screen=$((screen + 1))
    done
    key_folder="$(mktemp -d)"
    trap 'rm -rf "$key_folder"' EXIT
    key="$key_folder/Xauthority"
    echo "The game runs on the virtual screen :$screen, which nobody sees. From another terminal:"
    echo "  a screenshot:  DISPLAY=:$screen XAUTHORITY=$key scrot screenshot.png"
    echo "  to stop it:    press Ctrl+C here (the game is kept as it was at its last turn)"
    xvfb-run -n "$screen" -f "$key" -s "-screen 0 1280x1024x24" build/release/shell/trivens "$@"
    exit
fi
exec build/release/shell/trivens "$@"
