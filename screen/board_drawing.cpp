// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/board_drawing.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "platform/marked_cells.h"
#include "rules/animation.h"
#include "rules/game.h"
#include "screen/organism_marks.h"

namespace trivens {

namespace {

// Keeps the pictures of the board and the heart up to date by redrawing only what may have
// changed. MarkChangedSquares gathers squares in one bit mask per row, from the last step's list,
// the game's revision count and the selection's move; ComposeBoard draws them and returns their
// region. TickBoard and TickHeart compose first and step the animations afterwards, so the picture
// shows the state before the step, and what was stepped is drawn at the next compose.
constexpr QRgb SILVER = 0xffc0c0c0;
constexpr int HEART_PX = 32;
constexpr QRect BOARD_RECT(0, 0, BOARD_PX, BOARD_PX);

using RowMask = BoardPictures::RowMask;
// The lowest BOARD_SIZE bits, bit x for column x. RowMask needs more bits than BOARD_SIZE for the
// shift to be defined.
constexpr RowMask FULL_ROW = (RowMask(1) << BOARD_SIZE) - 1;

// Two states of an animation draw the same picture: the same frame at the same place.
bool SameLook(const Animation& a, const Animation& b) {
    // Timing is left out, since it can advance without changing the picture.
    return a.frame == b.frame && a.x == b.x && a.y == b.y;
}

QRect SelRect(const SpriteFrame& frame, const Animation& sel) {
    return QRect(sel.x, sel.y, frame.width, frame.height);
}

void MarkSquares(RowMask dirty[], const QRect& area) {
    const QRect r = area.intersected(BOARD_RECT);
    if (r.isEmpty())
        return;
    // QRect's right and bottom are the last pixels inside, so they divide straight into the last
    // square touched. With left 1 and right 2 the mask is 0b111 less 0b001, that is 0b110.
    const int left = r.left() / CELL_PX, right = r.right() / CELL_PX;
    // Bits left to right: those up to `right`, less those below `left`.
    const RowMask columns = (FULL_ROW >> (BOARD_SIZE - 1 - right)) & ~((RowMask(1) << left) - 1);
    for (int y = r.top() / CELL_PX; y <= r.bottom() / CELL_PX; ++y)
        dirty[y] |= columns;
}

// The masked draw of the part of a sprite at (x, y) that lies within `clip`.
void DrawSpriteWithin(const SpriteFrame& sprite, const SpriteSheets& sheets,
                      platform::Canvas& target, int x, int y, const QRect& clip) {
    const QRect r = QRect(x, y, sprite.width, sprite.height).intersected(clip);
    if (r.isEmpty())
        return;
    // What the clip cuts off at the left and top is skipped in image and mask alike, which keeps
    // the two aligned.
    const QPoint skip = r.topLeft() - QPoint(x, y);
    target.drawMasked(r.topLeft(), sheets.sheet(sprite.source),
                      QPoint(sprite.imgX, sprite.imgY) + skip,
                      QPoint(sprite.maskX, sprite.maskY) + skip, r.size());
}

} // namespace

void DrawSprite(const SpriteFrame& sprite, const SpriteSheets& sheets, platform::Canvas& target,
                int x, int y) {
    target.drawMasked(QPoint(x, y), sheets.sheet(sprite.source), QPoint(sprite.imgX, sprite.imgY),
                      QPoint(sprite.maskX, sprite.maskY), QSize(sprite.width, sprite.height));
}

// Two hidden squares look the same whatever sprite was last recorded, so sprites are compared only
// when visible.
bool BoardPictures::ShownCell::Shows(const Cell& cell) const {
    const bool nowVisible = cell.visible == 1;
    return visible == nowVisible && (!visible || sprite == cell.frames[cell.anim.frame]);
}

// Keeps a pointer to `game`, which must outlive this object.
BoardPictures::BoardPictures(Game& game) : game(&game) {
    board.setSize(BOARD_PX, BOARD_PX);
    board.setCopyMode(platform::CopyMode::Plain);
    board.setBrushColor(qRgb(0, 0, 0));
    heart.setSize(HEART_PX, HEART_PX);
    heart.setCopyMode(platform::CopyMode::Plain);
    heart.setBrushColor(SILVER);
    for (int i = 0; i < 3; ++i)
        SelFrames[i] =
            SpriteFrame{Sheet::Selection, i * CELL_PX, 0, i * CELL_PX, CELL_PX, CELL_PX, CELL_PX};
    for (int i = 0; i < 4; ++i)
        HeartFrames[i] =
            SpriteFrame{Sheet::Heart, i * HEART_PX, 0, i * HEART_PX, HEART_PX, HEART_PX, HEART_PX};
    HeartAnim.frame = HeartAnim.elapsed = HeartAnim.delay = 0;
    visible.reserve(BOARD_SIZE * BOARD_SIZE);
    stepped.reserve(BOARD_SIZE * BOARD_SIZE);
}

// A square stands for itself alone: black, its cell when visible, the selection's part
// over it. So any set of squares can be composed again without its neighbours.
void BoardPictures::ComposeSquare(const SpriteSheets& sheets, int x, int y) {
    ShownCell& shown = cells[x][y];
    const QRect square(x * CELL_PX, y * CELL_PX, CELL_PX, CELL_PX);
    const Cell& cell = game->board[x][y];
    shown.visible = cell.visible == 1;
    if (shown.visible)
        shown.sprite = cell.frames[cell.anim.frame];
    const SpriteFrame& s = shown.sprite;
    const QImage& sheet = sheets.sheet(s.source);
    const QRect image(s.imgX, s.imgY, CELL_PX, CELL_PX);
    // A plain copy is right only if the sprite covers the whole square and its image lies within
    // the sheet; otherwise part of the old picture could remain, so the other branch blackens the
    // square first.
    if (shown.visible && s.width >= CELL_PX && s.height >= CELL_PX &&
        sheet.rect().contains(image)) {
        // Over black the masked draw leaves the image's own pixels: a copy of them.
        board.setCopyMode(platform::CopyMode::Plain);
        board.copyRect(square.topLeft(), sheet, image.topLeft(), image.size());
    } else {
        board.fillRect(square);
        if (shown.visible)
            DrawSpriteWithin(s, sheets, board, square.x(), square.y(), square);
    }
    if (marks && shown.visible)
        StampMarkOnCell(board.image(), square.topLeft(), cell.owner);
    // Called for every square: where the selection does not reach, the clip is empty and nothing
    // is drawn. Coming last, it lies over the cell and its mark.
    DrawSpriteWithin(SelFrames[Cursor.frame.frame], sheets, board, Cursor.frame.x, Cursor.frame.y,
                     square);
}

// Adds to `dirty`, which the caller passes zeroed, and needs `sel` to hold the selection as last
// drawn.
void BoardPictures::MarkChangedSquares(RowMask dirty[]) {
    // Returns early, so it must itself bring the revision and the list of visible cells up to date
    // for the following ticks.
    if (wholeBoard) {
        std::fill(dirty, dirty + BOARD_SIZE, FULL_ROW);
        wholeBoard = false;
        revision = game->boardRevision;
        ListVisibleCells(*game, visible);
        return;
    }
    // An entry is x * BOARD_SIZE + y: on a board 36 wide, 75 is x 2, y 3, and sets bit 2 of
    // dirty[3].
    for (const int cell : stepped)
        dirty[cell % BOARD_SIZE] |= RowMask(1) << (cell / BOARD_SIZE);
    // Owners and visibility change only through the rules, which count every change.
    if (revision != game->boardRevision) {
        revision = game->boardRevision;
        ListVisibleCells(*game, visible);
        for (int x = 0; x < BOARD_SIZE; ++x)
            for (int y = 0; y < BOARD_SIZE; ++y)
                if (!cells[x][y].Shows(game->board[x][y]))
                    dirty[y] |= RowMask(1) << x;
    }
    // The old place is marked as well as the new, or the frame would stay behind where it was.
    if (!SameLook(sel, Cursor.frame)) {
        MarkSquares(dirty, SelRect(SelFrames[sel.frame], sel));
        MarkSquares(dirty, SelRect(SelFrames[Cursor.frame.frame], Cursor.frame));
    }
}

QRegion BoardPictures::ComposeBoard(const SpriteSheets& sheets) {
    RowMask dirty[BOARD_SIZE] = {};
    MarkChangedSquares(dirty);
    // Set only after the marking, which compares it with the new frame.
    sel = Cursor.frame;
    for (int y = 0; y < BOARD_SIZE; ++y)
        for (RowMask row = dirty[y]; row != 0; row &= row - 1) // the lowest mark off
            ComposeSquare(sheets, std::countr_zero(row), y);
    // What the last step changed is on the picture now.
    stepped.clear();
    return platform::MarkedRegion(dirty, BOARD_SIZE, CELL_PX);
}

QRegion BoardPictures::TickBoard(const SpriteSheets& sheets) {
    const QRegion changed = ComposeBoard(sheets);
    StepBoardCells(*game, visible, stepped);
    StepSelAnim(Cursor.frame);
    return changed;
}

// Marks touch squares that no other test would find changed, so a real switch redraws the whole
// board; repeating the same value costs nothing.
void BoardPictures::ShowMarks(bool on) {
    if (marks != on)
        wholeBoard = true;
    marks = on;
}

bool BoardPictures::ComposeHeart(const SpriteSheets& sheets) {
    const bool changed = wholeHeart || !SameLook(shownHeart, HeartAnim);
    if (changed) {
        // The masked draw leaves pixels untouched around the heart, so the former frame has to be
        // wiped first.
        heart.fillRect(QRect(0, 0, HEART_PX, HEART_PX));
        DrawSprite(HeartFrames[HeartAnim.frame], sheets, heart, HeartAnim.x, HeartAnim.y);
        shownHeart = HeartAnim;
        wholeHeart = false;
    }
    return changed;
}

bool BoardPictures::TickHeart(const SpriteSheets& sheets) {
    const bool changed = ComposeHeart(sheets);
    StepHeartAnim(HeartAnim);
    return changed;
}

} // namespace trivens
