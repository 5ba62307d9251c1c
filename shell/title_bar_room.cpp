// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/title_bar_room.h"

#include <QFont>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace trivens {

namespace {

// A window manager's title bar with its default theme on Debian, where its "Sans" is
// DejaVu Sans: the title font at 96 dpi, and what the bar takes besides the title.
// The room was measured on the name dialog: the narrowest client width at which the
// title stood whole, less the title's width in that font; the same room then also
// held for the English title to the pixel.
struct TitleBar {
    const char* manager;
    int fontPixels;
    bool bold;
    int room;
};

constexpr TitleBar TITLE_BARS[] = {
    // Clearlooks, "sans 8" bold; the window icon, iconify, maximize and close buttons.
    {"openbox", 11, true, 111},
    // "DejaVu Sans:size=12"; the window menu and restore buttons, close at the far end.
    {"icewm", 16, false, 74},
    // "Sans Bold 9"; the window menu, shade and close buttons.
    {"xfwm4", 12, true, 75},
};

} // namespace

int TitleNeedsDevicePixels(const QString& title) {
    int needed = 0;
    for (const TitleBar& bar : TITLE_BARS) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(bar.fontPixels);
        font.setBold(bar.bold);
        needed = std::max(needed, QFontMetrics(font).horizontalAdvance(title) + bar.room);
    }
    return needed;
}

int DialogWidthForTitle(int designed, const QString& title, double devicePixelRatio) {
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    return std::max(designed, int(std::ceil(TitleNeedsDevicePixels(title) / ratio)));
}

} // namespace trivens
