#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a C++ file that git tracks differs from what the pinned clang-format
# (scripts/clang_format.sh) makes of it with the tree's .clang-format, and names the
# lines. `bash scripts/clang_format.sh -i FILE` mends a file.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
if [ ${#files[@]} -eq 0 ]; then
    echo "No C++ files found: is this a git checkout?" >&2
    exit 1
fi
bash scripts/clang_format.sh --dry-run --Werror "${files[@]}"
