// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A menu bar that shows when it has the keys. Alt pressed and let go alone, or a menu
// closed with Esc, leaves the bar holding the keyboard with one of its menus chosen:
// that menu's title is then drawn highlighted, as when it is open, so the player sees
// where the keys go. F10 opens the first menu, as on the desktop. Leaving the bar (Esc,
// Alt, a click elsewhere) hands the keys back to where they were.
#pragma once

class QMenuBar;

namespace trivens::platform {

void ShowMenuBarKeyboardFocus(QMenuBar* bar);

} // namespace trivens::platform
