// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history and the journal kept beside the kept game: a resumed game goes on with
// them, a crash at any instant of a keep loses none of what matches the game, each keep
// adds to their files instead of writing them again, and bytes that are not the loaded
// game's are never taken.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "rules/bounds.h"
#include "rules/game.h"
#include "rules/new_game.h"
#include "rules/turn.h"
#include "savegame/companion_file.h"
#include "savegame/game_file.h"
#include "savegame/game_file_commands.h"
#include "savegame/history_file.h"
#include "savegame/journal.h"
#include "savegame/kept_game.h"
#include "savegame/safe_write.h"
#include "tests/file_contents.h"
#include "tests/temporary_home.h"

namespace trivens::testing {
namespace {

// The kept games tell their failures from the event loop of an application object.
class ApplicationObject : public ::testing::Environment {
public:
    void SetUp() override {
        if (!QCoreApplication::instance())
            application = std::make_unique<QCoreApplication>(argc, argv);
    }
    void TearDown() override { application.reset(); }

private:
    int argc = 1;
    char name[16] = "savegame_tests";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QCoreApplication> application;
};
const auto* const applicationObject = ::testing::AddGlobalTestEnvironment(new ApplicationObject);

std::int32_t TurnIn(const QByteArray& game) {
    SavedGame saved;
    return ParseGame(game, saved).accepted() ? saved.turn : -1;
}

ino_t Inode(const QString& path) {
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_ino;
}

class KeptHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.random.Seed(5);
        NewGame(game, "Валеонис");
        kept.followJournal(journal);
        kept.beginNewGame();
        journal.reset();
    }
    void TearDown() override { SetFileSync(nullptr); }

    // Turns as the window plays them, each with a line in the journal.
    void PlayTurns(int n) {
        for (int i = 0; i < n; ++i) {
            EndTurn(game);
            journal.add(game.turn + 1, QStringLiteral("Ход %1 сыгран").arg(game.turn));
        }
    }

    // Turns that change only the turn, the amino acids and the history, for a game that
    // must last.
    void PassTurns(int n) {
        for (int i = 0; i < n; ++i) {
            ++game.turn;
            game.organisms[PLAYER].aminoAcids = game.turn % 1000;
            game.history.Note(Happening::Tentacle, PLAYER, 0);
            game.history.EndTurn(game.turn, game.organisms);
            journal.add(game.turn + 1, QStringLiteral("Ход %1 сыгран").arg(game.turn));
        }
    }

    // Keeps the game as the window does after a turn; the kept file, once on the disk.
    QString Keep() {
        kept.keep(game);
        kept.waitForWrites();
        return kept.path();
    }

    TemporaryHome home;
    Game game;
    Journal journal;
    KeptGame kept;
};

TEST_F(KeptHistoryTest, AResumedGameKeepsItsHistoryAndJournal) {
    PlayTurns(60);
    const QString file = Keep();
    const GameHistory played = game.history;
    const QList<JournalEntry> said = journal.entries();
    ASSERT_EQ(played.LastTurn(), 60);
    ASSERT_TRUE(QFile::exists(HistoryPathBeside(file)));

    NewGame(game, "Другой");
    ASSERT_TRUE(LoadGameFromFile(game, file).accepted());
    EXPECT_EQ(game.history, played);
    EXPECT_EQ(LoadJournal(JournalPathFor(file), GameDigest(game)), said);
    PlayTurns(1);
    EXPECT_EQ(game.history.FirstTurn(), 0);
    EXPECT_EQ(game.history.LastTurn(), 61);
}

// The kept game written again without its history (or by a program that writes none)
// leaves a history and a journal that are no longer the game's.
TEST_F(KeptHistoryTest, TheCompanionsOfAnotherGameAreIgnored) {
    PlayTurns(30);
    const QString file = Keep();
    PlayTurns(1);
    ASSERT_TRUE(SaveGameToFile(game, file));
    ASSERT_TRUE(LoadGameFromFile(game, file).accepted());
    EXPECT_EQ(game.history.FirstTurn(), 31);
    EXPECT_EQ(game.history.LastTurn(), 31);
    EXPECT_TRUE(LoadJournal(JournalPathFor(file), GameDigest(game)).isEmpty());
}

