// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The organisms' marks for players who cannot tell their colours apart: on the board of
// the game window while the menu item is checked and never otherwise, remembered for the
// next start, and on the summary's chart and table as on the board.
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "platform/settings.h"
#include "rules/animation.h"
#include "rules/game_state.h"
#include "rules/visibility.h"
#include "screen/game_summary.h"
#include "screen/game_window.h"
#include "screen/organism_marks.h"
#include "screen/summary_chart.h"
#include "tests/screen/game_look.h"
#include "tests/window_control.h"

using namespace trivens;

namespace {

constexpr QRgb BLACK = 0xff000000;

// One cell of each organism, apart from one another, all in sight.
constexpr CellPos MARKED_CELLS[ORGANISM_COUNT] = {{3, 3}, {9, 3}, {15, 3}, {21, 3}, {27, 3}};

// Which pixels of a cell's square took `ink` that the plain board does not have there.
using InkPattern = std::array<bool, CELL_PX * CELL_PX>;
InkPattern InkAdded(const QImage& board, const QImage& plain, CellPos cell, QRgb ink) {
    InkPattern pattern{};
    for (int y = 0; y < CELL_PX; ++y)
        for (int x = 0; x < CELL_PX; ++x) {
            const QPoint p(cell.x * CELL_PX + x, cell.y * CELL_PX + y);
            pattern[std::size_t(y * CELL_PX + x)] = board.pixel(p) == ink && plain.pixel(p) != ink;
        }
    return pattern;
}

int Count(const InkPattern& pattern) {
    return int(std::count(pattern.begin(), pattern.end(), true));
}

// True when the glyph of `organism` stands at `at`, each of its pixels a `pixel` square
// block, in `ink` on `paper`.
bool GlyphAt(const QImage& image, QPoint at, int organism, int pixel, QRgb ink, QRgb paper) {
    for (int y = 0; y < MARK_SIZE * pixel; ++y)
        for (int x = 0; x < MARK_SIZE * pixel; ++x) {
            const QRgb want = MarkInk(organism, x / pixel, y / pixel) ? ink : paper;
            if (image.pixel(at.x() + x, at.y() + y) != want)
                return false;
        }
    return true;
}

// How many times the glyph stands within `area`.
int GlyphsWithin(const QImage& image, const QRect& area, int organism, int pixel, QRgb ink,
                 QRgb paper) {
    int found = 0;
    const int size = MARK_SIZE * pixel;
    for (int y = area.top(); y + size - 1 <= area.bottom(); ++y)
        for (int x = area.left(); x + size - 1 <= area.right(); ++x)
            found += GlyphAt(image, QPoint(x, y), organism, pixel, ink, paper) ? 1 : 0;
    return found;
}

// The history of a short game: every organism holds a few cells more each turn, and
// organism 1 takes a cell from each of the others at turn 3.
GameHistory ShortHistory() {
    std::vector<TurnRecord> turns;
    std::vector<HistoryEvent> events;
    for (int turn = 0; turn <= 30; ++turn) {
        TurnRecord r;
        for (std::size_t k = 0; k < ORGANISM_COUNT; ++k)
            r.cells[k] = std::uint16_t(2 + turn * (k + 1) % 17 + 3 * k);
        if (turn == 3)
            for (std::uint8_t other : {0, 2, 3, PLAYER})
                events.push_back({Happening::Capture, 1, other});
        r.eventsEnd = std::uint32_t(events.size());
        turns.push_back(r);
    }
    GameHistory history;
    if (!history.Restore(0, turns, events))
        qFatal("the short history does not hold together");
    return history;
}

} // namespace

class OrganismMarksTest : public QObject {
    Q_OBJECT

    SpriteSheets sheets;
    std::unique_ptr<GameWindow> w;

    QAction* marksItem() { return w->findChild<QAction*>(QStringLiteral("marksAction")); }
    const QImage& board() { return w->Pictures().BoardBuffer().image(); }

    // A new window, as at a start of the program, with a game whose five organisms each
    // show a cell, on screen without a tick.
    void openWindow() {
        w = std::make_unique<GameWindow>(sheets);
        w->game().random.Seed(5);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->frameTimer().stop();
        Game& game = w->game();
        game.organisms[PLAYER].sensor = 35;
        for (int k = 0; k < ORGANISM_COUNT; ++k) {
            Cell& cell = game.board[MARKED_CELLS[k].x][MARKED_CELLS[k].y];
            cell.owner = k;
            SetCellSprites(game, cell, k);
        }
        UpdateVisibility(game);
        w->startShowing();
        w->frameTimer().stop();
    }

    // The screen pixel in the middle of a board pixel, at any scale factor.
    QRgb onScreen(const QImage& grab, QPoint boardPixel) {
        const qreal f = grab.devicePixelRatio();
        return grab.pixel(int(std::floor((boardPixel.x() + 0.5) * f)),
                          int(std::floor((boardPixel.y() + 0.5) * f)));
    }

private slots:
    void initTestCase() { QVERIFY(testing::LoadGameLook(sheets)); }
    void init() {
        platform::RemoveSetting(platform::keys::ORGANISM_MARKS);
        platform::WaitForSettings();
    }
    void cleanup() { w.reset(); }

