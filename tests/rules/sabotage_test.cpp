// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules_fixture.h"

#include "rules/sabotage.h"

namespace trivens::testing {
namespace {

class SabotageTest : public FiveOrganismsTest {
protected:
    void GiveTentacles(int owner, int count) {
        for (int s = 0; s < count; ++s)
            game.organisms[owner].schup[s] = {1, 40};
        game.organisms[owner].kolschup = count;
    }
};

TEST_F(SabotageTest, LastTentacleIsKeptAndStartsAgain) {
    GiveTentacles(0, 1);
    Script({1, 0});
    Sabotage(game, 0, 0);
    EXPECT_EQ(game.organisms[0].kolschup, 1);
    EXPECT_EQ(game.organisms[0].schup[0].active, 1);
    EXPECT_EQ(game.organisms[0].schup[0].progress, 0);
}

TEST_F(SabotageTest, OneOfSeveralTentaclesIsUsedUp) {
    GiveTentacles(0, 3);
    Script({1, 0});
    Sabotage(game, 0, 1);
    EXPECT_EQ(game.organisms[0].kolschup, 2);
    EXPECT_EQ(game.organisms[0].schup[1].active, 0);
    EXPECT_EQ(game.organisms[0].schup[1].progress, 0);
    EXPECT_EQ(game.organisms[0].schup[0].progress, 40);
}

TEST_F(SabotageTest, GuardLeavesEverythingAlone) {
    GiveTentacles(PLAYER, 2);
    for (int k = 0; k < OPPONENT_COUNT; ++k)
        game.organisms[k].alive = 0;
    Sabotage(game, PLAYER, 0);
    EXPECT_EQ(game.organisms[PLAYER].kolschup, 2);
    EXPECT_EQ(game.organisms[PLAYER].schup[0].active, 1);

    game.organisms[2].alive = 1;
    game.organisms[PLAYER].alive = 0;
    GiveTentacles(2, 2);
    Sabotage(game, 2, 0); // nobody but the owner is alive
    EXPECT_EQ(game.organisms[2].kolschup, 2);
    EXPECT_TRUE(screen.log.empty());
}

TEST_F(SabotageTest, VictimIsDrawnUntilAnotherLivingOrganismComes) {
    GiveTentacles(PLAYER, 1);
    game.organisms[1].alive = 0;
    game.organisms[2].vital = 5;
    Script({4, 1, 2, 4});
    Sabotage(game, PLAYER, 0);
    EXPECT_EQ(game.organisms[2].vital, 4);
    EXPECT_EQ(game.organisms[2].live, 10) << "life stays until the next battle";
    EXPECT_EQ(screen.log, std::vector<std::string>{
                              "message Понижен уровень ЖИЗНЕСПОСОБНОСТИ у тривена: Враг2"});
}

TEST_F(SabotageTest, TheftFromThePlayer) {
    GiveTentacles(1, 1);
    game.turn = 10;
    game.organisms[PLAYER].amin = 3000;
    game.organisms[1].amin = 50;
    Script({PLAYER, 2});
    Sabotage(game, 1, 0);
    EXPECT_EQ(game.organisms[PLAYER].amin, 0);
    EXPECT_EQ(game.organisms[1].amin, 1050);
    EXPECT_EQ(screen.log, (std::vector<std::string>{"cue Sabot.wav",
                                                    "message ВНИМАНИЕ! Враг провел саботаж!"}));
}

TEST_F(SabotageTest, TheftByThePlayerKeepsWhatIsLeft) {
    GiveTentacles(PLAYER, 1);
    game.turn = 1;
    game.organisms[3].amin = 6000;
    Script({3, 2});
    Sabotage(game, PLAYER, 0);
    EXPECT_EQ(game.organisms[3].amin, 995);
    EXPECT_EQ(game.organisms[PLAYER].amin, 1000);
    EXPECT_EQ(screen.log,
              std::vector<std::string>{"message Понижен уровень АМИНОКИСЛОТ у тривена: Враг3"});
}

struct FailedRow {
    int draw;
    std::int32_t TGamer::*field;
    std::int32_t value;
};

class FailedSabotage : public SabotageTest, public ::testing::WithParamInterface<FailedRow> {};

TEST_P(FailedSabotage, PlayerIsToldAndNothingChanges) {
    GiveTentacles(PLAYER, 1);
    const FailedRow row = GetParam();
    if (row.field)
        game.organisms[0].*row.field = row.value;
    const TGamer before = game.organisms[0];
    Script({0, row.draw});
    Sabotage(game, PLAYER, 0);
    EXPECT_EQ(screen.log, std::vector<std::string>{"message Саботаж не удался! :-("});
    if (row.field) {
        EXPECT_EQ(game.organisms[0].*row.field, before.*row.field);
    }
    EXPECT_EQ(game.organisms[0].amin, before.amin);
}

INSTANTIATE_TEST_SUITE_P(Rows, FailedSabotage,
                         ::testing::Values(FailedRow{0, nullptr, 0}, FailedRow{9, nullptr, 0},
                                           FailedRow{5, &TGamer::reg, 0},
                                           FailedRow{7, &TGamer::speed, 1},
                                           FailedRow{4, &TGamer::vital, 2},
                                           FailedRow{8, &TGamer::sensor, 0},
                                           FailedRow{20, &TGamer::Zspory, 0}));

TEST_F(SabotageTest, OpponentAgainstOpponentShowsNothing) {
    GiveTentacles(0, 1);
    game.organisms[3].Zkleschni = 2;
    Script({3, 18});
    Sabotage(game, 0, 0);
    EXPECT_EQ(game.organisms[3].Zkleschni, 1);
    EXPECT_TRUE(screen.log.empty());
}

} // namespace
} // namespace trivens::testing