TEST_F(KeptHistoryTest, AGameFromAnyOtherFileStartsItsHistoryAtTheLoad) {
    PlayTurns(12);
    const QString path = home.path() + QStringLiteral("/saved.trv");
    ASSERT_TRUE(SaveGameToFile(game, path));
    ASSERT_TRUE(LoadGameFromFile(game, path).accepted());
    EXPECT_EQ(game.history.FirstTurn(), 12);
    EXPECT_EQ(game.history.Turns().size(), 1u);
}

TEST_F(KeptHistoryTest, TheEndOfTheGameRemovesTheCompanionsWithTheGame) {
    PlayTurns(3);
    const QString file = Keep();
    ASSERT_TRUE(QFile::exists(HistoryPathBeside(file)));
    ASSERT_TRUE(QFile::exists(JournalPathFor(file)));
    for (int k = 0; k < OPPONENT_COUNT; ++k)
        game.organisms[k].alive = 0;
    Keep();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(HistoryPathBeside(file)));
    EXPECT_FALSE(QFile::exists(JournalPathFor(file)));
}

// A keep adds the turn to the files beside the game: they stay the same files, written
// whole again only now and then (when they have doubled), so a turn of a long game costs
// what a turn of a short one does.
TEST_F(KeptHistoryTest, EachKeepAddsToTheCompanionsInsteadOfWritingThemAgain) {
    PlayTurns(1);
    const QString file = Keep();
    int rewrites = 0;
    ino_t history = Inode(HistoryPathBeside(file));
    ino_t journalFile = Inode(JournalPathFor(file));
    for (int turn = 2; turn <= 400; ++turn) {
        PassTurns(1);
        Keep();
        const ino_t nowHistory = Inode(HistoryPathBeside(file));
        const ino_t nowJournal = Inode(JournalPathFor(file));
        rewrites += int(nowHistory != history) + int(nowJournal != journalFile);
        history = nowHistory;
        journalFile = nowJournal;
    }
    EXPECT_LE(rewrites, 12);
    const qint64 whole = EncodeHistory(game.history, GameDigest(game)).size();
    EXPECT_LE(QFileInfo(HistoryPathBeside(file)).size(), 3 * whole);
    GameHistory back;
    ASSERT_TRUE(
        DecodeHistory(Contents(HistoryPathBeside(file)), GameDigest(game), game.turn, back));
    EXPECT_EQ(back, game.history);
    EXPECT_EQ(LoadJournal(JournalPathFor(file), GameDigest(game)), journal.entries());
}

// What a crash leaves on the disk, at every instant where a write of the keeps puts a
// file on the disk: the game file, its history and its journal as they stand then.
struct DiskAtACrash {
    QByteArray game, history, journal;
};

class DiskRecorder {
public:
    explicit DiskRecorder(QString gamePath) : gamePath(std::move(gamePath)) {
        recorder = this;
        SetFileSync([](int fd) {
            recorder->record();
            return ::fdatasync(fd);
        });
    }
    ~DiskRecorder() { SetFileSync(nullptr); }
    std::vector<DiskAtACrash> states() {
        const std::lock_guard lock(mutex);
        return recorded;
    }
    // The states recorded since the last call.
    std::vector<DiskAtACrash> takeStates() {
        const std::lock_guard lock(mutex);
        return std::exchange(recorded, {});
    }
    void record() {
        const std::lock_guard lock(mutex);
        recorded.push_back({Contents(gamePath), Contents(HistoryPathBeside(gamePath)),
                            Contents(JournalPathFor(gamePath))});
    }

private:
    static inline DiskRecorder* recorder = nullptr;
    QString gamePath;
    std::mutex mutex;
    std::vector<DiskAtACrash> recorded;
};

