// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window's board and hearts as they reach the window's backing store, at the
// scale factor that the test runs under (QT_SCALE_FACTOR): every picture pixel an N x N
// block at a whole factor N, repaints of the changed squares alone that leave no seams
// at any factor, and no paint at all for a tick that changes nothing.
#include <QBackingStore>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

#include "platform/fonts.h"
#include "platform/pixel_art.h"
#include "rules/animation.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "rules/visibility.h"
#include "savegame/game_file_commands.h"
#include "screen/board_drawing.h"
#include "screen/game_window.h"
#include "tests/window_control.h"

using namespace trivens;

namespace {

QRgb Masked(const QImage& sheet, const SpriteFrame& s, int i, int j, QRgb under) {
    return (under & sheet.pixel(s.maskX + i, s.maskY + j)) | sheet.pixel(s.imgX + i, s.imgY + j);
}

} // namespace

class BoardPaintTest : public QObject {
    Q_OBJECT

    const SpriteSheets sheets = SpriteSheets::FromResources();
    std::unique_ptr<GameWindow> w;

    Game& game() { return w->game(); }
    BoardCursor& cursor() { return w->Pictures().Cursor; }

    QWidget* box(const char* name) { return testing::Control(*w, name); }

    // The window as it stands in its backing store, in screen pixels.
    QImage store() {
        QPaintDevice* device = w->backingStore()->paintDevice();
        if (!device || device->devType() != QInternal::Image)
            return QImage();
        return static_cast<const QImage*>(device)->copy();
    }

    // One tick of the game's timer and the paint that follows it.
    void tick() {
        w->stepFrames();
        QCoreApplication::processEvents();
    }

    // The whole board in sight, the selection wandering over it.
    void busyBoard() {
        game().organisms[PLAYER].alive = 1;
        game().organisms[PLAYER].sensor = 35;
        UpdateVisibility(game());
    }

    int factor() const { return int(w->devicePixelRatioF()); }
    bool wholeFactor() const {
        return w->devicePixelRatioF() == std::floor(w->devicePixelRatioF());
    }

    // The first screen pixel where a box does not show `picture` in the backing store, each
    // of its pixels as a block; empty when it shows it. At a whole factor.
    QString firstMismatch(const char* name, const QImage& picture) {
        const QImage s = store();
        const int n = factor();
        const QPoint o = origin(box(name));
        for (int y = 0; y < picture.height() * n; ++y)
            for (int x = 0; x < picture.width() * n; ++x)
                if (s.pixel(o.x() + x, o.y() + y) != picture.pixel(x / n, y / n))
                    return QStringLiteral("%1: %2, %3").arg(name).arg(x).arg(y);
        return QString();
    }

    // The screen pixels that lie wholly within a part of a widget, at any factor.
    QRect within(const QWidget* widget, const QRect& part) const {
        const qreal f = w->devicePixelRatioF();
        const QRectF r = QRectF(part.translated(widget->mapTo(w.get(), QPoint())));
        return QRect(
            QPoint(int(std::ceil(r.left() * f)), int(std::ceil(r.top() * f))),
            QPoint(int(std::floor(r.right() * f)) - 1, int(std::floor(r.bottom() * f)) - 1));
    }
    QRect within(const char* name) { return within(box(name), box(name)->rect()); }

    void fillInStore(const QRect& r, QRgb colour) {
        auto* image = static_cast<QImage*>(w->backingStore()->paintDevice());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                image->setPixel(x, y, colour);
    }
    int countInStore(const QRect& r, QRgb colour) {
        const QImage s = store();
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += s.pixel(x, y) == colour ? 1 : 0;
        return n;
    }

    // Where the box's first pixel lies in the backing store.
    QPoint origin(const QWidget* box) const { return box->mapTo(w.get(), QPoint(0, 0)) * factor(); }

private slots:
    void initTestCase() {
        QVERIFY(!sheets.cells.isNull());
        platform::InstallGameFonts();
    }

    void init() {
        w = std::make_unique<GameWindow>(sheets);
        game().random.Seed(11);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->startShowing();
        w->frameTimer().stop();
        tick();
        QVERIFY(!store().isNull());
    }

    void cleanup() { w.reset(); }

    void cellsAreWholeBlocksOfTheSheetsPixels() {
        if (!wholeFactor())
            QSKIP("only a whole factor maps a picture pixel to a block of screen pixels");
        busyBoard();
        Cell& cell = game().board[17][4];
        SetCellSprites(game(), cell, 3);
        cell.anim.frame = 1;
        const SpriteFrame pale = cell.frames[1];
        tick();
        const QImage s = store();
        const int n = factor();
        QCOMPARE(s.devicePixelRatio(), qreal(n));
        const QImage& board = w->Pictures().BoardBuffer().image();
        const QPoint o = origin(box("boardView"));
        for (int y = 0; y < BOARD_PX * n; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(s.constScanLine(o.y() + y)) + o.x();
            const auto* source = reinterpret_cast<const QRgb*>(board.constScanLine(y / n));
            for (int x = 0; x < BOARD_PX * n; ++x)
                if (line[x] != source[x / n])
                    QFAIL(qPrintable(QStringLiteral("screen pixel %1, %2").arg(x).arg(y)));
        }
        for (int j = 0; j < CELL_PX * n; ++j)
            for (int i = 0; i < CELL_PX * n; ++i)
                QCOMPARE(s.pixel(o.x() + 204 * n + i, o.y() + 48 * n + j),
                         Masked(sheets.cells, pale, i / n, j / n, qRgb(0, 0, 0)));
        const QPoint h = origin(box("rightHeart"));
        for (int j = 0; j < 32 * n; ++j)
            for (int i = 0; i < 32 * n; ++i)
                QCOMPARE(s.pixel(h.x() + i, h.y() + j),
                         w->Pictures().HeartBuffer().image().pixel(i / n, j / n));
    }

