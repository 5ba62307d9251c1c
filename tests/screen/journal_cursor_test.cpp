// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board cursor on its own (edges, hidden cells, the way home, the cell's spoken
// description) and the journal with its file.
#include <QFile>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "rules/game.h"
#include "screen/accessible_names.h"
#include "screen/board_cursor.h"
#include "screen/journal.h"
#include "screen/journal_window.h"

using namespace trivens;

class JournalCursorTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Game> played = std::make_unique<Game>();

    // A board of free hidden cells with the player's cells where given.
    void boardWithOwnCells(std::initializer_list<CellPos> own) {
        Game& game = *played;
        for (auto& column : game.board)
            for (TCell& c : column)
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
        QTest::newRow("onto the last column") << 34 << 0 << 1 << 0 << 35 << 0;
    }
    void stepsStopAtTheEdgesAndCrossHiddenCells() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, toX);
        QFETCH(int, toY);
        QCOMPARE(Stepped({x, y}, dx, dy), (CellPos{toX, toY}));
    }

    void selectingACellMovesTheFrameAndPixelsOutsideStayOnTheEdge() {
        BoardCursor cursor;
        cursor.Select({4, 30});
        QCOMPARE(cursor.cell, (CellPos{4, 30}));
        QCOMPARE(cursor.frame.x, 48);
        QCOMPARE(cursor.frame.y, 360);
        QCOMPARE(CellAtPixel(-5, 500), (CellPos{0, 35}));
        QCOMPARE(CellAtPixel(431, 0), (CellPos{35, 0}));
        QCOMPARE(CellAtPixel(25, 12), (CellPos{2, 1}));
    }

    void homeIsTheNearestOwnCell() {
        const Game& game = *played;
        boardWithOwnCells({{30, 30}, {2, 3}, {4, 1}});
        QCOMPARE(NearestOwnCell(game, {0, 0}), std::optional<CellPos>(CellPos{2, 3}));
        QCOMPARE(NearestOwnCell(game, {29, 35}), std::optional<CellPos>(CellPos{30, 30}));
        // Of two cells as near, the one on the upper row.
        boardWithOwnCells({{5, 7}, {7, 5}});
        QCOMPARE(NearestOwnCell(game, {7, 7}), std::optional<CellPos>(CellPos{7, 5}));
        // Standing on its own cell, it stays.
        QCOMPARE(NearestOwnCell(game, {5, 7}), std::optional<CellPos>(CellPos{5, 7}));
        boardWithOwnCells({});
        QCOMPARE(NearestOwnCell(game, {5, 7}), std::nullopt);
    }

    void aCellIsDescribedWithoutGivingAwayHiddenOwners() {
        Game& game = *played;
        boardWithOwnCells({{11, 6}});
        game.organisms[2].name = "Злюка";
        game.board[12][6].owner = 2;
        game.board[12][6].visible = 1;
        game.board[13][6].owner = 2;
        game.board[10][6].visible = 1;
        QCOMPARE(CellDescription(game, {11, 6}), QStringLiteral("клетка 12, 7: своя"));
        QCOMPARE(CellDescription(game, {12, 6}), QStringLiteral("клетка 13, 7: враг Злюка"));
        QCOMPARE(CellDescription(game, {13, 6}), QStringLiteral("клетка 14, 7: не видна"));
        QCOMPARE(CellDescription(game, {10, 6}), QStringLiteral("клетка 11, 7: свободная"));
    }

    void theJournalKeepsItsEntriesThroughItsFile() {
        QTemporaryDir dir;
        const QString game = dir.filePath(QStringLiteral("Моя игра.trv"));
        const QString path = JournalPathFor(game);
        QCOMPARE(path, dir.filePath(QStringLiteral("Моя игра.trv.journal")));
        const QList<JournalEntry> entries = {
            {1, QStringLiteral("Битва проиграна! :-(")},
            {12, QStringLiteral("строка\nс переносом\tи табуляцией")},
        };
        QVERIFY(SaveJournal(entries, path));
        const QList<JournalEntry> back = LoadJournal(path);
        QCOMPARE(back.size(), 2);
        QCOMPARE(back[0], entries[0]);
        QCOMPARE(back[1].turn, 12);
        QCOMPARE(back[1].text, QStringLiteral("строка с переносом\tи табуляцией"));
    }

    void aJournalFileThatIsNotOneGivesNothingOrItsGoodLines() {
        QTemporaryDir dir;
        QCOMPARE(LoadJournal(dir.filePath(QStringLiteral("нет.journal"))).size(), 0);
        QCOMPARE(LoadJournal(dir.path()).size(), 0);
        const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("fifo.journal")));
        QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
        QCOMPARE(LoadJournal(QFile::decodeName(fifo)).size(), 0);
        QFile broken(dir.filePath(QStringLiteral("broken.journal")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("garbage\n-3\tnegative\nx\tnot a turn\n\t\n7\tгодная\n\xff\xfe\n9\t");
        broken.close();
        const QList<JournalEntry> back = LoadJournal(broken.fileName());
        QCOMPARE(back.size(), 2);
        QCOMPARE(back[0], (JournalEntry{7, QStringLiteral("годная")}));
        QCOMPARE(back[1], (JournalEntry{9, QString()}));
    }

    void aFailedWriteLeavesTheEarlierJournal() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.journal"));
        QVERIFY(SaveJournal({{1, QStringLiteral("раньше")}}, path));
        QVERIFY(!SaveJournal({{2, QStringLiteral("потом")}},
                             dir.filePath(QStringLiteral("нет/a.journal"))));
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        const bool written = SaveJournal({{2, QStringLiteral("потом")}}, path);
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (getuid() != 0)
            QVERIFY(!written);
        if (!written)
            QCOMPARE(LoadJournal(path), (QList<JournalEntry>{{1, QStringLiteral("раньше")}}));
    }

    void theJournalForgetsItsOldestBeyondItsSize() {
        Journal journal;
        QSignalSpy added(&journal, &Journal::added);
        for (int i = 0; i < Journal::MAX_ENTRIES + 3; ++i)
            journal.add(i, QString::number(i));
        QCOMPARE(journal.entries().size(), Journal::MAX_ENTRIES);
        QCOMPARE(journal.entries().first().turn, 3);
        QCOMPARE(added.count(), Journal::MAX_ENTRIES + 3);
    }

    void theWindowShowsEveryEntryNewestLast() {
        Journal journal;
        journal.reset({{1, QStringLiteral("первое")}});
        JournalWindow window(journal, nullptr);
        journal.add(2, QStringLiteral("второе"));
        auto* text = window.findChild<QPlainTextEdit*>(QStringLiteral("JournalText"));
        QVERIFY(text);
        QCOMPARE(text->toPlainText(), QStringLiteral("Ход 1: первое\nХод 2: второе"));
        journal.reset();
        QCOMPARE(text->toPlainText(), QString());
    }
};

QTEST_MAIN(JournalCursorTest)
#include "journal_cursor_test.moc"
