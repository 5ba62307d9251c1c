#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the clang-format that lays the tree out, one version on every machine whatever its
# distribution ships, with the arguments given: `bash scripts/clang_format.sh -i FILE`
# mends a file. The first run fetches it from the npm registry into build/tools/: the
# package "clang-format", whose archive carries LLVM's static build for Linux on x86-64.
# The archive is checked against its digest before it is unpacked, and the program
# against its own before every run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
version=15.0.0
archive_url=https://registry.npmjs.org/clang-format/-/clang-format-1.8.0.tgz
archive_sha512=a4af20cdfbb9e7f947cc8a50d608af21b59f9f77979d4ed27f1a88c158279f98c433a8f8649623a45a85b3889204f35e77344c99f8d88ee421bbae7b5805c75f
program_in_archive=package/bin/linux_x64/clang-format
program_sha256=050c600256e225eabe9608d28f492fe8673c6e7f5deac59c6da973223c764d6c
folder="$root/build/tools/clang-format-$version"
program="$folder/clang-format"

if [ "$(uname -sm)" != "Linux x86_64" ]; then
    echo "The pinned clang-format $version is built for Linux on x86-64 only." >&2
    exit 1
fi
if [ ! -f "$program" ]; then
    mkdir -p "$root/build/tools"
    work="$(mktemp -d "$root/build/tools/.clang-format.XXXXXX")"
    trap 'rm -rf "$work"' EXIT
    if ! curl -sSfL --retry 3 -o "$work/archive.tgz" "$archive_url"; then
        echo "Could not fetch clang-format $version from $archive_url" >&2
        exit 1
    fi
    if ! echo "$archive_sha512  $work/archive.tgz" | sha512sum --check --status; then
        echo "The archive fetched from $archive_url is not the one expected; nothing is unpacked." >&2
        exit 1
    fi
    tar -xzf "$work/archive.tgz" -C "$work" "$program_in_archive"
    mkdir -p "$work/clang-format-$version"
    mv "$work/$program_in_archive" "$work/clang-format-$version/clang-format"
    # Two runs at once: the first to finish puts its copy in place, the other's goes.
    mv -T "$work/clang-format-$version" "$folder" 2>/dev/null || true
    rm -rf "$work"
    trap - EXIT
fi
if ! echo "$program_sha256  $program" | sha256sum --check --status; then
    echo "$program is not the clang-format $version expected; remove $folder to fetch it again." >&2
    exit 1
fi
exec "$program" "$@"
