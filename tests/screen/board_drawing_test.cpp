// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board and the heart composed tick by tick from a known state, compared pixel by
// pixel with the sprite sheets and with the whole board composed afresh at every tick.
#include <QTest>

#include <memory>

#include "platform/canvas.h"
#include "rules/animation.h"
#include "rules/game.h"
#include "rules/new_game.h"
#include "rules/visibility.h"
#include "screen/board_drawing.h"

using namespace trivens;

namespace {

constexpr QRgb BLACK = qRgb(0, 0, 0);

// What the masked draw must leave over `under` for one pixel of a sprite.
QRgb Masked(const QImage& sheet, const SpriteFrame& s, int i, int j, QRgb under) {
    return (under & sheet.pixel(s.maskX + i, s.maskY + j)) | sheet.pixel(s.imgX + i, s.imgY + j);
}

void PlaceCell(Game& game, int x, int y, int owner, int frame, bool visible) {
    Cell& c = game.board[x][y];
    c.owner = owner;
    c.visible = visible ? 1 : 0;
    c.anim = Animation{x * CELL_PX, y * CELL_PX, frame, 0, 1000};
    SetCellSprites(game, c, owner);
}

// The board as a whole, afresh from the state as it stands: black, every visible cell,
// the selection on top.
QImage WholeBoard(const Game& game, const SpriteSheets& sheets, const BoardPictures& pictures) {
    platform::Canvas board(BOARD_PX, BOARD_PX);
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y) {
            const Cell& c = game.board[x][y];
            if (c.visible == 1)
                DrawSprite(c.frames[c.anim.frame], sheets, board, x * CELL_PX, y * CELL_PX);
        }
    const Animation& selection = pictures.Cursor.frame;
    DrawSprite(pictures.SelFrames[selection.frame], sheets, board, selection.x, selection.y);
    return board.image();
}

// The squares whose pixels differ between two boards.
QRegion ChangedSquares(const QImage& before, const QImage& after) {
    QRegion changed;
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y) {
            const QRect square(x * CELL_PX, y * CELL_PX, CELL_PX, CELL_PX);
            if (before.copy(square) != after.copy(square))
                changed += square;
        }
    return changed;
}

// What the game does to the board between two ticks, so that the composition must follow
// more than the animation: captures, the sensor's reach, the selection, new games.
void BetweenTicks(Game& game, BoardCursor& cursor, int tick) {
    Organism& player = game.organisms[PLAYER];
    switch (tick) {
    case 0:
        cursor.Select(NewGame(game, "Тестус"));
        player.alive = 1;
        player.sensor = 4;
        UpdateVisibility(game);
        break;
    case 30: // a capture beside the start, then the view that follows it
        game.board[(cursor.cell.x + 1) % BOARD_SIZE][cursor.cell.y].owner = PLAYER;
        SetCellSprites(game, game.board[(cursor.cell.x + 1) % BOARD_SIZE][cursor.cell.y], PLAYER);
        UpdateVisibility(game);
        break;
    case 45: // an opponent takes a cell in sight, the view unchanged
        SetCellSprites(game, game.board[cursor.cell.x][(cursor.cell.y + 2) % BOARD_SIZE], 1);
        break;
    case 70: // a sensor raised
        player.sensor = 35;
        UpdateVisibility(game);
        break;
    case 130: // a new game: one cell in sight
        cursor.Select(NewGame(game, "Тестус"));
        break;
    case 160: // the view of a bigger sensor, then the whole board
        player.sensor = 6;
        UpdateVisibility(game);
        break;
    case 190:
        player.sensor = 35;
        UpdateVisibility(game);
        break;
    case 240: // the sensor lost: only the player's own cells
        player.sensor = 0;
        UpdateVisibility(game);
        break;
    default:
        break;
    }
    // The pointer wanders over the board, now and then between squares and over the edge.
    if (tick >= 20 && tick % 7 == 0) {
        cursor.frame.x = (tick * 37) % BOARD_PX;
        cursor.frame.y = (tick * 53) % BOARD_PX;
        if (tick % 3 != 0) {
            cursor.frame.x -= cursor.frame.x % CELL_PX;
            cursor.frame.y -= cursor.frame.y % CELL_PX;
        }
    }
}

} // namespace

class BoardDrawingTest : public QObject {
    Q_OBJECT
    SpriteSheets sheets;
    std::unique_ptr<Game> played;
    std::unique_ptr<BoardPictures> pictures;

    Game& game() { return *played; }

private slots:
    void initTestCase() {
        sheets = SpriteSheets::FromResources();
        QCOMPARE(sheets.cells.size(), QSize(72, 144));
        QCOMPARE(sheets.selection.size(), QSize(36, 24));
        QCOMPARE(sheets.heart.size(), QSize(128, 64));
    }

    void init() {
        played = std::make_unique<Game>();
        played->random.Seed(3);
        pictures = std::make_unique<BoardPictures>(*played);
    }