// A crash at any instant of the keeps, the disk left as it was then: the game loaded
// from it has all of its history and journal up to its turn, and plays on with them.
TEST_F(KeptHistoryTest, ACrashAtAnyInstantLosesNothingOfTheKeptGame) {
    PlayTurns(1);
    const QString file = Keep();
    std::map<std::int32_t, std::pair<GameHistory, QList<JournalEntry>>> asPlayed;
    asPlayed[game.turn] = {game.history, journal.entries()};
    std::vector<DiskAtACrash> states;
    {
        DiskRecorder disk(file);
        for (int i = 0; i < 6; ++i) {
            PlayTurns(1);
            asPlayed[game.turn] = {game.history, journal.entries()};
            Keep();
        }
        disk.record();
        states = disk.states();
    }
    ASSERT_GE(states.size(), 6u * 3);
    const QString folder = QFileInfo(file).absolutePath();
    for (std::size_t i = 0; i < states.size(); ++i) {
        const DiskAtACrash& s = states[i];
        const std::int32_t turn = TurnIn(s.game);
        ASSERT_TRUE(asPlayed.count(turn)) << "state " << i;
        const auto& [history, said] = asPlayed[turn];
        GameHistory back;
        EXPECT_TRUE(DecodeHistory(s.history, DigestOf(s.game), turn, back)) << "state " << i;
        EXPECT_EQ(back, history) << "state " << i;
        EXPECT_EQ(DecodeJournal(s.journal, DigestOf(s.game)), said) << "state " << i;

        // Taken up again from that disk, the game goes on in the same files with its past.
        kept.beginNewGame();
        kept.waitForWrites();
        ASSERT_TRUE(Put(file, s.game) && Put(HistoryPathBeside(file), s.history) &&
                    Put(JournalPathFor(file), s.journal));
        ASSERT_TRUE(LoadGameFromFile(game, file).accepted());
        journal.reset(LoadJournal(JournalPathFor(file), GameDigest(game)));
        ASSERT_TRUE(kept.beginLoadedGame(file));
        PlayTurns(1);
        ASSERT_EQ(Keep(), file);
        ASSERT_TRUE(
            DecodeHistory(Contents(HistoryPathBeside(file)), GameDigest(game), game.turn, back));
        EXPECT_EQ(back.FirstTurn(), 0) << "state " << i;
        EXPECT_EQ(back, game.history) << "state " << i;
        EXPECT_EQ(LoadJournal(JournalPathFor(file), GameDigest(game)), journal.entries())
            << "state " << i;
        EXPECT_EQ(journal.entries().size(), said.size() + 1) << "state " << i;
    }
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.tmp-*")}, QDir::Files).size(), 0);
}

// A file beside the game written whole again (at the first keep of a game taken up, and
// whenever it has doubled) still serves the game file that stands on the disk: a crash
// before the game file follows it loses nothing of the game taken up.
TEST_F(KeptHistoryTest, ACrashInAWholeRewriteLosesNothingOfTheKeptGame) {
    PlayTurns(3);
    const QString file = Keep();
    kept.beginNewGame();
    kept.waitForWrites();
    ASSERT_TRUE(LoadGameFromFile(game, file).accepted());
    journal.reset(LoadJournal(JournalPathFor(file), GameDigest(game)));
    ASSERT_EQ(game.history.FirstTurn(), 0);
    ASSERT_TRUE(kept.beginLoadedGame(file));
    std::map<std::int32_t, std::pair<GameHistory, QList<JournalEntry>>> asPlayed;
    asPlayed[game.turn] = {game.history, journal.entries()};
    ino_t history = Inode(HistoryPathBeside(file));
    ino_t journalFile = Inode(JournalPathFor(file));
    int rewrites = 0;
    DiskRecorder disk(file);
    for (int keeps = 0; rewrites < 3 && keeps < 3000; ++keeps) {
        PassTurns(1);
        asPlayed.erase(game.turn - 2);
        asPlayed[game.turn] = {game.history, journal.entries()};
        Keep();
        const std::vector<DiskAtACrash> states = disk.takeStates();
        const ino_t nowHistory = Inode(HistoryPathBeside(file));
        const ino_t nowJournal = Inode(JournalPathFor(file));
        if (nowHistory == history && nowJournal == journalFile)
            continue;
        rewrites += int(nowHistory != history) + int(nowJournal != journalFile);
        history = nowHistory;
        journalFile = nowJournal;
        for (std::size_t i = 0; i < states.size(); ++i) {
            const DiskAtACrash& s = states[i];
            const std::int32_t turn = TurnIn(s.game);
            ASSERT_TRUE(asPlayed.count(turn)) << "turn " << game.turn << ", state " << i;
            GameHistory back;
            EXPECT_TRUE(DecodeHistory(s.history, DigestOf(s.game), turn, back))
                << "turn " << game.turn << ", state " << i;
            EXPECT_EQ(back, asPlayed[turn].first) << "turn " << game.turn << ", state " << i;
            EXPECT_EQ(DecodeJournal(s.journal, DigestOf(s.game)), asPlayed[turn].second)
                << "turn " << game.turn << ", state " << i;
        }
    }
    EXPECT_GE(rewrites, 3);
}

