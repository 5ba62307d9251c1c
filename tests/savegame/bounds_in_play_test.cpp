// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A game read at the edge of what the reader accepts is played one step further: the value
// stays at its bound, and the game is saved and read back as it stands.

#include <gtest/gtest.h>

#include <functional>

#include "../rules/board_fixture.h"
#include "rules/bounds.h"
#include "rules/player_actions.h"
#include "rules/turn.h"
#include "rules/visibility.h"
#include "savegame/game_checks.h"
#include "savegame/game_file.h"

namespace trivens::testing {
namespace {

struct BoundInPlay {
    const char* name;
    std::function<std::int32_t&(Game&)> value; // the number that play would raise
    std::int32_t bound;
    std::initializer_list<int> draws;
    std::function<void(Game&)> play;
};

void PrintTo(const BoundInPlay& c, std::ostream* os) {
    *os << c.name;
}

// The player at (17, 17), opponent 0 on the cell to its right as well as in its corner.
constexpr int TARGET_X = 18, TARGET_Y = 17;

void AttackTarget(Game& game) {
    CaptureCell(game, {TARGET_X, TARGET_Y});
}

void BuyAggression(Game& game) {
    game.mutationMode = true;
    BuyLevel(game, Trait::Aggression);
}

const BoundInPlay CASES[] = {
    {"Turn", [](Game& game) -> std::int32_t& { return game.turn; }, TURN_MAX, {}, EndTurn},
    // The flat price makes the aggression level the one a player can buy up to its bound.
    {"agsize",
     [](Game& game) -> std::int32_t& { return game.organisms[PLAYER].aggression; },
     LEVEL_MAX,
     {},
     BuyAggression},
    // The player wins: no protection for the loser (0), no consolation (0).
    {"bitv",
     [](Game& game) -> std::int32_t& { return game.organisms[PLAYER].battlesWon; },
     LEVEL_MAX,
     {0, 0},
     AttackTarget},
    // The loser hardens against the spores (1, 4) or the claws (1, 2).
    {"Zspory",
     [](Game& game) -> std::int32_t& { return game.organisms[0].sporesProtection; },
     LEVEL_MAX,
     {1, 4, 0},
     AttackTarget},
    {"Zkleschni",
     [](Game& game) -> std::int32_t& { return game.organisms[0].clawsProtection; },
     LEVEL_MAX,
     {1, 2, 0},
     AttackTarget},
    // Consolations of the beaten opponent: a spike level, or vitality with full life.
    {"schip",
     [](Game& game) -> std::int32_t& { return game.organisms[0].spike; },
     LEVEL_MAX,
     {0, 5},
     AttackTarget},
    {"vital",
     [](Game& game) -> std::int32_t& { return game.organisms[0].vitality; },
     VITALITY_MAX,
     {0, 3},
     AttackTarget},
};

class BoundInPlayTest : public BoardTest, public ::testing::WithParamInterface<BoundInPlay> {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        GiveEveryoneOneCell();
        Give(0, TARGET_X, TARGET_Y);
        // Strong enough to win any fight at once, with a treasury that buys anything.
        game.organisms[PLAYER].spike = LEVEL_MAX;
        game.organisms[PLAYER].aminoAcids = 2'000'000'000;
        game.organisms[0].life = FullLife(game.organisms[0]);
        UpdateVisibility(game);
    }

    // The state as the reader sees it once saved: accepted, and the same bytes again.
    void ExpectSavedAndReadBack(const char* when) {
        const std::optional<QByteArray> bytes = EncodeGame(CaptureGame(game));
        ASSERT_TRUE(bytes) << when;
        SavedGame read;
        const ReadResult r = ParseGame(*bytes, read);
        ASSERT_TRUE(r.accepted()) << when << ": " << r.reason();
        EXPECT_EQ(EncodeGame(read), bytes) << when;
    }
};

TEST_P(BoundInPlayTest, StaysAtTheBoundAndReadsBack) {
    const BoundInPlay& c = GetParam();
    c.value(game) = c.bound;
    ExpectSavedAndReadBack("before");
    Script(c.draws);
    c.play(game);
    EXPECT_EQ(c.value(game), c.bound);
    ExpectSavedAndReadBack("after");
}

INSTANTIATE_TEST_SUITE_P(Bounds, BoundInPlayTest, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A level at its bound is not bought: nothing is paid and the turn's one purchase is left.
TEST_F(BoardTest, LevelAtItsBoundIsNotBought) {
    GiveEveryoneOneCell();
    game.organisms[PLAYER].aggression = LEVEL_MAX;
    game.organisms[PLAYER].aminoAcids = 1000;
    game.mutationMode = true;
    BuyLevel(game, Trait::Aggression);
    EXPECT_EQ(game.organisms[PLAYER].aminoAcids, 1000);
    EXPECT_FALSE(game.organisms[PLAYER].mutated);
}

} // namespace
} // namespace trivens::testing