    // Off by default: the board as drawn without them. Checked, every organism's cell
    // carries a mark of its own, on screen too; unchecked, the board is as it was.
    void theItemPutsTheMarksOnTheBoardAndTakesThemOff() {
        openWindow();
        QVERIFY(marksItem()->isCheckable());
        QVERIFY(!marksItem()->isChecked());
        const QImage plain = board().copy();

        marksItem()->trigger();
        QCOMPARE(platform::ReadSetting(platform::keys::ORGANISM_MARKS),
                 std::optional<QString>("true"));
        const QImage grab = testing::Control(*w, "boardView")->grab().toImage();
        std::set<InkPattern> marks;
        for (int k = 0; k < ORGANISM_COUNT; ++k) {
            const CellPos cell = MARKED_CELLS[k];
            const QRgb ink = MarkInkOnBody(k).rgb();
            const InkPattern pattern = InkAdded(board(), plain, cell, ink);
            QVERIFY2(Count(pattern) >= 5, qPrintable(QStringLiteral("organism %1").arg(k)));
            marks.insert(pattern);
            // The ink stands out from the body around it, and the window shows it.
            QVERIFY(ink != OrganismColour(k).rgb());
            for (int i = 0; i < CELL_PX * CELL_PX; ++i)
                if (pattern[std::size_t(i)]) {
                    const QPoint p(cell.x * CELL_PX + i % CELL_PX, cell.y * CELL_PX + i / CELL_PX);
                    QCOMPARE(onScreen(grab, p), ink);
                }
        }
        QCOMPARE(marks.size(), std::size_t(ORGANISM_COUNT));
        // Free and hidden squares carry none.
        QCOMPARE(board().copy(0, 0, BOARD_PX, CELL_PX), plain.copy(0, 0, BOARD_PX, CELL_PX));

        marksItem()->trigger();
        QCOMPARE(platform::ReadSetting(platform::keys::ORGANISM_MARKS),
                 std::optional<QString>("false"));
        QCOMPARE(board(), plain);
    }

    void theChoiceIsRememberedForTheNextStart() {
        openWindow();
        const QImage plain = board().copy();
        marksItem()->trigger();
        QVERIFY(marksItem()->isChecked());
        platform::WaitForSettings();
        openWindow(); // the next start
        QVERIFY(marksItem()->isChecked());
        for (int k = 0; k < ORGANISM_COUNT; ++k)
            QVERIFY(Count(InkAdded(board(), plain, MARKED_CELLS[k], MarkInkOnBody(k).rgb())) >= 5);
        marksItem()->trigger();
        platform::WaitForSettings();
        openWindow();
        QVERIFY(!marksItem()->isChecked());
        QCOMPARE(board(), plain);
    }

    // The summary of a game ended with the marks shown carries them.
    void theSummaryFollowsTheBoard() {
        openWindow();
        marksItem()->trigger();
        Game& game = w->game();
        for (int k = 0; k < OPPONENT_COUNT; ++k)
            game.organisms[k].alive = 0;
        bool summaryMarks = false;
        int summaries = 0;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            if (auto* summary = qobject_cast<GameSummary*>(QApplication::activeModalWidget())) {
                summaryMarks = summary->shownFacts().marks;
                ++summaries;
                summary->accept();
            }
        });
        closer.start(1);
        w->runRule([&] { game.screen.GameOver(); });
        QTRY_COMPARE(summaries, 1);
        QVERIFY(summaryMarks);
        marksItem()->trigger();
    }

    // Each line of the chart carries its organism's mark, and so do the names and the
    // numbers taken from each organism in the table; none without the marks.
    void chartAndTableCarryTheMarks() {
        const GameHistory history = ShortHistory();
        SummaryFacts facts;
        facts.turns = history.LastTurn();
        facts.history = &history;
        facts.totals = TotalsOf(history);
        facts.names = {"Зеномиус", "Акиус", "Уренус", "Свиус", "Валеонис"};
        for (const qreal ratio : {1.0, 2.0}) {
            const int n = int(ratio);
            const QSize size(800, 520);
            const SummaryLayout layout(QRect(QPoint(0, 0), size), facts);
            const QRect plot(layout.plot.topLeft() * n, layout.plot.size() * n);
            const QRect table(layout.table.topLeft() * n, layout.table.size() * n);
            for (const bool marks : {false, true}) {
                facts.marks = marks;
                const QImage picture = SummaryPicture(facts, size, ratio);
                for (int k = 0; k < ORGANISM_COUNT; ++k) {
                    const QRgb colour = OrganismColour(k).rgb();
                    // On the black of the chart and the table, in the colour of its line.
                    const QRgb onBlack = ColourOnBlack(k).rgb();
                    const QString what = QStringLiteral("organism %1 at %2").arg(k).arg(ratio);
                    const int onLine = GlyphsWithin(picture, plot, k, n, onBlack, BLACK);
                    const int badges =
                        GlyphsWithin(picture, table, k, 2 * n, MarkInkOnBody(k).rgb(), colour);
                    // Organism 1 took a cell from this one.
                    const int taken = GlyphsWithin(picture, table, k, n, onBlack, BLACK);
                    if (marks) {
                        QVERIFY2(onLine >= 3, qPrintable(what));
                        QVERIFY2(badges == 1, qPrintable(what));
                        QVERIFY2(taken == ORGANISM_COUNT - 1, qPrintable(what));
                    } else {
                        QVERIFY2(onLine + badges + taken == 0, qPrintable(what));
                    }
                }
            }
        }
    }
};

QTEST_MAIN(OrganismMarksTest)
#include "organism_marks_test.moc"
