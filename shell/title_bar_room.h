// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How wide a small dialog must be for its title to stand whole in the title bar of the
// common window managers, whose title fonts and buttons keep their size at any scale.
#pragma once

#include <QString>

namespace trivens {

// The client width, in device pixels, that `title` needs under the window manager of
// the three that needs the most: the text in its title font plus its buttons and margins.
int TitleNeedsDevicePixels(const QString& title);

// The width, in the game's pixels at `devicePixelRatio`, of a dialog designed `designed`
// wide: the design's, or as much wider as the title needs.
int DialogWidthForTitle(int designed, const QString& title, double devicePixelRatio);

} // namespace trivens
