#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Brings every translation in translations/ up to date with the texts of the sources:
# a new text comes in unfinished, a text that has gone is kept as vanished, for the
# translator to finish in Qt Linguist (`linguist translations/trivens_en.ts`).
# With --drop-vanished, the vanished entries are removed.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
ensure_packages "${GAME_PACKAGES[@]}"
extra=
[ "${1:-}" = --drop-vanished ] && extra=-no-obsolete
cmake -S . -B build/translations -DTRIVENS_TESTS=OFF -DTRIVENS_BENCH=OFF \
    -DTRIVENS_MANPAGES=OFF -DTRIVENS_LUPDATE_EXTRA="$extra" >/dev/null
cmake --build build/translations --target update_translations
