// The board and the heart, composed off screen at every frame tick from the cells'
// sprites, the selection frame and the heart's frames.
#pragma once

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

// Gives the buffers their size and brushes and cuts the selection and heart frames.
void PrepareBoardPictures();

// The black board, every visible cell with its frame stepped, then the selection.
void ComposeBoard(const SpriteSheets& sheets, platform::Canvas& board);
// The heart on silver, stepped.
void ComposeHeart(const SpriteSheets& sheets, platform::Canvas& heart);

} // namespace trivens
