#!/bin/bash
# SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Keeps docs/glossary.md true to the tree: every name of its second column (the design's
# name itself where that column says "same") must still occur as a word in a source file,
# and every file or folder of its second and third columns must exist. A rename that
# forgets the glossary fails here.
set -euo pipefail

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
glossary=$root/docs/glossary.md
cd "$root"

words=$(mktemp)
trap 'rm -f "$words"' EXIT
# The words of the sources, forms and scripts; documents, translations (which may lag
# behind a rename) and build output left out.
grep -rIhoE --exclude-dir=.git --exclude-dir=build --exclude-dir=translations \
    --exclude-dir=LICENSES --exclude='*.md' \
    '[A-Za-z_][A-Za-z0-9_]*' . | sort -u >"$words"

# One line per thing to check: "token<TAB>line number".
awk -F'|' '
    function emit(cell, n,    rest, tok) {
        rest = cell
        while (match(rest, /`[^`]*`/)) {
            tok = substr(rest, RSTART + 1, RLENGTH - 2)
            printf "%s\t%d\n", tok, n
            rest = substr(rest, RSTART + RLENGTH)
        }
    }
    /^\| `/ && NF >= 5 {
        code = $3
        if (code ~ /^ *same/)
            emit($2, NR)
        emit(code, NR)
        emit($4, NR)
    }' "$glossary" | {
    failed=0
    checked=0
    while IFS=$'\t' read -r token line; do
        checked=$((checked + 1))
        if [[ $token == */* || $token =~ \.(h|cpp|ui|png|wav|sh)$ ]]; then
            [[ -e $token ]] && continue
            echo "docs/glossary.md:$line: no file $token"
            failed=1
            continue
        fi
        if [[ ! $token =~ ^[A-Za-z_][A-Za-z0-9_]*((::|\.)[A-Za-z_][A-Za-z0-9_]*)*$ ]]; then
            echo "docs/glossary.md:$line: not a name or a file: $token"
            failed=1
            continue
        fi
        for part in ${token//::/ }; do
            for word in ${part//./ }; do
                grep -qxF -- "$word" "$words" && continue
                echo "docs/glossary.md:$line: $word (of $token) is nowhere in the tree"
                failed=1
            done
        done
    done
    [[ $checked -gt 0 ]] || { echo "docs/glossary.md: no table rows found"; exit 1; }
    exit $failed
}
