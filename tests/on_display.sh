#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test program on a real display server of its own, started for it and stopped
# after it: "x11" is Xvfb, "openbox" Xvfb with the openbox window manager and xdotool at
# hand to type as the player does, "wayland" a headless Weston. Exits 77 (skipped) with the
# reason when that server is not installed.
#   bash tests/on_display.sh wayland PROGRAM [ARGS...]
set -uo pipefail
kind="$1"
shift
runtime="$(mktemp -d)"
chmod 700 "$runtime"
server=
manager=
stop() {
    [ -z "$manager" ] || kill "$manager" 2>/dev/null
    [ -z "$server" ] || kill "$server" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$runtime"
}
trap stop EXIT
# The servers keep to the runtime folder, as the test programs keep to homes of their own.
export HOME="$runtime" XDG_CONFIG_HOME="$runtime" XDG_CACHE_HOME="$runtime"
# Waits up to 10 s for a path to appear.
await() {
    for _ in $(seq 200); do
        [ -e "$1" ] && return 0
        sleep 0.05
    done
    echo "the display server did not start" >&2
    return 1
}
case "$kind" in
x11 | openbox)
    command -v Xvfb >/dev/null || { echo "skipped: Xvfb is not installed (package xvfb)"; exit 77; }
    if [ "$kind" = openbox ]; then
        for tool in openbox:openbox xdotool:xdotool xprop:x11-utils; do
            command -v "${tool%%:*}" >/dev/null ||
                { echo "skipped: ${tool%%:*} is not installed (package ${tool#*:})"; exit 77; }
        done
    fi
    # Xvfb picks a free display number itself and writes it once it is ready, so tests
    # running side by side never share a server. It never resets: a client that ends
    # first (a tool, the accessibility bus's launcher) would otherwise take the screens
    # away under a program that is just connecting.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$runtime/display" \
        >"$runtime/server.log" 2>&1 &
    server=$!
    for _ in $(seq 200); do
        [ -s "$runtime/display" ] && break
        sleep 0.05
    done
    [ -s "$runtime/display" ] || { echo "Xvfb did not start" >&2; cat "$runtime/server.log" >&2; exit 1; }
    export DISPLAY=":$(tr -d '\n' <"$runtime/display")" QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
    if [ "$kind" = openbox ]; then
        # Xvfb may name its display a moment before it takes clients; a program that is
        # slow to start never notices, openbox gives up at once.
        for _ in $(seq 200); do
            xprop -root -len 0 _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 && break
            sleep 0.05
        done
        openbox >"$runtime/openbox.log" 2>&1 &
        manager=$!
        # Ready once it names itself on the root window; started again should it have
        # ended without (a display still refusing clients under load).
        starts=1
        for _ in $(seq 200); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
            if ! kill -0 "$manager" 2>/dev/null && [ "$starts" -lt 3 ]; then
                openbox >>"$runtime/openbox.log" 2>&1 &
                manager=$!
                starts=$((starts + 1))
            fi
            sleep 0.05
        done
        xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" ||
            { echo "openbox did not start" >&2; cat "$runtime/openbox.log" >&2; exit 1; }
    fi
    ;;
wayland)
    command -v weston >/dev/null || { echo "skipped: Weston is not installed (package weston)"; exit 77; }
    compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null ||
        { echo "skipped: Qt's Wayland plugin is not installed (package qt6-wayland)"; exit 77; }
    XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket=wayland-test \
        --idle-time=0 --width=1280 --height=1024 >"$runtime/server.log" 2>&1 &
    server=$!
    await "$runtime/wayland-test" || { cat "$runtime/server.log" >&2; exit 1; }
    export XDG_RUNTIME_DIR="$runtime" TRIVENS_TEST_RUNTIME_DIR="$runtime" \
        WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland
    # The Wayland client library and the shell plugin that Qt unloads at exit keep
    # allocations to the end that LeakSanitizer cannot name; the same tests look for
    # leaks of the game's own offscreen.
    export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
    unset DISPLAY
    ;;
*)
    echo "unknown display kind $kind" >&2
    exit 2
    ;;
esac
"$@"
