#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package in build/package, as Debian builds its own (the distribution's
# compiler and hardening flags, the prefix /usr), and checks it with lintian at its most
# demanding: any tag that packaging/lintian-overrides does not explain fails. Two builds
# of one commit give the same bytes: every time stamp is the last commit's.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
ensure_packages "${GAME_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
# Fortified functions, stack protector, read-only relocations bound at start.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
SOURCE_DATE_EPOCH="$(git log -1 --format=%ct 2>/dev/null || stat -c %Y packaging/changelog)"
export SOURCE_DATE_EPOCH
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
# Build type None, as Debian's cmake builds do: the flags above and nothing else.
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
    -DTRIVENS_TESTS=OFF -DTRIVENS_BENCH=OFF \
    "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags"
cmake --build build/package -j"$(nproc)"
rm -f build/package/trivens_*.deb
(cd build/package && cpack -G DEB)
lintian --pedantic --display-info --display-experimental --fail-on error,warning,info,pedantic \
    build/package/trivens_*.deb
echo "Built $(ls build/package/trivens_*.deb); install it as root with apt-get install ./build/package/trivens_*.deb"
