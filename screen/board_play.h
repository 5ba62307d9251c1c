// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's hand on the board: the mouse over it and its clicks, turned from pixels
// into cells, and the keys beyond the menus' (the arrows, Home, Enter and Space), which
// move the same selection or, in mutation mode, the frame over the priced captions.
#pragma once

#include <Qt>

#include "rules/random.h" // CellPos

namespace trivens {

class GameWindow;

class BoardPlay {
public:
    // Follows the mouse over the window's board.
    explicit BoardPlay(GameWindow& window);

    // The mouse over the board: the selection frame, the hint of the cell, an opponent's
    // values. The keys' cell, and with it a screen reader's focus, stays where it was.
    void hoverBoard(int X, int Y);
    // A click on the board: the keys' cell goes there, then the click captures it.
    void clickBoard(int X, int Y);
    // True when the key was one of the board's.
    bool handleBoardKey(int key, Qt::KeyboardModifiers shift);

private:
    // The keys move the selection as the mouse does, hints and panel included, and the
    // focus with it.
    void moveCursorTo(CellPos cell);
    // The hint of the selected cell, and an opponent's values there.
    void describeSelection();

    GameWindow& window;
};

} // namespace trivens
