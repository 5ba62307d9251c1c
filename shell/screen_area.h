// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The area for windows on the screen the program will open on, asked of the windowing
// system itself before the application object exists, so that the start needs no
// application object of its own to learn it.
#pragma once

#include <QSize>

#include <optional>

namespace trivens {

// The area in the desktop's logical pixels, as Qt's primary screen will report it once
// the application object exists: on X11 the primary monitor within the window manager's
// work area, divided by the desktop's own scale (its Xft.dpi); on Wayland the logical
// size of the compositor's one output. Nothing where only Qt can tell: another platform,
// Qt's own DPI variables, an X server without RandR 1.5, a desktop whose settings disagree
// on its DPI, a compositor with several outputs or without xdg-output. `argv` is the
// command line Qt will read (-platform, -display).
std::optional<QSize> AvailableAreaFromWindowSystem(int argc, char** argv);

} // namespace trivens
