// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The three mouse cursors: black and white arrows pointing up and to the left with
// their tip on pixel (0, 0), each with its own decoration.
#include "tools/assetgen/pictures.h"
#include "tools/assetgen/pixels.h"

#include <string_view>
#include <vector>

namespace assetgen {
namespace {

using Drawing = std::vector<std::string_view>;

const std::vector<PaletteEntry> INK = {{'X', qRgba(0, 0, 0, 255)},
                                       {'.', qRgba(255, 255, 255, 255)}};

// The drawings keep one row of pixels per line.
// clang-format off
// Below the common head: the foot of the arrow and its tail.
const Drawing ARROW = {
    "X.....XXXXX",
    "X..X..X",
    "X.X X..X",
    "XX  X..X",
    "X    X..X",
    "     X..X",
    "      XX",
};

// Below the common head: a wider arrow with an organism inside.
const Drawing BIG_ARROW = {
    "X...XXX...X",
    "X..X...X...X",
    "X.X..X..X...X",
    "X.X.....X....X",
    "X..X...X......X",
    "X...XXX........X",
    "X...............X",
    "X........XXXXXXXXX",
    "X...X...X",
    "X..XX...X",
    "X.X  X...X",
    "XX   X...X",
    "X     X...X",
    "      X...X",
    "       X...X",
    "       X...X",
    "        XXX",
};

const Drawing SPARKLE = {
    "   X   ", "   X   ", "  X.X  ", "XX...XX", "  X.X  ", "   X   ", "   X   ",
};

const Drawing SMALL_SPARKLE = {
    " X ",
    "X.X",
    " X ",
};

const Drawing ORGANISM = {
    " XXX ", "X...X", "X.X.X", "X...X", " XXX ",
};

const Drawing BIG_ORGANISM = {
    "  XXX  ", " X...XX", "X.....X", "X..XX.X", "X..XX.X", " X...X ", "  XXX  ",
};

// clang-format on

// The first ten rows of every arrow: two edges from the tip, white between them.
void PaintArrowHead(QImage& image) {
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x <= y; ++x)
            image.setPixel(x, y,
                           x == 0 || x == y ? qRgba(0, 0, 0, 255) : qRgba(255, 255, 255, 255));
    }
}

} // namespace

QImage Cursor(const QString& name) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(qRgba(0, 0, 0, 0));
    PaintArrowHead(image);
    if (name == "CURSTRV") {
        PaintAscii(image, 0, 10, BIG_ARROW, INK);
        return image;
    }
    PaintAscii(image, 0, 10, ARROW, INK);
    if (name == "CURS") {
        PaintAscii(image, 12, 1, SPARKLE, INK);
        PaintAscii(image, 20, 10, SMALL_SPARKLE, INK);
        PaintAscii(image, 12, 15, SMALL_SPARKLE, INK);
    } else if (name == "CURSPOLE") {
        PaintAscii(image, 13, 2, BIG_ORGANISM, INK);
        PaintAscii(image, 21, 10, ORGANISM, INK);
        PaintAscii(image, 12, 15, ORGANISM, INK);
    }
    return image;
}

} // namespace assetgen
