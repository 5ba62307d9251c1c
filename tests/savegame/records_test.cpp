// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of records: the order of the victories, the entry that no longer fits, a
// damaged file and two games that end at the same moment.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <QProcess>

#include <sys/stat.h>

#include <thread>

#include "savegame/records.h"
#include "tests/deadline.h"
#include "tests/refusing_disk.h"
#include "tests/temporary_home.h"

namespace trivens::testing {
namespace {

class RecordsTest : public ::testing::Test {
protected:
    GameRecord Game(int turns, int cells, bool victory = true) {
        return {QStringLiteral("Валеонис"), date.addSecs(++made), turns, cells, victory};
    }
    // Leaves out name and date, so two games with equal turns and cells look the same here; their
    // order has to be checked by date.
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
        // QFile creates the file but not its folders, and a test may write here before any record
        // has been saved.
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
    // The place each game takes on arrival, counted from 0: 300/1296 goes behind 120/400 but ahead
    // of 300/900, so 1; the second 120/400 goes behind its equal, also 1.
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
    // The table already holds 100 to 109 turns. More cells do not help, since turns are compared
    // first.
    const AddedRecord tooSlow = AddRecord(path, Game(200, 1296));
    EXPECT_EQ(tooSlow.bestPlace, -1);
    EXPECT_EQ(tooSlow.table.best.size(), RECORDS_KEPT);
    EXPECT_EQ(tooSlow.table.best.back().turns, 109);
    // The recent games keep the last ten, this one first, whatever their result.
    EXPECT_EQ(tooSlow.table.recent.size(), RECORDS_KEPT);
    EXPECT_EQ(tooSlow.table.recent.front().turns, 200);
    // Eleven games were added, so the oldest, with 100 turns, has dropped out.
    EXPECT_EQ(tooSlow.table.recent.back().turns, 101);

    const AddedRecord fast = AddRecord(path, Game(105, 501));
    // The games of 100 to 104 turns stay ahead, and 501 cells beat the 500 of the other 105-turn
    // game. The 109 falls out, leaving 108 last.
    EXPECT_EQ(fast.bestPlace, 5);
    EXPECT_EQ(fast.table.best.size(), RECORDS_KEPT);
    EXPECT_EQ(fast.table.best.back().turns, 108);

