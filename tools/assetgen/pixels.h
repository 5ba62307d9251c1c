// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Small pixel-art toolkit of the asset generator: colours, masked sprite frames and
// the sheet layout in which every frame has its mask directly below it.
#pragma once

#include <QImage>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace assetgen {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// a + (b - a) * t, rounded, t clamped to [0, 1].
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Scale(Rgb c, double k);

// One sprite frame: a colour and an opaque flag per pixel.
struct Frame {
    Frame(int w, int h);
    int w, h;
    std::vector<Rgb> colour;
    std::vector<bool> opaque;

    bool In(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    bool Opaque(int x, int y) const { return In(x, y) && opaque[y * w + x]; }
    void Set(int x, int y, Rgb c);
    Rgb At(int x, int y) const { return colour[y * w + x]; }
    // Opaque pixels with a transparent pixel (or the frame's edge) beside them.
    bool Rim(int x, int y) const;
};

// Fills opaque pixels from a shape test at pixel centres: inside(x, y) -> bool.
Frame ShapeFrame(int w, int h, const std::function<bool(double, double)>& inside);

// Writes the frame at (x, y) of the image row and its mask maskOffset rows below:
// transparent pixels are black in the image and white in the mask, opaque ones
// carry their colour in the image and black in the mask.
void PutMasked(QImage& sheet, const Frame& frame, int x, int y, int maskOffset);

// A black RGB sheet whose mask rows still have to be written.
QImage NewSheet(int w, int h);

// 0..1 from integer coordinates and a seed, the same on every machine.
double Hash01(uint32_t x, uint32_t y, uint32_t seed);

// Paints an ASCII drawing: each character picks a colour from the palette, and
// characters missing from it stay transparent. Rows are written from (x0, y0).
struct PaletteEntry {
    char key;
    QRgb argb;
};
void PaintAscii(QImage& image, int x0, int y0, const std::vector<std::string_view>& rows,
                const std::vector<PaletteEntry>& palette);

} // namespace assetgen
