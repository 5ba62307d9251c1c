// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Итоги игры" and "Рекорды" from a made history: the table's figures, the chart's lines
// read back from the painted picture, the saved picture and the marked new entry.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

#include <sys/stat.h>

#include <cmath>

#include "platform/fonts.h"
#include "screen/game_summary.h"
#include "screen/records_view.h"
#include "screen/summary_chart.h"
#include "tests/slow_disk.h"

using namespace trivens;

namespace {

// Twenty turns: the player grows by one cell a turn, organism k dies at turn 6 + 3k and
// the player wins at turn 20. Turn 5 holds a battle won by the player over organism 1, a
// lost one against organism 2, and a capture from organism 1.
GameHistory MadeHistory() {
    std::vector<TurnRecord> turns;
    std::vector<HistoryEvent> events;
    for (int turn = 0; turn <= 20; ++turn) {
        TurnRecord r;
        for (int k = 0; k < 4; ++k) {
            const int end = 6 + 3 * k;
            r.cells[std::size_t(k)] = std::uint16_t(turn >= end ? 0 : 4 + turn * (k + 1) % 9);
            r.aminoAcids[std::size_t(k)] = turn * 10 * (k + 1);
        }
        r.cells[PLAYER] = std::uint16_t(1 + turn);
        r.aminoAcids[PLAYER] = 1000 - turn;
        if (turn == 5) {
            events.push_back({Happening::AttackWon, PLAYER, 1});
            events.push_back({Happening::Capture, PLAYER, 1});
            events.push_back({Happening::AttackLost, PLAYER, 2});
            events.push_back({Happening::Capture, PLAYER, FREE});
            events.push_back({Happening::Mutation, 0, 3});
            events.push_back({Happening::Tentacle, 3, 0});
            events.push_back({Happening::Sabotage, 3, PLAYER});
        }
        r.eventsEnd = std::uint32_t(events.size());
        turns.push_back(r);
    }
    GameHistory history;
    if (!history.Restore(0, turns, events))
        qFatal("the made history does not hold together");
    return history;
}

SummaryFacts MadeFacts(const GameHistory& history) {
    SummaryFacts f;
    f.victory = true;
    f.turns = history.LastTurn();
    f.history = &history;
    f.totals = TotalsOf(history);
    f.names = {"Зеномиус", "Акиус", "Уренус", "Свиус", "Валеонис"};
    for (const TurnRecord& r : history.Turns())
        for (std::size_t k = 0; k < ORGANISM_COUNT; ++k)
            f.mostAminoAcids[k] = std::max(f.mostAminoAcids[k], r.aminoAcids[k]);
    return f;
}

// The rightmost column of the plot that holds the colour, or -1.
int RightmostColumnOf(const QImage& image, const QRect& plot, QColor colour) {
    for (int x = plot.right(); x >= plot.left(); --x)
        for (int y = plot.top(); y <= plot.bottom(); ++y)
            if (image.pixelColor(x, y) == colour)
                return x;
    return -1;
}

} // namespace

class SummaryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::InstallGameFonts(); }

    void tableHoldsTheFigures() {
        const GameHistory history = MadeHistory();
        const std::vector<QStringList> rows = SummaryRows(MadeFacts(history));
        QCOMPARE(rows.size(), std::size_t(ORGANISM_COUNT + 1));
        QCOMPARE(rows[0].front(), QStringLiteral("Тривен"));
        // Name, most cells (turn), most amino acids, attacks, defences, free cells, taken
        // from each organism, mutations, tentacles, sabotages, end. Defences held by the
        // player and attacks lost by an opponent never happen: a dash, not a 0.
        QCOMPARE(rows[PLAYER + 1], (QStringList{"Валеонис", "21 (20)", "1000", "1/1", "—/0", "1",
                                                "0 1 0 0 ·", "0", "0", "0", "—"}));
        QCOMPARE(rows[1 + 1].mid(3, 2), (QStringList{"0/—", "0/1"}));
        QCOMPARE(rows[2 + 1].mid(3, 2), (QStringList{"0/—", "1/0"}));
        QCOMPARE(rows[0 + 1][TAKEN_COLUMN], QStringLiteral("· 0 0 0 0"));
        QCOMPARE(rows[0 + 1][7], QStringLiteral("1"));
        QCOMPARE(rows[3 + 1].mid(8, 3), (QStringList{"1", "1", "15"}));
        QCOMPARE(rows[0 + 1][10], QStringLiteral("6"));
        // Organism 0 holds 4 + turn cells before its end at 6: the most is 9, at turn 5.
        QCOMPARE(rows[0 + 1][1], QStringLiteral("9 (5)"));
    }

    // A screen reader hears the result, each line of the chart in words, and the table's
    // figures taken from each organism by its name.
    void theGameIsToldInWords() {
        const GameHistory history = MadeHistory();
        const SummaryFacts facts = MadeFacts(history);
        QCOMPARE(
            SpokenSummary(facts),
            QStringLiteral("Победа! Ходов сыграно: 20. Своих клеток в конце: 21, больше всего: "
                           "21 (ход 20)."));
        QCOMPARE(
            SpokenChart(facts),
            QStringLiteral("Клетки каждого тривена по ходам, с 0 по 20. Валеонис: в конце 21, "
                           "больше всего 21 (ход 20). Зеномиус: больше всего 9 (ход 5), погиб "
                           "на 6-м ходу. Акиус: больше всего 12 (ход 4), погиб на 9-м ходу. "
                           "Уренус: больше всего 10 (ход 2), погиб на 12-м ходу. Свиус: больше "
                           "всего 12 (ход 2), погиб на 15-м ходу."));
        const std::vector<QStringList> rows = SpokenRows(facts);
        QCOMPARE(rows[0][1], QStringLiteral("Больше всего клеток (ход)"));
        QCOMPARE(rows[PLAYER + 1][TAKEN_COLUMN],
                 QStringLiteral("Зеномиус: 0, Акиус: 1, Уренус: 0, Свиус: 0"));
        QCOMPARE(rows[0 + 1][TAKEN_COLUMN],
                 QStringLiteral("Акиус: 0, Уренус: 0, Свиус: 0, Валеонис: 0"));
    }

    // The reader's table lies over the painted one, cell on cell, and shows nothing of its
    // own: the window looks as the saved picture does.
    void theReadersTableCoversThePaintedOne() {
        const GameHistory history = MadeHistory();
        const SummaryFacts facts = MadeFacts(history);
        SummaryCanvas canvas;
        canvas.resize(800, 520);
        canvas.setFacts(facts);
        const SummaryLayout layout(canvas.rect(), facts);
        const QTableWidget* figures = canvas.figures();
        QCOMPARE(figures->rowCount(), ORGANISM_COUNT);
        for (int k = 0; k < ORGANISM_COUNT; ++k)
            for (int c = 0; c < figures->columnCount(); ++c) {
                const QRect cell = figures->visualRect(figures->model()->index(k, c));
                const QRect painted = layout.columns[std::size_t(c)].translated(
                    0, layout.rows.top() - layout.columns[0].top() + k * cell.height());
                QCOMPARE(cell.translated(figures->geometry().topLeft()), painted);
            }
        QCOMPARE(figures->currentRow(), PLAYER);
        QCOMPARE(canvas.grab().toImage().convertToFormat(QImage::Format_RGB32),
                 SummaryPicture(facts, canvas.size(), 1));
    }

    // Each line stops at its organism's end, read back from the painted picture.
    void chartLinesEndAtTheirTurns() {
        const GameHistory history = MadeHistory();
        const SummaryFacts facts = MadeFacts(history);
        for (const QSize size : {QSize(800, 520), SummaryMinimumSize()}) {
            const QImage picture = SummaryPicture(facts, size, 1);
            const SummaryLayout layout(QRect(QPoint(0, 0), size), facts);
            for (int k = 0; k < 4; ++k) {
                const int end = 6 + 3 * k;
                QCOMPARE(RightmostColumnOf(picture, layout.plot, ColourOnBlack(k)),
                         layout.XOfTurn(end));
                // The last turn alive is drawn where its cells put it.
                const int cells = history.At(end - 1).cells[std::size_t(k)];
                const QColor at =
                    picture.pixelColor(layout.XOfTurn(end - 1), layout.YOfCells(cells));
                QVERIFY2(at == ColourOnBlack(k) || at == ColourOnBlack(PLAYER),
                         qPrintable(at.name()));
            }
            // The player's heavier line reaches the last turn, three pixels thick.
            const int last = layout.XOfTurn(20);
            QVERIFY(qAbs(RightmostColumnOf(picture, layout.plot, ColourOnBlack(PLAYER)) - last) <=
                    1);
            const int y = layout.YOfCells(11);
            int thick = 0;
            for (int dy = -3; dy <= 3; ++dy)
                thick += picture.pixelColor(layout.XOfTurn(10), y + dy) == ColourOnBlack(PLAYER);
            QCOMPARE(thick, 3);
        }
    }

    // An opponent that holds as many cells as the player stays in sight on the player's
    // heavy line, which still shows beside it; the scale ends at the whole board.
    void theChartShowsEveryLineUpToTheWholeBoard() {
        std::vector<TurnRecord> turns(30);
        for (TurnRecord& turn : turns)
            turn.cells = {1, 600, 1, 1, 600};
        turns.back().cells[PLAYER] = 1200;
        GameHistory history;
        QVERIFY(history.Restore(0, turns, {}));
        const SummaryFacts facts = MadeFacts(history);
        const QSize size(800, 520);
        const SummaryLayout layout(QRect(QPoint(0, 0), size), facts);
        QCOMPARE(layout.cellsTop, BOARD_SIZE * BOARD_SIZE);
        const QImage picture = SummaryPicture(facts, size, 1);
        const int x = layout.XOfTurn(10);
        int opponent = 0, player = 0;
        for (int y = layout.plot.top(); y <= layout.plot.bottom(); ++y) {
            opponent += picture.pixelColor(x, y) == ColourOnBlack(1);
            player += picture.pixelColor(x, y) == ColourOnBlack(PLAYER);
        }
        QCOMPARE(opponent, 1);
        QCOMPARE(player, 2);
    }

    // Every organism's line and name stands out from the black by a contrast of 4 to 1 at
    // least, as relative luminances go.
    void everyColourShowsOnBlack() {
        const auto luminance = [](QColor c) {
            const auto linear = [](double v) {
                return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) +
                   0.0722 * linear(c.blueF());
        };
        for (int k = 0; k < ORGANISM_COUNT; ++k)
            QVERIFY2((luminance(ColourOnBlack(k)) + 0.05) / 0.05 >= 4,
                     qPrintable(ColourOnBlack(k).name()));
    }

    // The figures taken from each organism are headed by names, not by colour alone.
    void takenFiguresAreHeadedByTheNames_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("headings");
        QTest::newRow("the game's own")
            << QStringList{"Зеномиус", "Акиус", "Уренус", "Свиус", "Валеонис"}
            << QStringList{"Зе", "Ак", "Ур", "Св", "Ва"};
        QTest::newRow("names that start alike")
            << QStringList{"Свиус", "Свинка", "Уренус", "Акиус", "Свиус2"}
            << QStringList{"1", "Свин", "Ур", "Ак", "Свиус2"};
        QTest::newRow("the same name twice, and one letter")
            << QStringList{"Акиус", "Уренус", "Акиус", "Я", "Валеонис"}
            << QStringList{"1", "Ур", "3", "4", "Ва"};
    }

    void takenFiguresAreHeadedByTheNames() {
        QFETCH(QStringList, names);
        QFETCH(QStringList, headings);
        SummaryFacts facts;
        for (int k = 0; k < ORGANISM_COUNT; ++k)
            facts.names[std::size_t(k)] = names[k];
        QCOMPARE(TakenHeadings(facts), headings);
    }

    void savedPictureIsThePngOfTheChart() {
        const GameHistory history = MadeHistory();
        GameSummary summary;
        summary.showGame(MadeFacts(history), {});
        QTemporaryDir dir;
        const QString path = dir.filePath("итоги.png");
        QVERIFY(summary.savePicture(path));
        const QImage saved(path, "PNG");
        QCOMPARE(saved.size(), QSize(1840, 1080));
        QVERIFY(!QFile::exists(dir.filePath("нет/итоги.png")));
        // A link to a pipe is refused, told, and the pipe stays.
        const QString pipe = dir.filePath("pipe");
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(QFile::link(pipe, dir.filePath("link.png")));
        QString told;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                told = box->text();
                box->accept();
            }
        });
        poll.start(20);
        QVERIFY(!summary.savePicture(dir.filePath("link.png")));
        QCOMPARE(told, QStringLiteral("Картинку не удается сохранить... :("));
        QVERIFY(!QFileInfo(pipe).isFile() && QFileInfo::exists(pipe));
    }

    // The window goes on while the disk syncs, and the failure is told once it has ended.
    void aSlowSyncLeavesTheWindowGoingAndTellsTheFailureAfter() {
        const GameHistory history = MadeHistory();
        GameSummary summary;
        summary.showGame(MadeFacts(history), {});
        QTemporaryDir dir;
        const testing::SlowFailingDisk disk;
        int ticksBeforeTheSyncEnded = 0;
        QString told;
        bool toldAfterTheSync = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            ticksBeforeTheSyncEnded += !testing::SlowFailingDisk::synced();
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                told = box->text();
                toldAfterTheSync = testing::SlowFailingDisk::synced();
                box->accept();
            }
        });
        poll.start(10);
        const bool saved = summary.savePicture(dir.filePath("итоги.png"));
        QVERIFY(!saved);
        QVERIFY2(ticksBeforeTheSyncEnded >= 5,
                 qPrintable(QString::number(ticksBeforeTheSyncEnded)));
        QCOMPARE(told, QStringLiteral("Картинку не удается сохранить... :("));
        QVERIFY(toldAfterTheSync);
        QVERIFY(!QFile::exists(dir.filePath("итоги.png")));
    }

    void newEntryIsMarked() {
        RecordTable table;
        const QDateTime date(QDate(2026, 12, 25), QTime(5, 0), QTimeZone::utc());
        for (int i = 0; i < 3; ++i) {
            table.best.append({QStringLiteral("Игрок%1").arg(i), date, 100 + i, 50, true});
            table.recent.append({QStringLiteral("Игрок%1").arg(i), date, 100 + i, 50, i != 1});
        }
        GameSummary summary;
        summary.showGame({}, {table, 1, true, {}});
        QTableWidget* best = summary.records()->best();
        QVERIFY(!IsMarked(best, 0));
        QVERIFY(IsMarked(best, 1));
        QCOMPARE(best->item(1, 0)->text(), QStringLiteral("2. Игрок1"));
        QCOMPARE(best->item(1, 1)->text(), QStringLiteral("101"));
        QTableWidget* recent = summary.records()->recent();
        QVERIFY(IsMarked(recent, 0));
        QVERIFY(!IsMarked(recent, 1));
        QCOMPARE(recent->item(1, 1)->text(), QStringLiteral("поражение"));
        // A screen reader finds the tables by their titles and meets no empty rows; Tab
        // takes it from table to table, and each starts on the new entry's row.
        for (auto [table, name, row] :
             {std::tuple{best, "Лучшие победы", 1}, {recent, "Последние игры", 0}}) {
            QCOMPARE(table->accessibleName(), QString::fromUtf8(name));
            QCOMPARE(table->rowCount(), 3);
            QVERIFY(table->focusPolicy() & Qt::TabFocus);
            QVERIFY(!table->tabKeyNavigation());
            QCOMPARE(table->currentRow(), row);
        }
    }
};

QTEST_MAIN(SummaryTest)
#include "summary_test.moc"
