// Frame counters of the animated things and the sheet rows of the cells' pictures.
#pragma once

#include "rules/game_state.h"

namespace trivens {

constexpr int ANIM_STEP = 52;

void StepCellAnim(TAnim& anim);
void StepSelAnim(TAnim& anim);
void StepHeartAnim(TAnim& anim);

// Image row of Im_m for a cell of this owner; its mask row lies 12 pixels below.
int CellSpriteRow(int owner);

// Gives the cell the six frames of its owner's picture; its animation is left alone.
void SetCellSprites(TCell& cell, int owner);

// The common step: true when the frame wrapped past lastFrame back to 0.
bool StepAnim(TAnim& anim, int lastFrame);

} // namespace trivens