    void boardShowsVisibleCellsAndTheSelection() {
        PlaceCell(game(), 0, 0, PLAYER, 2, true);
        PlaceCell(game(), 35, 35, FREE, 5, true);
        PlaceCell(game(), 17, 4, 3, 1, true);
        PlaceCell(game(), 10, 3, 1, 4, false);
        pictures->Cursor.frame = Animation{0, 0, 1, 0, 0};
        const SpriteFrame player = game().board[0][0].frames[2];
        const SpriteFrame corner = game().board[35][35].frames[5];
        const SpriteFrame pale = game().board[17][4].frames[1];
        const SpriteFrame sel = pictures->SelFrames[1];

        QCOMPARE(pictures->TickBoard(sheets), QRegion(0, 0, BOARD_PX, BOARD_PX));
        const QImage& b = pictures->BoardBuffer().image();
        QCOMPARE(b.size(), QSize(432, 432));
        for (int j = 0; j < CELL_PX; ++j)
            for (int i = 0; i < CELL_PX; ++i) {
                const QRgb cell = Masked(sheets.cells, player, i, j, BLACK);
                QCOMPARE(b.pixel(i, j), Masked(sheets.selection, sel, i, j, cell));
                QCOMPARE(b.pixel(420 + i, 420 + j), Masked(sheets.cells, corner, i, j, BLACK));
                QCOMPARE(b.pixel(204 + i, 48 + j), Masked(sheets.cells, pale, i, j, BLACK));
                QCOMPARE(b.pixel(120 + i, 36 + j), BLACK);
            }
        // Something of each sprite is opaque, so the comparisons above saw real pixels.
        QVERIFY(b.pixel(6, 6) != BLACK && b.pixel(426, 426) != BLACK);

        QCOMPARE(game().board[0][0].anim.elapsed, ANIM_STEP);
        QCOMPARE(game().board[10][3].anim.elapsed, 0);
        QCOMPARE(pictures->Cursor.frame.frame, 2);
    }

    // A cell keeps its frame counter through a change of owner, and the square follows.
    void newOwnerContinuesFromTheSameFrame() {
        PlaceCell(game(), 3, 3, FREE, 4, true);
        pictures->TickBoard(sheets);
        SetCellSprites(game(), game().board[3][3], 0);
        const SpriteFrame orange = game().board[3][3].frames[4];
        QVERIFY(pictures->TickBoard(sheets).contains(QRect(36, 36, CELL_PX, CELL_PX)));
        for (int j = 0; j < CELL_PX; ++j)
            for (int i = 0; i < CELL_PX; ++i)
                QCOMPARE(pictures->BoardBuffer().image().pixel(36 + i, 36 + j),
                         Masked(sheets.cells, orange, i, j, BLACK));
    }

    // Nothing to do, nothing done: a tick in which no frame changes composes nothing.
    void quietTickComposesNothing() {
        PlaceCell(game(), 8, 9, 2, 3, true);
        pictures->Cursor.frame = Animation{96, 108, 1, 0, 1000};
        QVERIFY(!pictures->TickBoard(sheets).isEmpty());
        const QImage before = pictures->BoardBuffer().image().copy();
        QVERIFY(pictures->TickBoard(sheets).isEmpty());
        QCOMPARE(pictures->BoardBuffer().image(), before);
        // A hidden cell's frame does not count, nor does its change of owner show.
        PlaceCell(game(), 20, 20, 1, 0, false);
        game().board[20][20].anim.delay = 0;
        QVERIFY(pictures->TickBoard(sheets).isEmpty());
        QCOMPARE(game().board[20][20].anim.frame, 0);
    }

    // Every tick, from the same state, composing only the squares that changed gives the
    // picture of composing the whole board; the squares it names are exactly the ones
    // whose pixels changed, so a box that repaints only them shows the same picture.
    void changedSquaresGiveTheWholeBoardEveryTick() {
        QImage shown(BOARD_PX, BOARD_PX, QImage::Format_RGB32);
        shown.fill(BLACK);
        int quiet = 0, repainted = 0;
        for (int tick = 0; tick < 300; ++tick) {
            BetweenTicks(game(), pictures->Cursor, tick);
            const QImage whole = WholeBoard(game(), sheets, *pictures);
            const QRegion changed = pictures->TickBoard(sheets);
            QCOMPARE(pictures->BoardBuffer().image(), whole);
            // The first tick composes all of a new picture.
            QCOMPARE(changed,
                     tick == 0 ? QRegion(0, 0, BOARD_PX, BOARD_PX) : ChangedSquares(shown, whole));
            for (const QRect& r : changed)
                for (int y = r.top(); y <= r.bottom(); ++y)
                    std::copy_n(whole.constScanLine(y) + 4 * r.left(), 4 * r.width(),
                                shown.scanLine(y) + 4 * r.left());
            QCOMPARE(shown, whole);
            quiet += changed.isEmpty() ? 1 : 0;
            for (const QRect& r : changed)
                repainted += r.width() * r.height();
        }
        // The run had quiet ticks, and repainted a small share of what whole boards would.
        QVERIFY(quiet > 10);
        QVERIFY(repainted < 300 * BOARD_PX * BOARD_PX / 10);
    }

    void heartBeatsOnSilver() {
        pictures->HeartAnim.frame = 3;
        QVERIFY(pictures->TickHeart(sheets));
        const QImage& h = pictures->HeartBuffer().image();
        QCOMPARE(h.size(), QSize(32, 32));
        for (int j = 0; j < 32; ++j)
            for (int i = 0; i < 32; ++i)
                QCOMPARE(h.pixel(i, j),
                         Masked(sheets.heart, pictures->HeartFrames[3], i, j, qRgb(192, 192, 192)));
        QCOMPARE(h.pixel(0, 0), qRgb(192, 192, 192));
        QCOMPARE(pictures->HeartAnim.frame, 0);
        // From now on the heart holds each frame for two ticks and is drawn only anew.
        for (int tick = 1; tick <= 8; ++tick) {
            const int frame = pictures->HeartAnim.frame;
            const QImage before = h.copy();
            QCOMPARE(pictures->TickHeart(sheets), tick % 2 == 1);
            for (int j = 0; j < 32; ++j)
                for (int i = 0; i < 32; ++i)
                    QCOMPARE(h.pixel(i, j), Masked(sheets.heart, pictures->HeartFrames[frame], i, j,
                                                   qRgb(192, 192, 192)));
            if (tick % 2 == 0)
                QCOMPARE(h, before);
        }
    }
};

QTEST_MAIN(BoardDrawingTest)
#include "board_drawing_test.moc"