    // The board and the hearts are on screen as soon as the window shows a new game, and as
    // soon as a game is loaded into it, before any tick; the next tick finds them current.
    void theBoardIsDrawnAtOnce() {
        if (!wholeFactor())
            QSKIP("only a whole factor maps a picture pixel to a block of screen pixels");
        w.reset();
        w = std::make_unique<GameWindow>(sheets);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->frameTimer().stop();
        const QImage& board = w->Pictures().BoardBuffer().image();
        const QImage& heart = w->Pictures().HeartBuffer().image();
        QVERIFY(w->gameReady());
        QImage black(board.size(), board.format());
        black.fill(Qt::black);
        QVERIFY(board != black); // the player's cell in sight
        for (const char* name : {"boardView", "rightHeart", "leftHeart"})
            QCOMPARE(firstMismatch(name, QString(name) == "boardView" ? board : heart), QString());
        const QImage shown = store();
        w->stepFrames();
        QCOMPARE(store(), shown);

        const QTemporaryDir dir;
        const QString path = dir.filePath("whole.trv");
        busyBoard();
        QVERIFY(SaveGameToFile(game(), path));
        game().organisms[PLAYER].sensor = 0;
        UpdateVisibility(game());
        const QImage newGame = board.copy();
        QVERIFY(w->files().LoadGame(path));
        QVERIFY(board != newGame); // the whole board in sight
        QCOMPARE(firstMismatch("boardView", board), QString());
    }

    // Ticks repaint only their squares; the window then looks exactly as after a repaint
    // of the whole board, also where a screen pixel straddles two picture pixels, and as
    // after one through a painter alone, without the boxes' copy.
    void changedSquaresLeaveNoSeams() {
        busyBoard();
        for (int t = 0; t < 120; ++t) {
            if (t % 5 == 0) {
                cursor().frame.x = (t * 37) % BOARD_PX;
                cursor().frame.y = (t * 53) % BOARD_PX;
            }
            if (t == 60) { // a capture and a narrower view
                SetCellSprites(game(), game().board[cursor().cell.x][cursor().cell.y], 1);
                game().organisms[PLAYER].sensor = 3;
                UpdateVisibility(game());
            }
            tick();
            if (t % 20 != 19)
                continue;
            const QImage partial = store();
            box("boardView")->repaint();
            QCOMPARE(store(), partial);
            platform::SetCopyIntoPaint(false);
            for (const char* name : {"boardView", "rightHeart", "leftHeart"})
                box(name)->repaint();
            platform::SetCopyIntoPaint(true);
            QCOMPARE(store(), partial);
        }
    }

    // A tick's changes are on the backing store when the tick returns, the board's and
    // the hearts' alike, and no paint is left over for the event loop.
    void tickPaintsItAllBeforeItReturns() {
        busyBoard();
        tick();
        cursor().frame.frame = (cursor().frame.frame + 1) % 3;
        w->Pictures().HeartAnim.frame = (w->Pictures().HeartAnim.frame + 1) % 4;
        const QImage before = store();
        w->stepFrames();
        const QImage after = store();
        const QRect sel =
            within(box("boardView"), QRect(cursor().frame.x, cursor().frame.y, CELL_PX, CELL_PX));
        QVERIFY(after.copy(sel) != before.copy(sel));
        for (const char* name : {"rightHeart", "leftHeart"}) {
            const QRect heart = within(name);
            QVERIFY2(after.copy(heart) != before.copy(heart), name);
        }
        struct : QObject {
            int requests = 0;
            bool eventFilter(QObject*, QEvent* event) override {
                requests += event->type() == QEvent::UpdateRequest ? 1 : 0;
                return false;
            }
        } updates;
        w->installEventFilter(&updates);
        QCoreApplication::processEvents();
        QCOMPARE(updates.requests, 0);
        QCOMPARE(store(), after);
    }

    // A tick that changes nothing writes nothing to the screen, the next change is written:
    // a mark left in the backing store stays until then.
    void quietTickPaintsNothing() {
        for (auto& column : game().board)
            for (Cell& cell : column)
                SetCellVisible(game(), cell, false);
        tick();
        cursor().frame.delay = w->Pictures().HeartAnim.delay = 1000;
        tick();
        const QRgb mark = qRgb(1, 2, 3);
        const char* const boxes[] = {"boardView", "rightHeart", "leftHeart"};
        for (const char* name : boxes)
            fillInStore(within(name), mark);
        for (int t = 0; t < 5; ++t)
            tick();
        for (const char* name : boxes)
            QVERIFY2(countInStore(within(name), mark) ==
                         within(name).width() * within(name).height(),
                     name);
        cursor().frame.delay = 0;
        tick();
        tick();
        const QRect board = within("boardView");
        QVERIFY(countInStore(board, mark) < board.width() * board.height());
    }

    // Where a widget of the window lies over the board, the ticks leave it on top.
    void whatLiesOverTheBoardStaysOnTop() {
        busyBoard();
        QWidget* help = box("helpPanel");
        help->show();
        tick(); // the panel's own paints, its text laid out
        tick();
        const QRect over = within(help, help->rect());
        const QImage shown = store().copy(over);
        for (int t = 0; t < 30; ++t) {
            cursor().frame.x = cursor().frame.y = (t * 12) % 300 + 60;
            tick();
        }
        QCOMPARE(store().copy(over), shown);
        help->hide();
        QCoreApplication::processEvents();
        tick();
        if (wholeFactor())
            QCOMPARE(firstMismatch("boardView", w->Pictures().BoardBuffer().image()), QString());
    }
};

QTEST_MAIN(BoardPaintTest)
#include "board_paint_test.moc"
