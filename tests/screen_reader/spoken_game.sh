#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays a short game with the keys and listens to it as a screen reader does: on an Xvfb
# server, a private session bus and accessibility bus of its own, the game with Qt's
# accessibility on, and spoken_game.py (or the listener named) reading it through AT-SPI.
# Exits 77 (skipped) with the reason when a part of that stack is not installed.
#   bash tests/screen_reader/spoken_game.sh GAME START_WRITER [LISTENER]
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game="$1"
writer="$2"
listener="${3:-spoken_game.py}"
launcher=/usr/libexec/at-spi-bus-launcher
if [ "${4:-}" != --inside ]; then
    for need in dbus-run-session:dbus-daemon dbus-send:dbus-bin xdotool:xdotool \
        "$launcher":at-spi2-core; do
        command -v "${need%%:*}" >/dev/null ||
            { echo "skipped: ${need%%:*} is not installed (package ${need#*:})"; exit 77; }
    done
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
        { echo "skipped: pyatspi is not installed (package python3-pyatspi)"; exit 77; }
    exec bash "$here/../on_display.sh" x11 dbus-run-session -- bash "$0" "$game" "$writer" "$listener" --inside
fi

# Inside the display's runtime folder, which is also the home of this run.
export XDG_RUNTIME_DIR="$HOME/run" XDG_DATA_HOME="$HOME/data"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
pids=()
stop() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
}
trap stop EXIT
"$launcher" --launch-immediately >"$HOME/bus.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.05
done
# The game's own sanitizer reports would end it with a failure of their own; this run
# ends it with a signal, so only what it says counts.
"$writer" "$HOME/start.trv" || exit 1
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$game" --mute "$HOME/start.trv" \
    >"$HOME/game.log" 2>&1 &
pids+=($!)
/usr/bin/python3 -B "$here/$listener"
status=$?
[ "$status" -eq 0 ] || { echo "--- the game said:"; cat "$HOME/game.log"; }
exit "$status"
