// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Frame counters of the animated things and the sheet rows of the cells' pictures.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/game_state.h"
#include "rules/random.h"

namespace trivens {

constexpr int ANIM_STEP = 52;

struct Game;

// One step of each kind of animation; true when the frame changed. A cell's next pace
// is drawn.
bool StepCellAnim(RandomDraws& random, Animation& anim);
bool StepSelAnim(Animation& anim);
bool StepHeartAnim(Animation& anim);

// A cell of the board as one number, column by column, each from the top, and back.
constexpr int CellIndex(int x, int y) {
    return x * BOARD_SIZE + y;
}
constexpr int CellColumn(int index) {
    return index / BOARD_SIZE;
}
constexpr int CellRow(int index) {
    return index % BOARD_SIZE;
}

// The visible cells of the board by CellIndex, in board order.
void ListVisibleCells(const Game& game, std::vector<int>& visible);

// Steps the cells of `visible` (a list of ListVisibleCells, made after the last change
// of the board's revision) as one frame tick does; the cells whose frame changed are
// left in `changed`, in that order.
void StepBoardCells(Game& game, const std::vector<int>& visible, std::vector<int>& changed);

// Image row of Sheet::Cells for a cell of this owner; its mask row lies 12 pixels below.
int CellSpriteRow(int owner);

// The two setters of what a cell shows apart from its frame: the six frames of its
// owner's picture (its animation is left alone), and whether it is in sight. Both move
// the game's board revision, so whoever draws the board learns of every change.
void SetCellSprites(Game& game, Cell& cell, int owner);
void SetCellVisible(Game& game, Cell& cell, bool visible);

// The common step: true when the frame wrapped past lastFrame back to 0.
bool StepAnim(Animation& anim, int lastFrame);

} // namespace trivens
