// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's windows stand in the centre of the screen whenever they are shown, and
// reach the screen also when the window manager starts at the same moment as the game.
#pragma once

class QWidget;

namespace trivens::platform {

// From now on `window` is centred on its screen's available area, frame included, each
// time it is shown. The frame counted is the window's own once the window manager has
// framed it, before that the frame of another window of ours; a window shown before any
// of ours had a frame is centred again as soon as its own frame is known.
void CentreWhenShown(QWidget* window);

} // namespace trivens::platform
