// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/board_drawing.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "rules/animation.h"

namespace trivens {

TSprite SelFrames[3];
TSprite HeartFrames[4];
TAnim HeartAnim;

namespace {

constexpr QRgb SILVER = 0xffc0c0c0;
constexpr int HEART_PX = 32;
constexpr QRect BOARD_RECT(0, 0, BOARD_PX, BOARD_PX);

// Squares to compose, a row of the board to a word: bit x is column x.
using RowMask = std::uint64_t;
constexpr RowMask FULL_ROW = (RowMask(1) << BOARD_SIZE) - 1;

// What a square last showed of its cell.
struct ShownCell {
    bool visible = false;
    TSprite sprite;
};

// What the two pictures show, so that a tick knows what it must compose again.
struct Shown {
    bool wholeBoard = true;
    bool wholeHeart = true;
    std::uint64_t revision = 0;
    ShownCell cells[BOARD_SIZE][BOARD_SIZE];
    TAnim sel;
    TAnim heart;
    std::vector<int> visible; // the cells a step goes through, as of `revision`
    std::vector<int> stepped; // cells whose frame the last step changed
};

Shown& Record() {
    static Shown shown;
    return shown;
}

bool Differs(const ShownCell& shown, const TCell& cell) {
    const bool visible = cell.visible == 1;
    return shown.visible != visible || (visible && shown.sprite != cell.frames[cell.anim.frame]);
}

// Two states of an animation draw the same picture: the same frame at the same place.
bool SameLook(const TAnim& a, const TAnim& b) {
    return a.frame == b.frame && a.x == b.x && a.y == b.y;
}

QRect SelRect(const TAnim& sel) {
    const TSprite& frame = SelFrames[sel.frame];
    return QRect(sel.x, sel.y, frame.width, frame.height);
}

void MarkSquares(RowMask dirty[], const QRect& area) {
    const QRect r = area.intersected(BOARD_RECT);
    if (r.isEmpty())
        return;
    const int left = r.left() / CELL_PX, right = r.right() / CELL_PX;
    const RowMask columns = (FULL_ROW >> (BOARD_SIZE - 1 - right)) & ~((RowMask(1) << left) - 1);
    for (int y = r.top() / CELL_PX; y <= r.bottom() / CELL_PX; ++y)
        dirty[y] |= columns;
}

// The masked draw of the part of a sprite at (x, y) that lies within `clip`.
void DrawSpriteWithin(const TSprite& sprite, const SpriteSheets& sheets, platform::Canvas& target,
                      int x, int y, const QRect& clip) {
    const QRect r = QRect(x, y, sprite.width, sprite.height).intersected(clip);
    if (r.isEmpty())
        return;
    const QPoint skip = r.topLeft() - QPoint(x, y);
    target.drawMasked(r.topLeft(), sheets.sheet(sprite.source),
                      QPoint(sprite.imgX, sprite.imgY) + skip,
                      QPoint(sprite.maskX, sprite.maskY) + skip, r.size());
}

// A square stands for itself alone: black, its cell when visible, the selection's part
// over it. So any set of squares can be composed again without its neighbours.
void ComposeSquare(const SpriteSheets& sheets, platform::Canvas& board, ShownCell& shown, int x,
                   int y) {
    const QRect square(x * CELL_PX, y * CELL_PX, CELL_PX, CELL_PX);
    const TCell& cell = Board[x][y];
    shown.visible = cell.visible == 1;
    if (shown.visible)
        shown.sprite = cell.frames[cell.anim.frame];
    const TSprite& s = shown.sprite;
    const QImage& sheet = sheets.sheet(s.source);
    const QRect image(s.imgX, s.imgY, CELL_PX, CELL_PX);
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
    DrawSpriteWithin(SelFrames[SelAnim.frame], sheets, board, SelAnim.x, SelAnim.y, square);
}

// The marked squares as the fewest rectangles of QRegion's own banded form: rows with
// the same marks are one band, and the runs of a band are its rectangles.
QRegion SquaresRegion(const RowMask dirty[]) {
    QVarLengthArray<QRect, 64> rects;
    for (int y = 0; y < BOARD_SIZE;) {
        int end = y + 1;
        while (end < BOARD_SIZE && dirty[end] == dirty[y])
            ++end;
        for (RowMask row = dirty[y]; row != 0;) {
            const int first = __builtin_ctzll(row);
            const int length = __builtin_ctzll(~(row >> first));
            rects.append(
                QRect(first * CELL_PX, y * CELL_PX, length * CELL_PX, (end - y) * CELL_PX));
            row &= ~(((RowMask(1) << length) - 1) << first);
        }
        y = end;
    }
    QRegion region;
    if (!rects.isEmpty())
        region.setRects(rects.data(), int(rects.size()));
    return region;
}

} // namespace

void DrawSprite(const TSprite& sprite, const SpriteSheets& sheets, platform::Canvas& target, int x,
                int y) {
    target.drawMasked(QPoint(x, y), sheets.sheet(sprite.source), QPoint(sprite.imgX, sprite.imgY),
                      QPoint(sprite.maskX, sprite.maskY), QSize(sprite.width, sprite.height));
}

platform::Canvas& BoardBuffer() {
    static platform::Canvas board;
    return board;
}

platform::Canvas& HeartBuffer() {
    static platform::Canvas heart;
    return heart;
}

void PrepareBoardPictures() {
    platform::Canvas& board = BoardBuffer();
    board.setSize(BOARD_PX, BOARD_PX);
    board.setCopyMode(platform::CopyMode::Plain);
    board.setBrushColor(qRgb(0, 0, 0));
    platform::Canvas& heart = HeartBuffer();
    heart.setSize(HEART_PX, HEART_PX);
    heart.setCopyMode(platform::CopyMode::Plain);
    heart.setBrushColor(SILVER);
    for (int i = 0; i < 3; ++i)
        SelFrames[i] =
            TSprite{Sheet::Im_vyd, i * CELL_PX, 0, i * CELL_PX, CELL_PX, CELL_PX, CELL_PX};
    SelAnim.frame = SelAnim.elapsed = SelAnim.delay = 0;
    for (int i = 0; i < 4; ++i)
        HeartFrames[i] =
            TSprite{Sheet::Im_s, i * HEART_PX, 0, i * HEART_PX, HEART_PX, HEART_PX, HEART_PX};
    HeartAnim.frame = HeartAnim.elapsed = HeartAnim.delay = 0;
    Shown& shown = Record();
    shown.wholeBoard = shown.wholeHeart = true;
    shown.visible.reserve(BOARD_SIZE * BOARD_SIZE);
    shown.stepped.reserve(BOARD_SIZE * BOARD_SIZE);
}

QRegion TickBoard(const SpriteSheets& sheets) {
    Shown& shown = Record();
    RowMask dirty[BOARD_SIZE] = {};
    if (shown.wholeBoard) {
        std::fill(std::begin(dirty), std::end(dirty), FULL_ROW);
        shown.wholeBoard = false;
        shown.revision = BoardRevision();
        ListVisibleCells(shown.visible);
    } else {
        for (const int cell : shown.stepped)
            dirty[cell % BOARD_SIZE] |= RowMask(1) << (cell / BOARD_SIZE);
        // Owners and visibility change only through the rules, which count every change.
        if (shown.revision != BoardRevision()) {
            shown.revision = BoardRevision();
            ListVisibleCells(shown.visible);
            for (int x = 0; x < BOARD_SIZE; ++x)
                for (int y = 0; y < BOARD_SIZE; ++y)
                    if (Differs(shown.cells[x][y], Board[x][y]))
                        dirty[y] |= RowMask(1) << x;
        }
        if (!SameLook(shown.sel, SelAnim)) {
            MarkSquares(dirty, SelRect(shown.sel));
            MarkSquares(dirty, SelRect(SelAnim));
        }
    }
    shown.sel = SelAnim;

    platform::Canvas& board = BoardBuffer();
    for (int y = 0; y < BOARD_SIZE; ++y)
        for (RowMask row = dirty[y]; row != 0; row &= row - 1) {
            const int x = __builtin_ctzll(row);
            ComposeSquare(sheets, board, shown.cells[x][y], x, y);
        }
    const QRegion changed = SquaresRegion(dirty);

    StepBoardCells(shown.visible, shown.stepped);
    StepSelAnim(SelAnim);
    return changed;
}

bool TickHeart(const SpriteSheets& sheets) {
    Shown& shown = Record();
    const bool changed = shown.wholeHeart || !SameLook(shown.heart, HeartAnim);
    if (changed) {
        platform::Canvas& heart = HeartBuffer();
        heart.fillRect(QRect(0, 0, HEART_PX, HEART_PX));
        DrawSprite(HeartFrames[HeartAnim.frame], sheets, heart, HeartAnim.x, HeartAnim.y);
        shown.heart = HeartAnim;
        shown.wholeHeart = false;
    }
    StepHeartAnim(HeartAnim);
    return changed;
}

} // namespace trivens
