// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The small sprites: the selection frame, the heart of the title panel and the spark
// of the menu background.
#include "tools/assetgen/pictures.h"
#include "tools/assetgen/pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace assetgen {
namespace {

// A light square the size of a cell that brightens and gains an inner glow over
// three frames.
Frame SelectionFrame(int frame) {
    const Rgb outer[] = {{140, 190, 230}, {200, 230, 255}, {255, 255, 255}};
    const Rgb inner[] = {{}, {80, 130, 190}, {150, 200, 240}};
    Frame f(12, 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const int ring = std::min({x, y, 11 - x, 11 - y});
            if (ring == 0)
                f.Set(x, y, outer[frame]);
            else if (ring == 1 && frame > 0)
                f.Set(x, y, inner[frame]);
        }
    }
    return f;
}

// The classic heart curve (u^2 + v^2 - 1)^3 < u^2 v^3, scaled per beat.
Frame HeartFrame(int frame) {
    const double scale[] = {10.4, 11.8, 12.9, 11.2};
    const double s = scale[frame];
    const double cx = 16, cy = 14.6;
    auto inside = [&](double x, double y) {
        const double u = (x - cx) / s, v = -(y - cy) / s * 1.12;
        const double q = u * u + v * v - 1;
        return q * q * q - u * u * v * v * v < 0;
    };
    Frame f = ShapeFrame(32, 32, inside);
    const Rgb red = frame == 2 ? Rgb{235, 30, 45} : Rgb{210, 22, 38};
    const Rgb rim{105, 0, 14};
    Frame shaded = f;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (!f.Opaque(x, y))
                continue;
            const double px = (x + 0.5 - cx) / s, py = (y + 0.5 - cy) / s;
            Rgb c = Scale(red, 1.05 - 0.3 * std::clamp(py + 0.2 * px, -0.6, 1.0));
            const double gx = px + 0.42, gy = py + 0.38;
            if (gx * gx / 0.04 + gy * gy / 0.012 < 1)
                c = {255, 190, 185};
            if (f.Rim(x, y))
                c = rim;
            shaded.Set(x, y, c);
        }
    }
    return shaded;
}

// A cyan twinkle: a dot that grows into a four-armed star with a white heart, then
// fades with short diagonal rays.
Frame SparkFrame(int frame) {
    struct Shape {
        int arm, diagonal;
        double glow;
    };
    const Shape shapes[] = {{0, 0, 0.55}, {1, 0, 0.7}, {2, 0, 0.85}, {3, 1, 1.0},
                            {3, 2, 1.0},  {2, 1, 0.8}, {1, 0, 0.6},  {0, 1, 0.45}};
    const Shape s = shapes[frame];
    const Rgb cyan{0, 235, 255};
    Frame f(7, 7);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 7; ++x) {
            const int dx = std::abs(x - 3), dy = std::abs(y - 3);
            const int d = std::max(dx, dy);
            const bool arm = (dx == 0 || dy == 0) && d <= s.arm;
            const bool diagonal = dx == dy && d >= 1 && d <= s.diagonal;
            if (d == 0)
                f.Set(x, y, Mix(cyan, {255, 255, 255}, s.glow - 0.3));
            else if (arm)
                f.Set(x, y, Scale(cyan, s.glow * (1.0 - 0.18 * (d - 1))));
            else if (diagonal)
                f.Set(x, y, Scale(cyan, s.glow * 0.6));
        }
    }
    return f;
}

} // namespace

QImage SelectionSheet() {
    QImage sheet = NewSheet(36, 24);
    for (int i = 0; i < 3; ++i)
        PutMasked(sheet, SelectionFrame(i), i * 12, 0, 12);
    return sheet;
}

QImage HeartSheet() {
    QImage sheet = NewSheet(128, 64);
    for (int i = 0; i < 4; ++i)
        PutMasked(sheet, HeartFrame(i), i * 32, 0, 32);
    return sheet;
}

QImage SparkSheet() {
    QImage sheet = NewSheet(56, 14);
    for (int i = 0; i < 8; ++i)
        PutMasked(sheet, SparkFrame(i), i * 7, 0, 7);
    return sheet;
}

} // namespace assetgen
