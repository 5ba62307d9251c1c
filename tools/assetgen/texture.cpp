// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu background: a mottled dusty pink. Every layer of noise repeats after
// exactly 100 pixels, so the tile meets itself seamlessly on all four sides.
#include "tools/assetgen/pictures.h"
#include "tools/assetgen/pixels.h"

#include <cmath>

namespace assetgen {
namespace {

constexpr int SIZE = 100;

// Smooth value noise on a lattice of the given pitch; the lattice wraps at SIZE.
double WrappedNoise(double x, double y, int pitch, uint32_t seed) {
    const int cells = SIZE / pitch;
    const double fx = x / pitch, fy = y / pitch;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double tx = smooth(fx - ix), ty = smooth(fy - iy);
    auto at = [&](int i, int j) {
        return Hash01(uint32_t((i % cells + cells) % cells), uint32_t((j % cells + cells) % cells),
                      seed);
    };
    const double top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
    const double bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

} // namespace

QImage MenuTexture() {
    QImage image(SIZE, SIZE, QImage::Format_RGB32);
    const Rgb shadow{160, 112, 124}, base{200, 152, 160}, light{228, 190, 192};
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const double blotches = 0.5 * WrappedNoise(x, y, 25, 11) +
                                    0.3 * WrappedNoise(x, y, 10, 12) +
                                    0.2 * WrappedNoise(x, y, 5, 13);
            const double grain = Hash01(x, y, 14) - 0.5;
            const double t = blotches - 0.5 + 0.12 * grain;
            const Rgb c = t < 0 ? Mix(base, shadow, -t * 2.2) : Mix(base, light, t * 2.2);
            image.setPixel(x, y, qRgb(c.r, c.g, c.b));
        }
    }
    return image;
}

} // namespace assetgen