// A piece cut short at any byte (a crash halfway through its write) ends the file: the
// keep before it is whole, the one it belonged to is not taken.
TEST_F(KeptHistoryTest, APieceCutShortEndsTheFile) {
    PlayTurns(1);
    const QString file = Keep();
    PlayTurns(1);
    Keep();
    const GameHistory before = game.history;
    const QByteArray digestBefore = GameDigest(game);
    const QByteArray historyBefore = Contents(HistoryPathBeside(file));
    const QByteArray journalBefore = Contents(JournalPathFor(file));
    PlayTurns(1);
    Keep();
    const QByteArray history = Contents(HistoryPathBeside(file));
    const QByteArray journalFile = Contents(JournalPathFor(file));
    ASSERT_TRUE(history.startsWith(historyBefore));
    ASSERT_TRUE(journalFile.startsWith(journalBefore));
    for (qsizetype cut = historyBefore.size(); cut < history.size(); ++cut) {
        GameHistory back;
        EXPECT_TRUE(DecodeHistory(history.first(cut), digestBefore, game.turn - 1, back)) << cut;
        EXPECT_EQ(back, before) << cut;
        EXPECT_FALSE(DecodeHistory(history.first(cut), GameDigest(game), game.turn, back)) << cut;
    }
    for (qsizetype cut = journalBefore.size(); cut < journalFile.size(); ++cut)
        EXPECT_EQ(DecodeJournal(journalFile.first(cut), digestBefore).size(),
                  journal.entries().size() - 1)
            << cut;
}

// The bytes of one piece for the turns from `first`, for a game of a made-up digest.
QByteArray HistoryOf(std::int32_t first, std::size_t turns, const QByteArray& digest) {
    const std::vector<TurnRecord> records(turns);
    return QByteArray(HISTORY_MAGIC, 8) + CompanionPiece(HistoryPiece(first, records, {}), digest);
}

// Every way a history file can fail to be the loaded game's, or to be whole.
TEST_F(KeptHistoryTest, DamagedOrForeignBytesAreNeverTaken) {
    PlayTurns(20);
    const QByteArray digest = GameDigest(game);
    const QByteArray good = EncodeHistory(game.history, digest);
    QByteArray otherDigest = digest;
    otherDigest[0] = char(otherDigest[0] ^ 1);
    QByteArray flipped = good;
    flipped[flipped.size() - 100] = char(flipped[flipped.size() - 100] ^ 1);
    const QByteArray payload =
        HistoryPiece(game.history.FirstTurn(), game.history.Turns(), game.history.Events());
    // Counts of turns and events beyond the bytes, in a piece whose check fits: the
    // counts are checked before anything is allocated for them.
    QByteArray hugePayload = payload;
    hugePayload[7] = char(0x7f);
    const QByteArray huge = QByteArray(HISTORY_MAGIC, 8) + CompanionPiece(hugePayload, digest);
    // A value the game never holds, in a piece whose check fits.
    QByteArray unknownPayload = payload;
    unknownPayload[unknownPayload.size() - 3] = char(HAPPENING_KINDS);
    const QByteArray unknownKind =
        QByteArray(HISTORY_MAGIC, 8) + CompanionPiece(unknownPayload, digest);
    // A second piece that does not start where the first ended.
    const QByteArray gap =
        good + CompanionPiece(HistoryPiece(game.history.LastTurn() + 2, {}, {}), digest);
    QByteArray wrongMagic = good;
    wrongMagic[0] = 'X';
    // The file of earlier versions: the magic, the game's digest, the digest of the rest.
    const QByteArray earlier = QByteArray("TRVHIST1") + digest +
                               QCryptographicHash::hash(payload, QCryptographicHash::Sha256) +
                               payload;
    QByteArray earlierFlipped = earlier;
    earlierFlipped[earlier.size() - 1] = char(earlierFlipped[earlier.size() - 1] ^ 1);
    struct Case {
        const char* what;
        QByteArray bytes;
        QByteArray digest;
        std::int32_t turn;
        bool taken;
    };
    const Case cases[] = {
        {"the game's own", good, digest, 20, true},
        {"as earlier versions wrote it", earlier, digest, 20, true},
        {"as earlier versions wrote it, damaged", earlierFlipped, digest, 20, false},
        {"another game's", good, otherDigest, 20, false},
        {"ending at another turn", good, digest, 21, false},
        {"cut short", good.first(good.size() - 10), digest, 20, false},
        {"only the magic", good.first(8), digest, 20, false},
        {"a damaged byte", flipped, digest, 20, false},
        {"counts beyond the bytes", huge, digest, 20, false},
        {"an unknown happening", unknownKind, digest, 20, false},
        {"a piece after a gap", gap, digest, 20, false},
        {"another kind of file", wrongMagic, digest, 20, false},
        {"empty", QByteArray(), digest, 20, false},
        {"the last turn a game reaches", HistoryOf(TURN_MAX - 1, 2, digest), digest, TURN_MAX,
         true},
        {"past the last turn a game reaches", HistoryOf(TURN_MAX, 2, digest), digest, TURN_MAX + 1,
         false},
        {"past the last turn that counts", HistoryOf(INT32_MAX - 1, 2, digest), digest, INT32_MAX,
         false},
        {"a negative turn", HistoryOf(-1, 2, digest), digest, 0, false},
    };
    const Organism none[ORGANISM_COUNT] = {};
    for (const Case& c : cases) {
        GameHistory history;
        history.Start(99, none);
        const GameHistory before = history;
        EXPECT_EQ(DecodeHistory(c.bytes, c.digest, c.turn, history), c.taken) << c.what;
        if (!c.taken)
            EXPECT_EQ(history, before) << c.what;
        else if (c.bytes == good || c.bytes == earlier)
            EXPECT_EQ(history, game.history) << c.what;
        else
            EXPECT_EQ(history.LastTurn(), c.turn) << c.what;
    }
}

