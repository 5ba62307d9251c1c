// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history kept beside the kept game: a resumed game goes on with it, and a history
// that is not the loaded game's is never taken.
#include <gtest/gtest.h>

#include <memory>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

#include "rules/game.h"
#include "rules/new_game.h"
#include "rules/turn.h"
#include "savegame/game_file.h"
#include "savegame/game_file_commands.h"
#include "savegame/history_file.h"
#include "savegame/kept_game.h"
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

class KeptHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.random.Seed(5);
        NewGame(game, "Валеонис");
        kept.beginNewGame();
    }

    void PlayTurns(int n) {
        for (int i = 0; i < n; ++i)
            EndTurn(game);
    }

    // Keeps the game as the window does after a turn; the kept file, once on the disk.
    QString Keep() {
        kept.keep(game);
        kept.waitForWrites();
        return kept.path();
    }

    TemporaryHome home;
    Game game;
    KeptGame kept;
};

TEST_F(KeptHistoryTest, AResumedGameKeepsItsHistory) {
    PlayTurns(60);
    const QString file = Keep();
    const GameHistory played = game.history;
    ASSERT_EQ(played.LastTurn(), 60);
    ASSERT_TRUE(QFile::exists(HistoryPathBeside(file)));

    NewGame(game, "Другой");
    ASSERT_TRUE(LoadGameFromFile(game, file).accepted());
    EXPECT_EQ(game.history, played);
    PlayTurns(1);
    EXPECT_EQ(game.history.FirstTurn(), 0);
    EXPECT_EQ(game.history.LastTurn(), 61);
}

// The kept game written again without its history (or by a program that writes none)
// leaves a history that is no longer the game's.
TEST_F(KeptHistoryTest, AHistoryOfAnotherGameIsIgnored) {
    PlayTurns(30);
    const QString file = Keep();
    PlayTurns(1);
    ASSERT_TRUE(SaveGameToFile(game, file));
    ASSERT_TRUE(LoadGameFromFile(game, file).accepted());
    EXPECT_EQ(game.history.FirstTurn(), 31);
    EXPECT_EQ(game.history.LastTurn(), 31);
}

TEST_F(KeptHistoryTest, AGameFromAnyOtherFileStartsItsHistoryAtTheLoad) {
    PlayTurns(12);
    const QString path = home.path() + QStringLiteral("/saved.trv");
    ASSERT_TRUE(SaveGameToFile(game, path));
    ASSERT_TRUE(LoadGameFromFile(game, path).accepted());
    EXPECT_EQ(game.history.FirstTurn(), 12);
    EXPECT_EQ(game.history.Turns().size(), 1u);
}

TEST_F(KeptHistoryTest, TheEndOfTheGameRemovesTheHistoryWithTheGame) {
    PlayTurns(3);
    const QString file = Keep();
    ASSERT_TRUE(QFile::exists(HistoryPathBeside(file)));
    for (int k = 0; k < OPPONENT_COUNT; ++k)
        game.organisms[k].alive = 0;
    Keep();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(HistoryPathBeside(file)));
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
    // Counts of turns and events beyond the bytes, with the digest of the rest made to fit:
    // the counts are checked before anything is allocated for them.
    QByteArray huge = good;
    huge[72 + 7] = char(0x7f);
    huge.replace(40, 32, QCryptographicHash::hash(huge.sliced(72), QCryptographicHash::Sha256));
    // A value the game never holds, with a fitting digest.
    QByteArray unknownKind = good;
    unknownKind[unknownKind.size() - 3] = char(HAPPENING_KINDS);
    unknownKind.replace(
        40, 32, QCryptographicHash::hash(unknownKind.sliced(72), QCryptographicHash::Sha256));
    QByteArray wrongMagic = good;
    wrongMagic[0] = 'X';
    struct Case {
        const char* what;
        QByteArray bytes;
        QByteArray digest;
        std::int32_t turn;
        bool taken;
    };
    const Case cases[] = {
        {"the game's own", good, digest, 20, true},
        {"another game's", good, otherDigest, 20, false},
        {"ending at another turn", good, digest, 21, false},
        {"cut short", good.first(good.size() - 10), digest, 20, false},
        {"only the head", good.first(72), digest, 20, false},
        {"a damaged byte", flipped, digest, 20, false},
        {"counts beyond the bytes", huge, digest, 20, false},
        {"an unknown happening", unknownKind, digest, 20, false},
        {"another kind of file", wrongMagic, digest, 20, false},
        {"empty", QByteArray(), digest, 20, false},
    };
    const TGamer none[ORGANISM_COUNT] = {};
    for (const Case& c : cases) {
        GameHistory history;
        history.Start(99, none);
        const GameHistory before = history;
        EXPECT_EQ(DecodeHistory(c.bytes, c.digest, c.turn, history), c.taken) << c.what;
        EXPECT_EQ(history, c.taken ? game.history : before) << c.what;
    }
}

} // namespace
} // namespace trivens::testing
