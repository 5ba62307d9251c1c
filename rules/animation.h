// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Frame counters of the animated things and the sheet rows of the cells' pictures.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/game_state.h"

namespace trivens {

constexpr int ANIM_STEP = 52;

// One step of each kind of animation; true when the frame changed.
bool StepCellAnim(TAnim& anim);
bool StepSelAnim(TAnim& anim);
bool StepHeartAnim(TAnim& anim);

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
void ListVisibleCells(std::vector<int>& visible);

// Steps the cells of `visible` (a list of ListVisibleCells, made after the last change
// of the board's revision) as one frame tick does; the cells whose frame changed are
// left in `changed`, in that order.
void StepBoardCells(const std::vector<int>& visible, std::vector<int>& changed);

// Image row of Im_m for a cell of this owner; its mask row lies 12 pixels below.
int CellSpriteRow(int owner);

// The two setters of what a cell shows apart from its frame: the six frames of its
// owner's picture (its animation is left alone), and whether it is in sight. Both move
// the board's revision, so whoever draws the board learns of every change.
void SetCellSprites(TCell& cell, int owner);
void SetCellVisible(TCell& cell, bool visible);

// Grows with every change of what the board shows apart from the frames. Whoever draws
// the board compares its cells with what it drew only after the revision moved.
std::uint64_t BoardRevision();

// The common step: true when the frame wrapped past lastFrame back to 0.
bool StepAnim(TAnim& anim, int lastFrame);

} // namespace trivens