// A journal file: its own game's entries, nothing of another game, and of a file of
// earlier versions (a text of one entry a line) the lines that are entries, each cut to
// what the journal keeps.
TEST(JournalFileTest, TakesTheEntriesOfItsGameOnly) {
    const QByteArray digest = DigestOf("игра");
    const QByteArray other = DigestOf("другая");
    const QList<JournalEntry> entries = {{1, QStringLiteral("Битва проиграна! :-(")},
                                         {12, QStringLiteral("вторая\tс табуляцией")}};
    const QByteArray file = EncodeJournal(entries, digest);
    const QByteArray grown =
        file + CompanionPiece(JournalPiece({{13, QStringLiteral("после")}}), other);
    const QByteArray longLine = "5\t" + QByteArray(8 << 20, 'a') + "\n6\tпотом\n";
    struct Case {
        const char* what;
        QByteArray bytes;
        QByteArray digest;
        QList<JournalEntry> taken;
    };
    const Case cases[] = {
        {"its game's", file, digest, entries},
        {"another game's", file, other, {}},
        {"up to its game", grown, digest, entries},
        {"up to the other game", grown, other, entries + QList<JournalEntry>{{13, "после"}}},
        {"earlier versions' lines",
         "garbage\n-3\tnegative\nx\tnot a turn\n\t\n7\tгодная\n\xff\xfe\n9\t",
         digest,
         {{7, QStringLiteral("годная")}, {9, QString()}}},
        {"an earlier line of 8 MB",
         longLine,
         digest,
         {{5, QString(Journal::MAX_TEXT, QLatin1Char('a'))}, {6, QStringLiteral("потом")}}},
        {"empty", QByteArray(), digest, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeJournal(c.bytes, c.digest), c.taken) << c.what;
}

// What the journal keeps of an entry: one line of at most MAX_TEXT characters, never
// half of one; the newest MAX_ENTRIES entries.
TEST(JournalFileTest, KeepsEntriesWithinTheirBounds) {
    const QString pair = QStringLiteral("\U0001F600");
    const QString longText = QString(Journal::MAX_TEXT - 1, QLatin1Char('x')) + pair;
    Journal journal;
    journal.add(1, longText);
    journal.add(2, QStringLiteral("строка\nс переносом\r"));
    EXPECT_EQ(journal.entries()[0].text, QString(Journal::MAX_TEXT - 1, QLatin1Char('x')));
    EXPECT_EQ(journal.entries()[1].text, QStringLiteral("строка с переносом "));
    for (int i = 0; i < Journal::MAX_ENTRIES + 3; ++i)
        journal.add(i, QString::number(i));
    EXPECT_EQ(journal.entries().size(), Journal::MAX_ENTRIES);
    EXPECT_EQ(journal.entries().first().turn, 3);
    EXPECT_EQ(journal.addedSinceReset(), Journal::MAX_ENTRIES + 5);
    const QByteArray digest = DigestOf("игра");
    EXPECT_EQ(DecodeJournal(EncodeJournal(journal.entries(), digest), digest), journal.entries());
}

} // namespace
} // namespace trivens::testing
