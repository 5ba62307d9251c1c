#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Makes assets/fonts/ComicRelief-{Regular,Bold}.ttf, the face the game draws for
"Comic Sans MS", from the npm package @fontsource/comic-relief.

The package holds the font cut into per-script WOFF subsets; the game needs Latin,
its extension and Cyrillic in one TrueType file per weight. Run by a developer once,
when the font is to be updated (needs npm and Debian's python3-fonttools); the build
only uses the committed result. The package's licence is copied beside the fonts.

    /usr/bin/python3 tools/fonts/make_comic_relief.py
"""

import pathlib
import shutil
import subprocess
import sys
import tarfile
import tempfile

from fontTools.merge import Merger
from fontTools.ttLib import TTFont

# Pinned, so that running this again gives the committed files; raise it to update.
PACKAGE = "@fontsource/comic-relief@5.3.0"
SUBSETS = ("latin", "latin-ext", "cyrillic")
WEIGHTS = {400: "Regular", 700: "Bold"}
OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "fonts"

# What the game writes must be there after the merge; a subset that went missing
# from the package would otherwise pass unnoticed.
MUST_HAVE = (
    [chr(c) for c in range(0x20, 0x7F)]
    + [chr(c) for c in range(0x0410, 0x0450)]
    + list("Ёё«»—–…№")
)


def fetch(workdir):
    subprocess.run(["npm", "pack", "--silent", PACKAGE], cwd=workdir, check=True,
                   stdout=subprocess.DEVNULL)
    tarball = next(workdir.glob("*.tgz"))
    with tarfile.open(tarball) as tar:
        tar.extractall(workdir)
    return workdir / "package"


def subset(package, script, weight):
    return str(package / "files" / f"comic-relief-{script}-{weight}-normal.woff")


def merge(package, weight, style):
    # The subsets repeat a few glyphs (space, digits, marks); for a character in more
    # than one, the merge keeps the first subset's glyph.
    merged = Merger().merge([subset(package, s, weight) for s in SUBSETS])
    merged.flavor = None
    # The same package makes the same files: keep the subsets' own date stamps.
    first = TTFont(subset(package, SUBSETS[0], weight))
    merged["head"].created = first["head"].created
    merged["head"].modified = first["head"].modified
    merged.recalcTimestamp = False
    cmap = merged.getBestCmap()
    missing = [c for c in MUST_HAVE if ord(c) not in cmap]
    if missing:
        sys.exit(f"{style}: no glyph for {''.join(missing)!r}")
    path = OUT / f"ComicRelief-{style}.ttf"
    merged.save(str(path))
    print(f"{path.relative_to(OUT.parents[1])}: {len(merged.getGlyphOrder())} glyphs, "
          f"{len(cmap)} characters")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        package = fetch(pathlib.Path(tmp))
        for weight, style in WEIGHTS.items():
            merge(package, weight, style)
        shutil.copyfile(package / "LICENSE", OUT / "LICENSE")


if __name__ == "__main__":
    main()
