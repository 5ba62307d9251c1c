// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board and the heart, composed off screen at every frame tick from the cells'
// sprites, the selection frame and the heart's frames. A tick composes again only the
// squares whose look changed since the last one and says which they were.
#pragma once

#include <QRegion>

#include "platform/canvas.h"
#include "rules/game_state.h"
#include "screen/sprite_sheets.h"

namespace trivens {

// Draws one sprite frame with its mask at (x, y); parts off the target are clipped.
void DrawSprite(const TSprite& sprite, const SpriteSheets& sheets, platform::Canvas& target, int x,
                int y);

// The two off-screen pictures live for the whole run; the program start may create
// them before any window by calling these once.
platform::Canvas& BoardBuffer();
platform::Canvas& HeartBuffer();

// Frames of the selection and of the heart, cut from their sheets when the game window
// is created; the heart always stands at (0, 0) of its buffer.
extern TSprite SelFrames[3];
extern TSprite HeartFrames[4];
extern TAnim HeartAnim;

// Gives the buffers their size and brushes and cuts the selection and heart frames; the
// next ticks compose both pictures whole.
void PrepareBoardPictures();

// One frame tick of the board: BoardBuffer() is brought up to what the board shows now
// (black, every visible cell on its square, the selection over them), then the visible
// cells and the selection are stepped. Returns the squares that were composed again,
// empty when nothing changed.
QRegion TickBoard(const SpriteSheets& sheets);

// One frame tick of the heart on silver in HeartBuffer(); true when its picture changed.
bool TickHeart(const SpriteSheets& sheets);

} // namespace trivens
