// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/assetgen/pixels.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Supplies colour arithmetic, a small canvas and the routines that transfer drawings to a QImage.
// A sprite starts in ShapeFrame, which marks the pixels inside a shape in black; once coloured
// through Set, it goes with its mask into a sheet by PutMasked. PaintAscii instead paints
// character drawings straight onto an image.
Rgb Mix(Rgb a, Rgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto lerp = [t](int p, int q) { return int(std::lround(p + (q - p) * t)); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b)};
}

Rgb Scale(Rgb c, double k) {
    // Factors above 1 brighten, so the clamp matters: 250 * 1.2 gives 300 and is held at 255.
    auto s = [k](int v) { return std::clamp(int(std::lround(v * k)), 0, 255); };
    return {s(c.r), s(c.g), s(c.b)};
}

Frame::Frame(int w, int h) : w(w), h(h), colour(w * h), opaque(w * h, false) {}

void Frame::Set(int x, int y, Rgb c) {
    if (!In(x, y))
        return;
    colour[y * w + x] = c;
    opaque[y * w + x] = true;
}

bool Frame::Rim(int x, int y) const {
    return Opaque(x, y) &&
           (!Opaque(x - 1, y) || !Opaque(x + 1, y) || !Opaque(x, y - 1) || !Opaque(x, y + 1));
}

Frame ShapeFrame(int w, int h, const std::function<bool(double, double)>& inside) {
    Frame f(w, h);
    // A pixel belongs to the shape when its centre does, hence the 0.5.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (inside(x + 0.5, y + 0.5))
                f.Set(x, y, {});
    return f;
}

// The mask lies maskOffset rows below the picture, black where painted and white elsewhere. An
// offset smaller than the frame's height would make the two overwrite each other.
void PutMasked(QImage& sheet, const Frame& frame, int x, int y, int maskOffset) {
    for (int j = 0; j < frame.h; ++j) {
        for (int i = 0; i < frame.w; ++i) {
            const bool on = frame.Opaque(i, j);
            const Rgb c = on ? frame.At(i, j) : Rgb{};
            sheet.setPixel(x + i, y + j, qRgb(c.r, c.g, c.b));
            sheet.setPixel(x + i, y + j + maskOffset, on ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
}

QImage NewSheet(int w, int h) {
    QImage sheet(w, h, QImage::Format_RGB32);
    sheet.fill(qRgb(0, 0, 0));
    return sheet;
}

double Hash01(uint32_t x, uint32_t y, uint32_t seed) {
    // Unsigned arithmetic wraps, so equal inputs give equal noise on every run.
    uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    // The low 24 bits give a value from 0 to 1, both included.
    return (h & 0xffffff) / double(0xffffff);
}

void PaintAscii(QImage& image, int x0, int y0, const std::vector<std::string_view>& rows,
                const std::vector<PaletteEntry>& palette) {
    for (int j = 0; j < int(rows.size()); ++j) {
        for (int i = 0; i < int(rows[j].size()); ++i) {
            // Characters without a palette entry leave the pixel as it was, and parts beyond the
            // image are cut off.
            for (const PaletteEntry& p : palette)
                if (p.key == rows[j][i] && image.valid(x0 + i, y0 + j))
                    image.setPixel(x0 + i, y0 + j, p.argb);
        }
    }
}

} // namespace assetgen
