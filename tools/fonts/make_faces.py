#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Makes assets/fonts/TrivensComic-{Regular,Bold}.ttf, the faces the game draws for
"Comic Sans MS", from Comic Relief as the npm package @fontsource/comic-relief ships it.

The package holds the font cut into per-script WOFF subsets; the game needs Latin,
its extension and Cyrillic in one TrueType file per weight. Comic Relief's Cyrillic
is spaced unevenly (bold "ю" keeps the advance of an "о" and runs 726 units into the
next letter; regular "о" is wider than Latin "o"), so the merged faces get their
spacing mended, never their outlines:

- no character the game writes lets its ink run past its advance into the next letter,
  nor before its origin into the one before (the underscore alone, which the windows
  set in rows to draw a rule, keeps joining its neighbours);
- the Cyrillic letters drawn like Latin ones take the Latin letter's side bearings.

A changed font must not pass for the original, so the result is named Trivens Comic;
the package's licence (SIL OFL 1.1, no reserved font name) is copied beside it whole.
Run by a developer once, when the faces are to be updated (needs npm and Debian's
python3-fonttools); the build only uses the committed result, and running this again
writes the same bytes.

    /usr/bin/python3 tools/fonts/make_faces.py
"""

import pathlib
import shutil
import subprocess
import sys
import tarfile
import tempfile

from fontTools.merge import Merger
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._g_l_y_f import USE_MY_METRICS

# Pinned, so that running this again gives the committed files; raise it to update.
PACKAGE = "@fontsource/comic-relief@5.3.0"
SUBSETS = ("latin", "latin-ext", "cyrillic")
WEIGHTS = {400: "Regular", 700: "Bold"}
FAMILY = "Trivens Comic"
OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "fonts"

# What the game writes: it must be there after the merge (a subset that went missing
# from the package would otherwise pass unnoticed), and it is what gets mended.
SHOWN = (
    [chr(c) for c in range(0x20, 0x7F)]
    + [chr(c) for c in range(0x0410, 0x0450)]
    + list("Ёё«»—–…№")
)

# Cyrillic letters drawn like a Latin one, and that letter: in a word they must sit
# exactly as the Latin letter would.
LOOKALIKES = dict(zip("аеорсухАВЕКМНОРСТХ", "aeopcyxABEKMHOPCTX"))

# Set in rows, these draw one unbroken line.
JOINING = "_"

# Past this overhang (a twentieth of the em) an advance is plainly wrong rather than a
# letter reaching over its neighbour by design, as the bar of a "T" does.
BROKEN_OVERHANG = 1 / 20


def fetch(workdir):
    subprocess.run(["npm", "pack", "--silent", PACKAGE], cwd=workdir, check=True,
                   stdout=subprocess.DEVNULL)
    tarball = next(workdir.glob("*.tgz"))
    with tarfile.open(tarball) as tar:
        tar.extractall(workdir)
    return workdir / "package"


def subset(package, script, weight):
    return str(package / "files" / f"comic-relief-{script}-{weight}-normal.woff")


def ink(font, name):
    """The horizontal extent of what a glyph draws, or None for a blank one.

    Contours of a single point draw nothing; a few glyphs keep a stray one far
    outside their outline (regular "U" has one 587 units left of its origin)."""
    glyphs = font.getGlyphSet()
    recording = DecomposingRecordingPen(glyphs)
    glyphs[name].draw(recording)
    bounds = BoundsPen(None)
    contour = []
    for operator, points in recording.value:
        contour.append((operator, points))
        if operator in ("closePath", "endPath"):
            if sum(op in ("lineTo", "qCurveTo", "curveTo") for op, _ in contour):
                for op, pts in contour:
                    getattr(bounds, op)(*pts)
            contour = []
    if bounds.bounds is None:
        return None
    x_min, _, x_max, _ = bounds.bounds
    return round(x_min), round(x_max)


def shift(font, name, dx):
    """Moves a glyph sideways within its advance: its side bearings change, not its shape.

    The glyphs built of it (an accented letter of a base letter) take it back where
    they place it, so that they stay as they were."""
    glyf = font["glyf"]
    glyph = glyf[name]
    if glyph.isComposite():
        for component in glyph.components:
            component.x += dx
    else:
        coordinates, _, _ = glyph.getCoordinates(glyf)
        coordinates.translate((dx, 0))
        glyph.coordinates = coordinates
    for other in font.getGlyphOrder():
        if glyf[other].isComposite():
            for component in glyf[other].components:
                if component.glyphName == name:
                    component.x -= dx
    for other in font.getGlyphOrder():
        glyf[other].recalcBounds(glyf)
        if glyf[other].numberOfContours:
            advance, _ = font["hmtx"][other]
            font["hmtx"][other] = (advance, glyf[other].xMin)


def set_metrics(font, name, left, right):
    """Gives a glyph the side bearings `left` and `right` around its ink."""
    glyph = font["glyf"][name]
    x_min, x_max = ink(font, name)
    if left != x_min:
        shift(font, name, left - x_min)
    if glyph.isComposite():
        # A component that lends the composite its metrics would undo the mending.
        for component in glyph.components:
            component.flags &= ~USE_MY_METRICS
    glyph.recalcBounds(font["glyf"])
    font["hmtx"][name] = (left + (x_max - x_min) + right, glyph.xMin)


def bearings(font, name):
    advance, _ = font["hmtx"][name]
    x_min, x_max = ink(font, name)
    return x_min, advance - x_max


def mend(font):
    """Mends the spacing of what the game writes; returns what changed, for the log."""
    cmap = font.getBestCmap()
    em = font["head"].unitsPerEm
    before = {c: font["hmtx"][cmap[ord(c)]] for c in SHOWN}
    for c in SHOWN:
        name = cmap[ord(c)]
        if c in LOOKALIKES or c in JOINING or ink(font, name) is None:
            continue
        left, right = bearings(font, name)
        if right < -BROKEN_OVERHANG * em:
            # The advance belongs to another letter: give the right the room of the left.
            set_metrics(font, name, max(left, 0), max(left, 0))
        elif left < 0 or right < 0:
            set_metrics(font, name, max(left, 0), max(right, 0))
    # After the Latin letters, whose own overhangs are mended by now.
    for cyrillic, latin in LOOKALIKES.items():
        set_metrics(font, cmap[ord(cyrillic)], *bearings(font, cmap[ord(latin)]))
    font["OS/2"].recalcAvgCharWidth(font)
    return [f"{c} {before[c][0]}->{font['hmtx'][cmap[ord(c)]][0]}"
            for c in SHOWN if font["hmtx"][cmap[ord(c)]] != before[c]]


def rename(font, style):
    """Names the mended face so that it is never taken for Comic Relief itself."""
    postscript = FAMILY.replace(" ", "") + "-" + style
    names = font["name"]
    version = names.getDebugName(5).split(";")[0]
    for name_id, text in (
        (1, FAMILY),
        (2, style),
        (3, f"{version.removeprefix('Version ')};TRVN;{postscript}"),
        (4, f"{FAMILY} {style}"),
        (5, f"{version}; Comic Relief with mended spacing"),
        (6, postscript),
    ):
        names.removeNames(nameID=name_id)
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)
    return postscript


def make(package, weight, style):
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
    missing = [c for c in SHOWN if ord(c) not in cmap]
    if missing:
        sys.exit(f"{style}: no glyph for {''.join(missing)!r}")
    changed = mend(merged)
    path = OUT / f"{rename(merged, style)}.ttf"
    merged.save(str(path))
    print(f"{path.relative_to(OUT.parents[1])}: {len(merged.getGlyphOrder())} glyphs, "
          f"{len(cmap)} characters; advances mended: {', '.join(changed)}")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        package = fetch(pathlib.Path(tmp))
        for weight, style in WEIGHTS.items():
            make(package, weight, style)
        shutil.copyfile(package / "LICENSE", OUT / "LICENSE")


if __name__ == "__main__":
    main()
