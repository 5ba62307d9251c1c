// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cells of the board: the free cell and the five organisms, six frames each, so
// that a board full of them shimmers as every cell runs through its frames.
#include "tools/assetgen/pictures.h"
#include "tools/assetgen/pixels.h"

#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

constexpr int CELL = 12;
constexpr double TAU = 2 * std::numbers::pi;

struct Organism {
    Rgb body;
    Rgb nucleus;
    int lobes;     // bumps on the outline
    double wobble; // how far the bumps reach, in pixels
    double pulse;  // how much the whole body swells and shrinks
    int spin;      // which way the bumps travel round the body
};

// In sheet order: rows 24, 48, 72, 96, 120.
const Organism ORGANISMS[] = {
    {{250, 140, 20}, {150, 50, 0}, 3, 0.6, 0.35, 1},   // organism 0, orange
    {{30, 125, 45}, {140, 205, 80}, 5, 0.7, 0.35, -1}, // organism 1, dark green
    {{50, 115, 245}, {235, 245, 255}, 4, 0.6, 0.4, 1}, // the player, blue
    {{150, 88, 38}, {75, 38, 12}, 4, 0.75, 0.3, -1},   // organism 2, brown
    {{240, 232, 150}, {185, 150, 55}, 2, 0.6, 0.5, 1}, // organism 3, pale yellow
};

// Body lit from the top left, a dark outline, a glint and a wandering nucleus.
void Shade(Frame& f, double cx, double cy, double radius, Rgb body, Rgb nucleus, double nx,
           double ny, double nucleusRadius) {
    const Rgb outline = Scale(body, 0.45);
    const Rgb light = Mix(body, {255, 255, 255}, 0.55);
    const int gx = int(std::floor(cx - 0.45 * radius));
    const int gy = int(std::floor(cy - 0.45 * radius));
    Frame shaded = f;
    for (int y = 0; y < f.h; ++y) {
        for (int x = 0; x < f.w; ++x) {
            if (!f.Opaque(x, y))
                continue;
            const double px = x + 0.5 - cx, py = y + 0.5 - cy;
            const double toward = -(px + py) / (std::sqrt(2.0) * radius); // -1..1, 1 = top left
            Rgb c = Scale(body, 0.9 + 0.25 * toward);
            if (std::hypot(x + 0.5 - nx, y + 0.5 - ny) < nucleusRadius)
                c = nucleus;
            if (x == gx && y == gy)
                c = light;
            if (f.Rim(x, y))
                c = outline;
            shaded.Set(x, y, c);
        }
    }
    f = shaded;
}

Frame FreeCell(int frame) {
    const double phase = TAU * frame / 6;
    const double rx = 4.9, ry = 3.7 + 0.3 * std::sin(phase);
    Frame f = ShapeFrame(CELL, CELL, [&](double x, double y) {
        const double u = (x - 6) / rx, v = (y - 6) / ry;
        return u * u + v * v < 1;
    });
    Shade(f, 6, 6, 5, {80, 195, 65}, {}, -9, -9, 0);
    // The red core swells a little and its glint runs round it.
    const double core = 1.6 + 0.35 * std::cos(phase);
    for (int y = 0; y < CELL; ++y)
        for (int x = 0; x < CELL; ++x)
            if (std::hypot(x + 0.5 - 6, y + 0.5 - 6) < core)
                f.Set(x, y, {205, 25, 25});
    const int gx = int(std::floor(6 + 1.1 * std::cos(phase)));
    const int gy = int(std::floor(6 + 1.1 * std::sin(phase)));
    if (f.At(gx, gy).r == 205)
        f.Set(gx, gy, {255, 110, 90});
    else
        f.Set(gx, gy, {150, 10, 10});
    return f;
}

Frame OrganismFrame(const Organism& o, int frame) {
    const double phase = TAU * frame / 6;
    const double cx = 6 + 0.25 * std::cos(phase), cy = 6 + 0.25 * std::sin(2 * phase);
    const double base = 4.7 + o.pulse * std::cos(phase);
    auto radius = [&](double angle) {
        return base + o.wobble * std::sin(o.lobes * angle + o.spin * phase);
    };
    Frame f = ShapeFrame(CELL, CELL, [&](double x, double y) {
        return std::hypot(x - cx, y - cy) < radius(std::atan2(y - cy, x - cx));
    });
    const double na = o.spin * phase + 1.0;
    Shade(f, cx, cy, base, o.body, o.nucleus, cx + 1.2 * std::cos(na), cy + 1.2 * std::sin(na),
          1.25);
    return f;
}

} // namespace

QImage CellSheet() {
    QImage sheet = NewSheet(6 * CELL, 12 * CELL);
    for (int i = 0; i < 6; ++i)
        PutMasked(sheet, FreeCell(i), i * CELL, 0, CELL);
    for (int row = 0; row < 5; ++row)
        for (int i = 0; i < 6; ++i)
            PutMasked(sheet, OrganismFrame(ORGANISMS[row], i), i * CELL, (row + 1) * 2 * CELL,
                      CELL);
    return sheet;
}

} // namespace assetgen
