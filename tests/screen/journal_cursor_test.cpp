// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board cursor on its own (edges, hidden cells, the way home, the cell's spoken
// description) and the journal's window.
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <memory>

#include "rules/game.h"
#include "savegame/journal.h"
#include "screen/accessible_names.h"
#include "screen/board_cursor.h"
#include "screen/journal_window.h"

using namespace trivens;

// Checks the board cursor's functions by calling them on fixed cells and on a Game, and the
// journal window by filling a Journal and reading back the window's text widget. The test object
// and its Game live through the whole run, so what one test sets on the board is still there for
// the next. Each journal test instead builds its own Journal, declared before the window that
// takes it, so that it is destroyed after the window.
class JournalCursorTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Game> played = std::make_unique<Game>();

    // A board of free hidden cells with the player's cells where given.
    void boardWithOwnCells(std::initializer_list<CellPos> own) {
        // Only owners are reset. Visible flags set by earlier calls stay, so a test that needs a
        // hidden cell must pick one that nothing before it has revealed.
        Game& game = *played;
        for (auto& column : game.board)
            for (Cell& c : column)
                c.owner = FREE;
        for (CellPos p : own) {
            game.board[p.x][p.y].owner = PLAYER;
            game.board[p.x][p.y].visible = 1;
        }
    }

