// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The selection of the board: the selected cell with its frame, moved by the mouse and by
// the arrow keys alike (whichever moved it last wins), and the cell that the keys walk,
// which a mere move of the mouse leaves where it was. No Qt here.
#pragma once

#include <optional>

#include "rules/game_state.h"
#include "rules/random.h" // CellPos

namespace trivens {

struct Game;

struct BoardCursor {
    // The selected cell, under the mouse or reached by the keys.
    CellPos cell{0, 0};
    // The selection frame over it, stepped by the board's tick.
    Animation frame;
    // Where the keys last left the selection, or a click or a new start put it: the cell
    // that the arrows step from and that has the keyboard's (and a screen reader's) focus.
    CellPos keyCell{0, 0};

    // Selects `to`, for the keys too, and puts the selection frame on it at the next tick.
    void Select(CellPos to);
    // The mouse over `to`: the frame follows it, the keys' cell stays.
    void Hover(CellPos to);
};

// The cell under a pixel of the board; a pixel outside it counts as the nearest edge cell
// (the mouse reports such pixels while a button is held and the pointer is dragged out).
CellPos CellAtPixel(int X, int Y);

// The top left pixel of a cell, where a click acts on it.
int CellPixel(int index);

// One step from `from`, stopping at the edges of the board.
CellPos Stepped(CellPos from, int dx, int dy);

// The player's cell nearest to `from` (straight-line distance; of equals, the first by
// row, then by column), or nothing when the player holds no cell.
std::optional<CellPos> NearestOwnCell(const Game& game, CellPos from);

} // namespace trivens
