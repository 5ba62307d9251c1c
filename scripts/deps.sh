# SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages named in the arguments when some are missing.
# As root it runs apt-get; otherwise it prints the exact command and fails.
ensure_packages() {
    local missing=()
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        # A minimal Debian has no sudo; su asks for the root password.
        local install="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
        echo "Missing packages. Install them as root with:" >&2
        echo "  su -c '$install'" >&2
        if command -v sudo >/dev/null; then
            echo "or, with sudo:" >&2
            echo "  sudo sh -c '$install'" >&2
        fi
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# libxkbcommon-dev only answers Qt's optional search for XKB, which is otherwise reported
# as missing at every configure. The cues play through the sound server's client library
# (libpulse), which PulseAudio and PipeWire's pulse server both answer. The start starts
# fontconfig itself.
GAME_PACKAGES=(build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools libxkbcommon-dev
    libpulse-dev fonts-liberation2
    qt6-translations-l10n qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools libfontconfig-dev)
# The manual pages, the library dependencies that CPack computes (dpkg-shlibdeps reads
# the programs with `file`), and Debian's own check of the package.
PACKAGE_PACKAGES=(help2man file dpkg-dev lintian)
# llvm gives the sanitizers their symbolizer, so that a fault shows file and line;
# reuse and git check the licence of every file of the tree; curl fetches the pinned
# clang-format that checks its layout (scripts/clang_format.sh).
# Xvfb and a headless Weston with Qt's Wayland plugin are the real display servers of
# the display tests; the window managers' title fonts are measured in DejaVu Sans. The
# sound tests start servers of their own (PulseAudio; PipeWire with its pulse server,
# session manager and a session bus) and record them.
TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev clang libclang-rt-dev llvm
    desktop-file-utils appstream shared-mime-info help2man reuse git xvfb weston qt6-wayland
    curl ca-certificates fonts-dejavu-core pulseaudio pulseaudio-utils pipewire pipewire-pulse
    wireplumber dbus-daemon)
# The start benchmark's watcher, built with the benchmarks, reads the X server's damage
# reports; the sound benchmark sets the old QSoundEffect player beside the game's.
TEST_PACKAGES+=(libxcb-damage0-dev qt6-multimedia-dev)
# The manual pages are read with man in the C locale and in a UTF-8 one; the saved-game
# type is looked up by content with GIO, as the file managers do.
TEST_PACKAGES+=(man-db libglib2.0-bin)
# The spoken game hears the game through the accessibility bus (at-spi2-core) as a screen
# reader does (pyatspi), on a session bus of its own, and types its keys with xdotool.
TEST_PACKAGES+=(at-spi2-core python3-pyatspi dbus-bin xdotool)
# The desktop tests type through the X server under a real window manager and read its
# root window's properties.
TEST_PACKAGES+=(openbox x11-utils)

# Run as root in a checkout that belongs to a user, a script builds and tests as that
# user: the packages are installed as root first, then the script starts again as the
# owner, so that no root-owned file is left in build/ and git trusts the tree. A
# checkout that root owns (CI's clone) is built as root.
rerun_as_checkout_owner() {
    [ "$(id -u)" -eq 0 ] || return 0
    local owner
    owner="$(stat -c %U .)"
    [ "$owner" != root ] || return 0
    local home
    home="$(getent passwd "$owner" | cut -d: -f6)"
    echo "Continuing as $owner, who owns this checkout."
    exec runuser -u "$owner" -- env HOME="$home" USER="$owner" LOGNAME="$owner" bash "$@"
}