private slots:
    void stepsStopAtTheEdgesAndCrossHiddenCells_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("toX");
        QTest::addColumn<int>("toY");
        QTest::newRow("left of column 0") << 0 << 5 << -1 << 0 << 0 << 5;
        QTest::newRow("above row 0") << 7 << 0 << 0 << -1 << 7 << 0;
        QTest::newRow("right of column 35") << 35 << 9 << 1 << 0 << 35 << 9;
        QTest::newRow("below row 35") << 3 << 35 << 0 << 1 << 3 << 35;
        QTest::newRow("corner") << 35 << 35 << 1 << 1 << 35 << 35;
        QTest::newRow("inside") << 10 << 10 << -1 << 0 << 9 << 10;
        // Column 35 can be entered from 34, so the limit is inclusive; the rows above would not
        // notice a cursor that stopped one column early.
        QTest::newRow("onto the last column") << 34 << 0 << 1 << 0 << 35 << 0;
    }
    void stepsStopAtTheEdgesAndCrossHiddenCells() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, toX);
        QFETCH(int, toY);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(Stepped({x, y}, dx, dy), (CellPos{toX, toY}));
    }

    void selectingACellMovesTheFrameAndPixelsOutsideStayOnTheEdge() {
        BoardCursor cursor;
        cursor.Select({4, 30});
        QCOMPARE(cursor.cell, (CellPos{4, 30}));
        // A cell is 12 pixels wide and high: 4 * 12 = 48 and 30 * 12 = 360.
        QCOMPARE(cursor.frame.x, 48);
        QCOMPARE(cursor.frame.y, 360);
        // 500 / 12 gives row 41, which is held at 35; the negative x is held at column 0.
        QCOMPARE(CellAtPixel(-5, 500), (CellPos{0, 35}));
        // Column 35 covers pixels 420 to 431, so this is its last one.
        QCOMPARE(CellAtPixel(431, 0), (CellPos{35, 0}));
        QCOMPARE(CellAtPixel(25, 12), (CellPos{2, 1}));
    }

    void homeIsTheNearestOwnCell() {
        const Game& game = *played;
        boardWithOwnCells({{30, 30}, {2, 3}, {4, 1}});
        // Distance is not counted in steps along the axes: both (2, 3) and (4, 1) are 5 steps
        // away, and the tie would go to the upper row, (4, 1). In a straight line the squares are
        // 13 and 17, so (2, 3) wins.
        QCOMPARE(NearestOwnCell(game, {0, 0}), std::optional<CellPos>(CellPos{2, 3}));
        QCOMPARE(NearestOwnCell(game, {29, 35}), std::optional<CellPos>(CellPos{30, 30}));
        // Of two cells as near, the one on the upper row.
        boardWithOwnCells({{5, 7}, {7, 5}});
        QCOMPARE(NearestOwnCell(game, {7, 7}), std::optional<CellPos>(CellPos{7, 5}));
        // Standing on its own cell, it stays.
        QCOMPARE(NearestOwnCell(game, {5, 7}), std::optional<CellPos>(CellPos{5, 7}));
        // With no cell of its own the player has no home, and the result is empty rather than some
        // default cell.
        boardWithOwnCells({});
        QCOMPARE(NearestOwnCell(game, {5, 7}), std::nullopt);
    }

    void aCellIsDescribedWithoutGivingAwayHiddenOwners() {
        Game& game = *played;
        boardWithOwnCells({{11, 6}});
        game.organisms[2].name = "Злюка";
        game.board[12][6].owner = 2;
        game.board[12][6].visible = 1;
        // Same owner as the cell before, but left hidden: its description must not name the enemy.
        game.board[13][6].owner = 2;
        game.board[10][6].visible = 1;
        // Spoken coordinates count from one, so cell (11, 6) is read as 12, 7.
        QCOMPARE(CellDescription(game, {11, 6}), QStringLiteral("клетка 12, 7: своя"));
        QCOMPARE(CellDescription(game, {12, 6}), QStringLiteral("клетка 13, 7: враг Злюка"));
        QCOMPARE(CellDescription(game, {13, 6}), QStringLiteral("клетка 14, 7: не видна"));
        QCOMPARE(CellDescription(game, {10, 6}), QStringLiteral("клетка 11, 7: свободная"));
    }

    void theWindowShowsEveryEntryNewestLast() {
        Journal journal;
        journal.reset({{1, QStringLiteral("первое")}});
        JournalWindow window(journal, nullptr);
        window.show();
        journal.add(2, QStringLiteral("второе"));
        auto* text = window.findChild<QPlainTextEdit*>(QStringLiteral("JournalText"));
        QVERIFY(text);
        QCOMPARE(text->toPlainText(), QStringLiteral("Ход 1: первое\nХод 2: второе"));
        journal.reset();
        QCOMPARE(text->toPlainText(), QString());
    }

    // Hidden, the window lays out nothing of what the journal gets, however much; shown,
    // it holds what the journal holds, and no more as entries keep coming.
    void theWindowFillsWhenShownAndKeepsWhatTheJournalKeeps() {
        Journal journal;
        JournalWindow window(journal, nullptr);
        auto* text = window.findChild<QPlainTextEdit*>(QStringLiteral("JournalText"));
        QList<JournalEntry> entries;
        for (int i = 0; i < Journal::MAX_ENTRIES; ++i)
            entries.append({i, QStringLiteral("запись %1").arg(i)});
        journal.reset(entries);
        journal.add(Journal::MAX_ENTRIES, QStringLiteral("ещё"));
        // An empty document still counts one character, its closing paragraph separator, so 1
        // means that no text was laid out.
        QCOMPARE(text->document()->characterCount(), 1);
        window.show();
        // The journal was offered one entry more than MAX_ENTRIES, yet the window shows exactly
        // that many lines, one block each.
        QCOMPARE(text->blockCount(), Journal::MAX_ENTRIES);
        QCOMPARE(text->document()->firstBlock().text(),
                 JournalWindow::LineOf(journal.entries().first()));
        for (int i = 0; i < 5; ++i)
            journal.add(Journal::MAX_ENTRIES + 1 + i, QStringLiteral("и ещё"));
        QCOMPARE(text->blockCount(), Journal::MAX_ENTRIES);
        QCOMPARE(text->document()->firstBlock().text(),
                 JournalWindow::LineOf(journal.entries().first()));
        QCOMPARE(text->document()->lastBlock().text(),
                 JournalWindow::LineOf(journal.entries().last()));
        window.hide();
        // Turn 0 is lower than the turns just added, so finding it last shows that lines stand in
        // order of arrival, not of turn.
        journal.add(0, QStringLiteral("скрыто"));
        window.show();
        QCOMPARE(text->document()->lastBlock().text(), QStringLiteral("Ход 0: скрыто"));
    }

    // A game loaded while the window is hidden: shown, it opens at the newest entry and
    // stays there as entries come, until the player scrolls back.
    void theWindowOpensAtTheNewestEntryAndFollowsIt() {
        Journal journal;
        JournalWindow window(journal, nullptr);
        QScrollBar* bar =
            window.findChild<QPlainTextEdit*>(QStringLiteral("JournalText"))->verticalScrollBar();
        QList<JournalEntry> entries;
        // Enough lines to overflow the window, as the scroll bar has no range otherwise.
        for (int i = 0; i < 300; ++i)
            entries.append({i, QStringLiteral("запись %1").arg(i)});
        journal.reset(entries);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(bar->maximum() > 0);
        QTRY_COMPARE(bar->value(), bar->maximum());
        const int before = bar->maximum();
        for (int i = 0; i < 20; ++i)
            journal.add(300 + i, QStringLiteral("новая"));
        // Wait for the range to grow first; until then the bar could still match its old maximum
        // and the next check would pass too early.
        QTRY_VERIFY(bar->maximum() > before);
        QTRY_COMPARE(bar->value(), bar->maximum());
        // Scrolled back by the player, the view stays where it was.
        auto* text = window.findChild<QPlainTextEdit*>(QStringLiteral("JournalText"));
        QTest::keyClick(text, Qt::Key_PageUp);
        const int back = bar->value();
        QVERIFY(back < bar->maximum());
        journal.add(400, QStringLiteral("ещё"));
        // A retrying check would pass at once here, since the value already matches. Running the
        // event loop for a while gives a late scroll the chance to show itself.
        QTest::qWait(50);
        QCOMPARE(bar->value(), back);
        // Hiding the window drops the scrolled-back position: shown again, it opens at the newest
        // entry.
        window.hide();
        journal.reset(entries);
        window.show();
        QTRY_COMPARE(bar->value(), bar->maximum());
    }
};

QTEST_MAIN(JournalCursorTest)
#include "journal_cursor_test.moc"
