// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The five images of the game window's menu and the application icon, a blue
// organism like the player's own cells, drawn once as SVG and once as pixels from the
// same shapes.
#include "tools/assetgen/pictures.h"
#include "tools/assetgen/pixels.h"

#include <QMap>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

namespace assetgen {
namespace {

using Drawing = std::vector<std::string_view>;

// A character without an entry here, such as the space, paints nothing and leaves the pixel
// transparent. Case matters: Y, G and N are the light shades, y, g and n the dark ones.
const std::vector<PaletteEntry> MENU_INK = {
    {'K', qRgba(30, 30, 40, 255)},   {'W', qRgba(255, 255, 255, 255)},
    {'Y', qRgba(245, 205, 85, 255)}, {'y', qRgba(200, 150, 40, 255)},
    {'B', qRgba(50, 100, 220, 255)}, {'G', qRgba(185, 185, 195, 255)},
    {'g', qRgba(95, 95, 110, 255)},  {'R', qRgba(215, 40, 40, 255)},
    {'N', qRgba(160, 100, 45, 255)}, {'n', qRgba(105, 60, 25, 255)},
    {'O', qRgba(45, 165, 65, 255)},
};

// clang-format off
const QMap<QString, Drawing> MENU_IMAGES = {
    // An open folder with a green arrow rising out of it.
    {"load", {
        "                ",
        "          O     ",
        "         OOO    ",
        "        OOOOO   ",
        " KKKK     O     ",
        "KyyyyK    O     ",
        "KyyyyyKKKKOKKK  ",
        "KyyyyyyyyyyyyK  ",
        "KyyKKKKKKKKKKKKK",
        "KyKYYYYYYYYYYYYK",
        "KyKYYYYYYYYYYYK ",
        "KKYYYYYYYYYYYYK ",
        "KKYYYYYYYYYYYK  ",
        "KYYYYYYYYYYYYK  ",
        "KKKKKKKKKKKKKK  ",
        "                ",
    }},
    // A blue diskette with its metal shutter and a white label.
    {"save", {
        "                ",
        " KKKKKKKKKKKKKK ",
        " KBBGGGGGGGGBBK ",
        " KBBGGGGGgGGBBK ",
        " KBBGGGGGgGGBBK ",
        " KBBGGGGGGGGBBK ",
        " KBBBBBBBBBBBBK ",
        " KBBBBBBBBBBBBK ",
        " KBWWWWWWWWWWBK ",
        " KBWggggggggWBK ",
        " KBWWWWWWWWWWBK ",
        " KBWggggggggWBK ",
        " KBWWWWWWWWWWBK ",
        " KBWWWWWWWWWWBK ",
        " KKKKKKKKKKKKKK ",
        "                ",
    }},
    // A door with a red arrow leaving through it.
    {"exit", {
        "                ",
        " KKKKKKKKK      ",
        " KnnnnnnnK      ",
        " KnNNNNNnK      ",
        " KnNNNNNnK  R   ",
        " KnNNNNNnK  RR  ",
        " KnNNNNNnK  RRR ",
        " KnNNYRRRRRRRRRR",
        " KnNNYRRRRRRRRRR",
        " KnNNNNNnK  RRR ",
        " KnNNNNNnK  RR  ",
        " KnNNNNNnK  R   ",
        " KnNNNNNnK      ",
        " KnnnnnnnK      ",
        " KKKKKKKKK      ",
        "                ",
    }},
    // A white "i" on a blue disc.
    {"about", {
        "                ",
        "     KKKKKK     ",
        "   KKBBBBBBKK   ",
        "  KBBBBWWBBBBK  ",
        "  KBBBBWWBBBBK  ",
        " KBBBBBBBBBBBBK ",
        " KBBBBWWWBBBBBK ",
        " KBBBBBWWBBBBBK ",
        " KBBBBBWWBBBBBK ",
        " KBBBBBWWBBBBBK ",
        " KBBBBBWWBBBBBK ",
        "  KBBBWWWWBBBK  ",
        "  KBBBBBBBBBBK  ",
        "   KKBBBBBBKK   ",
        "     KKKKKK     ",
        "                ",
    }},
    // A white question mark on a green disc.
    {"help", {
        "                ",
        "     KKKKKK     ",
        "   KKOOOOOOKK   ",
        "  KOOOWWWWOOOK  ",
        "  KOOWWOOWWOOK  ",
        " KOOOOOOOWWOOOK ",
        " KOOOOOOWWOOOOK ",
        " KOOOOOWWOOOOOK ",
        " KOOOOOWWOOOOOK ",
        " KOOOOOOOOOOOOK ",
        " KOOOOOWWOOOOOK ",
        "  KOOOOWWOOOOK  ",
        "  KOOOOOOOOOOK  ",
        "   KKOOOOOOKK   ",
        "     KKKKKK     ",
        "                ",
    }},
};
// clang-format on

// The icon's organism in a unit square: a lumpy body, a nucleus and a glint.
constexpr double TAU = 2 * std::numbers::pi;
// Width of the line in the unit square, centred on the body's edge, so half of it lies inside and
// half outside.
constexpr double OUTLINE = 0.035;
struct Stop {
    double at;
    Rgb colour;
};
// Positions must rise strictly, because BodyGradient divides by the gap between neighbours. The
// SVG gets the same stops, which keeps the two icons alike.
const Stop BODY_STOPS[] = {{0, {150, 195, 255}}, {0.55, {55, 115, 240}}, {1, {25, 60, 170}}};
const Rgb OUTLINE_COLOUR{15, 30, 95};
const Rgb NUCLEUS_COLOUR{25, 55, 150};
// Fractions of the icon's side, with y growing downwards. IconPoint uses them as they are and
// AppIconSvg scales them through Num, so a change here moves both versions together.
constexpr double BODY_GRADIENT_X = 0.38, BODY_GRADIENT_Y = 0.34, BODY_GRADIENT_R = 0.55;
constexpr double NUCLEUS_X = 0.58, NUCLEUS_Y = 0.57, NUCLEUS_R = 0.11;
constexpr double GLINT_X = 0.35, GLINT_Y = 0.31, GLINT_RX = 0.085, GLINT_RY = 0.05;
constexpr double GLINT_OPACITY = 0.85;

// The whole-number factors 4 and 7 make the curve meet itself after a full turn, so the -pi..pi of
// atan2 and the 0..2 pi of the SVG loop give the same outline. The radius stays between 0.337 and
// 0.443; with half the outline added it reaches at most 0.4605, which keeps the body inside the
// square.
double BodyRadius(double angle) {
    return 0.39 + 0.035 * std::sin(4 * angle + 0.6) + 0.018 * std::sin(7 * angle + 2.0);
}

// Finds the first stop at or beyond t and mixes it with the one before. For t = 0.11 that is a
// fifth of the way from 0 to 0.55, which gives {131, 179, 252}. Past the last stop the colour
// stays the same, as an SVG gradient does by default.
Rgb BodyGradient(double t) {
    for (size_t i = 1; i < std::size(BODY_STOPS); ++i)
        if (t <= BODY_STOPS[i].at)
            return Mix(BODY_STOPS[i - 1].colour, BODY_STOPS[i].colour,
                       (t - BODY_STOPS[i - 1].at) / (BODY_STOPS[i].at - BODY_STOPS[i - 1].at));
    return BODY_STOPS[std::size(BODY_STOPS) - 1].colour;
}

// Colour and coverage of one point of the unit square.
bool IconPoint(double x, double y, Rgb* out) {
    const double dx = x - 0.5, dy = y - 0.5;
    // The edge is measured along the ray from the centre through the point, not at right angles to
    // the outline.
    const double r = BodyRadius(std::atan2(dy, dx)), d = std::hypot(dx, dy);
    // Outside the body *out is left untouched, so the caller may use it only after true.
    if (d > r + OUTLINE / 2)
        return false;
    if (d > r - OUTLINE / 2) {
        *out = OUTLINE_COLOUR;
        return true;
    }
    // From here on later shapes cover earlier ones, in the order of the SVG elements: body,
    // nucleus, glint.
    Rgb c = BodyGradient(std::hypot(x - BODY_GRADIENT_X, y - BODY_GRADIENT_Y) / BODY_GRADIENT_R);
    if (std::hypot(x - NUCLEUS_X, y - NUCLEUS_Y) < NUCLEUS_R)
        c = NUCLEUS_COLOUR;
    const double gx = (x - GLINT_X) / GLINT_RX, gy = (y - GLINT_Y) / GLINT_RY;
    if (gx * gx + gy * gy < 1)
        c = Mix(c, {255, 255, 255}, GLINT_OPACITY);
    *out = c;
    return true;
}

// Two digits per channel keep the leading zero: {15, 30, 95} becomes #0f1e5f.
QString Hex(Rgb c) {
    return QString::asprintf("#%02x%02x%02x", c.r, c.g, c.b);
}

// Scales a unit-square length to the 256-unit viewBox: 0.38 becomes 97.28. QString::number writes
// a decimal point in every locale, which SVG needs.
QString Num(double v) {
    return QString::number(v * 256, 'f', 2);
}

} // namespace

// A name missing from MENU_IMAGES yields an empty drawing, and so a fully transparent picture
// rather than an error.
QImage MenuImage(const QString& name) {
    QImage image(16, 16, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels and PaintAscii skips the blanks, so the picture has to
    // be cleared first.
    image.fill(qRgba(0, 0, 0, 0));
    PaintAscii(image, 0, 0, MENU_IMAGES.value(name), MENU_INK);
    return image;
}

// Every pixel averages 8 x 8 points, so the small sizes keep smooth edges.
QImage AppIcon(int size) {
    constexpr int SUB = 8;
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double r = 0, g = 0, b = 0;
            int covered = 0;
            for (int j = 0; j < SUB; ++j) {
                for (int i = 0; i < SUB; ++i) {
                    Rgb c;
                    // Samples sit in the middle of their subcells: at size 16 the first one is
                    // 0.0625 / 16 of the way across.
                    if (!IconPoint((x + (i + 0.5) / SUB) / size, (y + (j + 0.5) / SUB) / size, &c))
                        continue;
                    r += c.r, g += c.g, b += c.b;
                    ++covered;
                }
            }
            // Without this case the averages below would divide by zero.
            if (covered == 0) {
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
                continue;
            }
            // Colour is averaged over the covered points only and coverage goes into alpha, so
            // edges fade out without turning dark. With 16 of 64 points covered, alpha is 63.75,
            // rounded to 64.
            image.setPixel(x, y,
                           qRgba(int(std::lround(r / covered)), int(std::lround(g / covered)),
                                 int(std::lround(b / covered)),
                                 int(std::lround(255.0 * covered / (SUB * SUB)))));
        }
    }
    return image;
}

