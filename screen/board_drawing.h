// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board and the heart, composed off screen at every frame tick from the cells'
// sprites, the selection frame and the heart's frames. A tick composes again only the
// squares whose look changed since the last one and says which they were.
#pragma once

#include <QRegion>

#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "rules/game_state.h"
#include "screen/board_cursor.h"
#include "screen/sprite_sheets.h"

namespace trivens {

struct Game;

// Draws one sprite frame with its mask at (x, y); parts off the target are clipped.
void DrawSprite(const SpriteFrame& sprite, const SpriteSheets& sheets, platform::Canvas& target,
                int x, int y);

// The screen's drawing state: the board and heart pictures composed off screen, the frames
// of the selection and of the heart, the heart's animation, and what the pictures show
// now, of one game and one board cursor. The game window owns one.
class BoardPictures {
public:
    // What the game window's creation prepares: the buffers get their size and brushes,
    // the selection and heart frames are cut, and both animations start at frame 0 (the
    // selection keeps its place). The first ticks compose both pictures whole.
    explicit BoardPictures(Game& game);

    // BoardBuffer() is brought up to what the board shows now (black, every visible cell
    // on its square, the selection over them); nothing steps. Returns the squares that
    // were composed again, empty when nothing changed.
    QRegion ComposeBoard(const SpriteSheets& sheets);
    // One frame tick of the board: ComposeBoard, then the visible cells and the selection
    // are stepped.
    QRegion TickBoard(const SpriteSheets& sheets);

    // The heart as it stands on silver in HeartBuffer(); true when its picture changed.
    bool ComposeHeart(const SpriteSheets& sheets);
    // One frame tick of the heart: ComposeHeart, then its step.
    bool TickHeart(const SpriteSheets& sheets);

    // While on, every organism's cell carries its mark over its colour; a turn composes
    // the whole board at the next tick.
    void ShowMarks(bool on);
    bool MarksShown() const { return marks; }

    const platform::Canvas& BoardBuffer() const { return board; }
    const platform::Canvas& HeartBuffer() const { return heart; }

    // Squares to compose, a row of the board to a word: bit x is column x.
    using RowMask = std::uint64_t;

    // Cut once here and never changed.
    SpriteFrame SelFrames[3];
    SpriteFrame HeartFrames[4];
    // Stepped by TickHeart alone; it always stands at (0, 0) of the heart buffer.
    Animation HeartAnim;
    // The selection, drawn over the board and stepped by TickBoard.
    BoardCursor Cursor;

private:
    // What a square last showed of its cell.
    struct ShownCell {
        bool visible = false;
        SpriteFrame sprite;
        // True while the square still shows what `cell` looks like now.
        bool Shows(const Cell& cell) const;
    };

    // Marks the squares whose look changed since the last tick, every square at first.
    void MarkChangedSquares(RowMask dirty[]);
    void ComposeSquare(const SpriteSheets& sheets, int x, int y);

    Game* game;
    platform::Canvas board;
    platform::Canvas heart;
    // What the two pictures show, so that a tick knows what it must compose again.
    bool wholeBoard = true;
    bool wholeHeart = true;
    bool marks = false;
    std::uint64_t revision = 0;
    ShownCell cells[BOARD_SIZE][BOARD_SIZE];
    Animation sel;
    Animation shownHeart;
    std::vector<int> visible; // the cells a step goes through, as of `revision`
    std::vector<int> stepped; // cells whose frame the last step changed
};

} // namespace trivens
