// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/board_cursor.h"

#include <algorithm>

#include "rules/game.h"

namespace trivens {

// Moves the board's selection and converts between cells and pixels. Select does what Hover does
// and then moves the keys' cell too; both take the cell as given, while CellAtPixel and Stepped
// clamp to the board.
void BoardCursor::Select(CellPos to) {
    Hover(to);
    keyCell = to;
}

void BoardCursor::Hover(CellPos to) {
    cell = to;
    frame.x = CellPixel(to.x);
    frame.y = CellPixel(to.y);
}

CellPos CellAtPixel(int X, int Y) {
    // Clamped before dividing: BOARD_PX becomes the last pixel, and so the last cell.
    return {std::clamp(X, 0, BOARD_PX - 1) / CELL_PX, std::clamp(Y, 0, BOARD_PX - 1) / CELL_PX};
}

int CellPixel(int index) {
    return index * CELL_PX;
}

CellPos Stepped(CellPos from, int dx, int dy) {
    return {std::clamp(from.x + dx, 0, BOARD_SIZE - 1), std::clamp(from.y + dy, 0, BOARD_SIZE - 1)};
}

std::optional<CellPos> NearestOwnCell(const Game& game, CellPos from) {
    std::optional<CellPos> best;
    int bestDistance = 0;
    for (int y = 0; y < BOARD_SIZE; ++y)
        for (int x = 0; x < BOARD_SIZE; ++x) {
            if (game.board[x][y].owner != PLAYER)
                continue;
            const int distance = (x - from.x) * (x - from.x) + (y - from.y) * (y - from.y);
            // Strictly less, so the first of equals stays. Squared distances order as real ones
            // do.
            if (!best || distance < bestDistance) {
                best = CellPos{x, y};
                bestDistance = distance;
            }
        }
    return best;
}

} // namespace trivens