// Traces the body as a polygon with a corner every 2 degrees, close enough together to look like a
// curve.
QByteArray AppIconSvg() {
    QString outline;
    constexpr int POINTS = 180;
    for (int i = 0; i < POINTS; ++i) {
        const double a = TAU * i / POINTS, r = BodyRadius(a);
        outline +=
            QString("%1%2,%3 ")
                .arg(i == 0 ? "M" : "L", Num(0.5 + r * std::cos(a)), Num(0.5 + r * std::sin(a)));
    }
    // Closes the path from the last corner to the first, which is why the loop stops short of a
    // full turn.
    outline += "Z";
    QString stops;
    for (const Stop& s : BODY_STOPS)
        stops += QString("      <stop offset=\"%1\" stop-color=\"%2\"/>\n")
                     .arg(QString::number(s.at, 'f', 2), Hex(s.colour));
    // The first arg call fills the nine lowest markers, %1 to %9, and the second fills %10 to %16.
    // Arguments match markers by rank, so a new marker in the middle shifts all later ones and may
    // move an argument from one call to the other.
    const QString svg =
        QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                "viewBox=\"0 0 256 256\">\n"
                "  <defs>\n"
                "    <radialGradient id=\"body\" gradientUnits=\"userSpaceOnUse\" cx=\"%1\" "
                "cy=\"%2\" r=\"%3\">\n%4"
                "    </radialGradient>\n"
                "  </defs>\n"
                "  <path d=\"%5\" fill=\"url(#body)\" stroke=\"%6\" stroke-width=\"%7\"/>\n"
                "  <circle cx=\"%8\" cy=\"%9\" r=\"%10\" fill=\"%11\"/>\n"
                "  <ellipse cx=\"%12\" cy=\"%13\" rx=\"%14\" ry=\"%15\" fill=\"#ffffff\" "
                "fill-opacity=\"%16\"/>\n"
                "</svg>\n")
            .arg(Num(BODY_GRADIENT_X), Num(BODY_GRADIENT_Y), Num(BODY_GRADIENT_R), stops, outline,
                 Hex(OUTLINE_COLOUR), Num(OUTLINE), Num(NUCLEUS_X), Num(NUCLEUS_Y))
            .arg(Num(NUCLEUS_R), Hex(NUCLEUS_COLOUR), Num(GLINT_X), Num(GLINT_Y), Num(GLINT_RX),
                 Num(GLINT_RY), QString::number(GLINT_OPACITY, 'f', 2));
    return svg.toUtf8();
}

} // namespace assetgen
