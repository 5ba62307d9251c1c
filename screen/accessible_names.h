// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says of the controls of the game's four windows: a name where a
// control shows no text of its own, and a description for every one.
#pragma once

#include <QString>

#include "screen/board_cursor.h"

class QWidget;

namespace trivens {

struct Game;

// Gives the controls of `window` (the menu window, the game window, the name dialog or
// the about box, told apart by their object names) their names and descriptions, and
// lets the keyboard reach and work those that the mouse alone could.
void GiveAccessibleNames(QWidget* window);

// A cell as a screen reader says it: "клетка 12, 7: своя", columns and rows counted from
// 1 as a player counts them. A hidden cell tells nothing of its owner.
QString CellDescription(const Game& game, CellPos cell);

} // namespace trivens