    // With 3 turns this would lead the table if defeats counted; it enters only the recent games.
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
        // Overwrites the table that the previous round left, so one entry afterwards means nothing
        // was carried over.
        WriteFile(damaged[i]);
        const AddedRecord added = AddRecord(path, Game(70, 70));
        EXPECT_TRUE(added.saved);
        EXPECT_EQ(added.table.recent.size(), 1);
        EXPECT_EQ(ReadRecords(path).best.size(), 1);
        // Files set aside in earlier rounds remain, so the names run .damaged, .damaged-2,
        // .damaged-3, .damaged-4.
        const QString aside =
            path + (i == 0 ? QStringLiteral(".damaged") : QStringLiteral(".damaged-%1").arg(i + 1));
        QFile kept(aside);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << aside.toStdString();
        EXPECT_EQ(kept.readAll(), damaged[i]);
    }
}

TEST_F(RecordsTest, TwoGamesEndingAtOnceBothGetIn) {
    // Builds its records directly because Game() increments made, which two threads must not do at
    // once.
    auto play = [this](int first) {
        for (int i = 0; i < RECORDS_KEPT / 2; ++i)
            AddRecord(path, {QStringLiteral("Игрок"), date, first + i, 1, true});
    };
    std::thread one(play, 100);
    std::thread two(play, 200);
    one.join();
    two.join();
    const RecordTable table = ReadRecords(path);
    // Five games from each thread exactly fill the table, so a lost update would leave it short.
    // It also guards the indexing below.
    ASSERT_EQ(table.best.size(), RECORDS_KEPT);
    ASSERT_EQ(table.recent.size(), RECORDS_KEPT);
    // Places 0 to 4 hold 100 to 104; from place 5 on, 195 + 5 gives 200, up to 204.
    for (int i = 0; i < RECORDS_KEPT; ++i)
        EXPECT_EQ(table.best[i].turns, (i < 5 ? 100 : 195) + i);
    EXPECT_FALSE(QFile::exists(path + ".lock"));
}

// Far beyond any table of ours: set aside unread, though it would parse.
TEST_F(RecordsTest, AFileTooLargeIsSetAsideUnread) {
    const QByteArray huge = QByteArray(2 << 20, ' ') + "{\"best\": [], \"recent\": []}";
    WriteFile(huge);
    EXPECT_EQ(ReadRecords(path).recent.size(), 0);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(QFileInfo(path + ".damaged").size(), huge.size());
}

// A pipe in place of the table or of its lock: nothing waits on it, the game is still
// shown among the records, and the pipe stays.
TEST_F(RecordsTest, APipeInPlaceOfTheFileOrItsLockHoldsNothingUp) {
    for (const QString& pipe : {path, path + ".lock"}) {
        SCOPED_TRACE(pipe.toStdString());
        QFile::remove(path);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const auto added = WithDeadline([this] { return AddRecord(path, Game(70, 70)); });
        ASSERT_TRUE(added.has_value()) << "the records waited on the pipe";
        EXPECT_FALSE(added->saved);
        EXPECT_EQ(added->table.recent.size(), 1);
        EXPECT_EQ(added->bestPlace, 0);
        EXPECT_EQ(QFileInfo(pipe).isFile(), false);
        EXPECT_TRUE(QFileInfo::exists(pipe));
        ASSERT_TRUE(QFile::remove(pipe));
    }
}

// The window hands the record away: a lock another program holds does not keep it, and
// the record is in the file once that program lets go.
TEST_F(RecordsTest, TheWindowDoesNotWaitForTheLock) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QProcess holder;
    holder.start("flock", {"--exclusive", "--no-fork", path + ".lock", "sh", "-c",
                           "echo held; exec sleep 60"});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    const auto added = WithDeadline([this] { return AddRecordAway(path, Game(70, 70), {}); },
                                    std::chrono::seconds(3));
    ASSERT_TRUE(added.has_value()) << "the window waited for the lock";
    EXPECT_EQ(added->table.recent.size(), 1);
    EXPECT_EQ(added->bestPlace, 0);
    EXPECT_FALSE(QFile::exists(path));
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished());
    WaitForRecords();
    EXPECT_EQ(ReadRecords(path), added->table);
}

// A record that cannot be written is told with the file and the reason once its write has
// ended: a run of failures once, and again after a success.
TEST_F(RecordsTest, AFailedWriteIsToldOnceUntilAWriteSucceeds) {
    const QString folder = QFileInfo(path).absolutePath();
    ASSERT_TRUE(QDir().mkpath(folder));
    QStringList told;
    const auto add = [&] {
        AddRecordAway(path, Game(70, 70), [&told](const QString& text) { told << text; });
        WaitForRecords();
        QCoreApplication::processEvents();
    };
    const QString expected = QStringLiteral("Рекорды не удаётся сохранить в %1: ").arg(path);
    for (int run = 1; run <= 2; ++run) {
        {
            RefusingDisk disk(RefusingDisk::Kind::ReadOnly, folder);
            if (!disk.refuses())
                GTEST_SKIP() << "this root writes into a read-only folder";
            add();
            add();
        }
        ASSERT_EQ(told.size(), run);
        EXPECT_TRUE(told.last().startsWith(expected)) << told.last().toStdString();
        EXPECT_TRUE(told.last().contains(QStringLiteral("только для чтения")))
            << told.last().toStdString();
        add();
        EXPECT_EQ(told.size(), run);
    }
    EXPECT_EQ(ReadRecords(path).recent.size(), 2);
}

TEST_F(RecordsTest, NoHomeFolderKeepsNothing) {
    // With an empty path nothing is saved, yet the returned table still contains the game just
    // played.
    const AddedRecord added = AddRecord(QString(), Game(10, 10));
    EXPECT_FALSE(added.saved);
    EXPECT_EQ(added.table.recent.size(), 1);
}

} // namespace
} // namespace trivens::testing
