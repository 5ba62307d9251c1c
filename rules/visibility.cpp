// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/visibility.h"

#include <algorithm>
#include <cstdint>

#include "rules/animation.h"
#include "rules/game.h"

namespace trivens {

namespace {

using ColumnMask = std::uint64_t; // bit y set: row y of the column
constexpr ColumnMask FULL_COLUMN = (ColumnMask(1) << BOARD_SIZE) - 1;

// Rows within r of a marked row of the same column.
ColumnMask SpreadAlongColumn(ColumnMask rows, int r) {
    ColumnMask seen = rows;
    for (int k = 1; k <= r && seen != FULL_COLUMN; ++k)
        seen |= (rows << k) | (rows >> k);
    return seen & FULL_COLUMN;
}

} // namespace

// A cell is seen when some cell of the player lies within the square of radius
// `sensor` around it. The square is separable: spread the player's cells along each
// column first, then gather the columns within r. Any sensor costs no more than the
// board, and the result is that of marking every square.
void UpdateVisibility(Game& game) {
    const Organism& player = game.organisms[PLAYER];
    // After a defeat the last view of the board stays as it was.
    if (!player.alive)
        return;
    const int r = int(std::min<std::int64_t>(player.sensor, BOARD_SIZE - 1));

    ColumnMask spread[BOARD_SIZE] = {};
    if (r >= 0) {
        for (int x = 0; x < BOARD_SIZE; ++x) {
            ColumnMask own = 0;
            for (int y = 0; y < BOARD_SIZE; ++y)
                if (game.board[x][y].owner == PLAYER)
                    own |= ColumnMask(1) << y;
            spread[x] = SpreadAlongColumn(own, r);
        }
    }
    for (int x = 0; x < BOARD_SIZE; ++x) {
        ColumnMask seen = 0;
        if (r >= 0)
            for (int from = std::max(0, x - r); from <= std::min(BOARD_SIZE - 1, x + r); ++from)
                seen |= spread[from];
        for (int y = 0; y < BOARD_SIZE; ++y)
            SetCellVisible(game, game.board[x][y], ((seen >> y) & 1) != 0);
    }
}

} // namespace trivens
