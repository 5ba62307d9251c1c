// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of records: the order of the victories, the entry that no longer fits, a
// damaged file and two games that end at the same moment.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <thread>

#include "savegame/records.h"
#include "tests/temporary_home.h"

namespace trivens::testing {
namespace {

class RecordsTest : public ::testing::Test {
protected:
    GameRecord Game(int turns, int cells, bool victory = true) {
        return {QStringLiteral("Валеонис"), date.addSecs(++made), turns, cells, victory};
    }
    static std::vector<std::pair<int, int>> Results(const QList<GameRecord>& list) {
        std::vector<std::pair<int, int>> results;
        for (const GameRecord& r : list)
            results.emplace_back(r.turns, r.cells);
        return results;
    }
    QByteArray FileBytes() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void WriteFile(const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    TemporaryHome home;
    QString path = RecordsPath();
    QDateTime date = QDateTime(QDate(2026, 12, 25), QTime(4, 0), QTimeZone::utc());
    int made = 0;
};

TEST_F(RecordsTest, FewestTurnsFirstThenMostCellsAndAnEqualResultAfterTheEarlierOne) {
    ASSERT_FALSE(path.isEmpty());
    const std::pair<int, int> games[] = {{300, 900}, {120, 400}, {300, 1296}, {120, 400}, {50, 10}};
    const int places[] = {0, 0, 1, 1, 0};
    for (std::size_t i = 0; i < std::size(games); ++i) {
        const AddedRecord added = AddRecord(path, Game(games[i].first, games[i].second));
        EXPECT_TRUE(added.saved);
        EXPECT_EQ(added.bestPlace, places[i]) << i;
    }
    const RecordTable table = ReadRecords(path);
    EXPECT_EQ(Results(table.best), (std::vector<std::pair<int, int>>{
                                       {50, 10}, {120, 400}, {120, 400}, {300, 1296}, {300, 900}}));
    // Of the two equal results, the earlier game stays ahead.
    EXPECT_LT(table.best[1].date, table.best[2].date);
    EXPECT_EQ(table.recent.front().turns, 50);
}

TEST_F(RecordsTest, TheEleventhEntryPushesOutTheWorstOrStaysOut) {
    for (int i = 0; i < RECORDS_KEPT; ++i)
        AddRecord(path, Game(100 + i, 500));
    const AddedRecord tooSlow = AddRecord(path, Game(200, 1296));
    EXPECT_EQ(tooSlow.bestPlace, -1);
    EXPECT_EQ(tooSlow.table.best.size(), RECORDS_KEPT);
    EXPECT_EQ(tooSlow.table.best.back().turns, 109);
    // The recent games keep the last ten, this one first, whatever their result.
    EXPECT_EQ(tooSlow.table.recent.size(), RECORDS_KEPT);
    EXPECT_EQ(tooSlow.table.recent.front().turns, 200);
    EXPECT_EQ(tooSlow.table.recent.back().turns, 101);

    const AddedRecord fast = AddRecord(path, Game(105, 501));
    EXPECT_EQ(fast.bestPlace, 5);
    EXPECT_EQ(fast.table.best.size(), RECORDS_KEPT);
    EXPECT_EQ(fast.table.best.back().turns, 108);

    const AddedRecord defeat = AddRecord(path, Game(3, 0, false));
    EXPECT_EQ(defeat.bestPlace, -1);
    EXPECT_EQ(defeat.table.best, fast.table.best);
    EXPECT_FALSE(defeat.table.recent.front().victory);
    EXPECT_EQ(ReadRecords(path).recent, defeat.table.recent);
}

// A file that is not a table is kept aside, untouched, and the table starts again.
TEST_F(RecordsTest, ADamagedFileIsSetAsideAndTheTableStartsAgain) {
    const QByteArray damaged[] = {
        "{\"best\": [{\"name\": \"Валеонис\", \"turns\": 1", // cut short
        "[1, 2, 3]",
        "{\"best\": [{\"name\": 7, \"date\": \"2026-01-01T00:00:00Z\", \"turns\": 5, "
        "\"cells\": 1, \"victory\": true}], \"recent\": []}",
        "{\"best\": [{\"name\": \"А\", \"date\": \"2026-01-01T00:00:00Z\", \"turns\": 5, "
        "\"cells\": 1, \"victory\": false}], \"recent\": []}", // a defeat among the victories
    };
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        SCOPED_TRACE(i);
        WriteFile(damaged[i]);
        const AddedRecord added = AddRecord(path, Game(70, 70));
        EXPECT_TRUE(added.saved);
        EXPECT_EQ(added.table.recent.size(), 1);
        EXPECT_EQ(ReadRecords(path).best.size(), 1);
        const QString aside =
            path + (i == 0 ? QStringLiteral(".damaged") : QStringLiteral(".damaged-%1").arg(i + 1));
        QFile kept(aside);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << aside.toStdString();
        EXPECT_EQ(kept.readAll(), damaged[i]);
    }
}

TEST_F(RecordsTest, TwoGamesEndingAtOnceBothGetIn) {
    auto play = [this](int first) {
        for (int i = 0; i < RECORDS_KEPT / 2; ++i)
            AddRecord(path, {QStringLiteral("Игрок"), date, first + i, 1, true});
    };
    std::thread one(play, 100);
    std::thread two(play, 200);
    one.join();
    two.join();
    const RecordTable table = ReadRecords(path);
    ASSERT_EQ(table.best.size(), RECORDS_KEPT);
    ASSERT_EQ(table.recent.size(), RECORDS_KEPT);
    for (int i = 0; i < RECORDS_KEPT; ++i)
        EXPECT_EQ(table.best[i].turns, (i < 5 ? 100 : 195) + i);
    EXPECT_FALSE(QFile::exists(path + ".lock"));
}

TEST_F(RecordsTest, NoHomeFolderKeepsNothing) {
    const AddedRecord added = AddRecord(QString(), Game(10, 10));
    EXPECT_FALSE(added.saved);
    EXPECT_EQ(added.table.recent.size(), 1);
}

} // namespace
} // namespace trivens::testing
