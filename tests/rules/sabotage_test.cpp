// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules_fixture.h"

#include "rules/sabotage.h"

namespace trivens::testing {
namespace {

// Tests one sabotage at a time by scripting its draws: first the victim, repeated until a living
// organism other than the owner comes up, then the number that selects what is attacked. The
// checks cover what happens to the tentacle used, what the victim loses and what the player gets
// to hear. The board plays no part; the five starting records are enough.
class SabotageTest : public FiveOrganismsTest {
protected:
    void GiveTentacles(int owner, int count) {
        // Slots are filled from 0 upwards to match the count. Progress 40 is not zero, so a reset
        // shows.
        for (int s = 0; s < count; ++s)
            Org[owner].schup[s] = {1, 40};
        Org[owner].kolschup = count;
    }
};

TEST_F(SabotageTest, LastTentacleIsKeptAndStartsAgain) {
    GiveTentacles(0, 1);
    // The victim is organism 1, and draw 0 is a sabotage that fails, so only the tentacle changes.
    Script({1, 0});
    Sabotage(0, 0);
    EXPECT_EQ(Org[0].kolschup, 1);
    EXPECT_EQ(Org[0].schup[0].active, 1);
    EXPECT_EQ(Org[0].schup[0].progress, 0);
}

TEST_F(SabotageTest, OneOfSeveralTentaclesIsUsedUp) {
    GiveTentacles(0, 3);
    Script({1, 0});
    Sabotage(0, 1);
    EXPECT_EQ(Org[0].kolschup, 2);
    EXPECT_EQ(Org[0].schup[1].active, 0);
    EXPECT_EQ(Org[0].schup[1].progress, 0);
    EXPECT_EQ(Org[0].schup[0].progress, 40);
}

TEST_F(SabotageTest, GuardLeavesEverythingAlone) {
    GiveTentacles(PLAYER, 2);
    for (int k = 0; k < OPPONENT_COUNT; ++k)
        Org[k].alive = 0;
    // Nothing is scripted, so a draw would fail the test: the guard must return before the search
    // for a victim, which could never end with no other organism alive.
    Sabotage(PLAYER, 0);
    EXPECT_EQ(Org[PLAYER].kolschup, 2);
    EXPECT_EQ(Org[PLAYER].schup[0].active, 1);

    Org[2].alive = 1;
    Org[PLAYER].alive = 0;
    GiveTentacles(2, 2);
    Sabotage(2, 0); // nobody but the owner is alive
    EXPECT_EQ(Org[2].kolschup, 2);
    EXPECT_TRUE(screen.log.empty());
}

TEST_F(SabotageTest, VictimIsDrawnUntilAnotherLivingOrganismComes) {
    GiveTentacles(PLAYER, 1);
    Org[1].alive = 0;
    Org[2].vital = 5;
    // Draw 4 is the player, who owns the tentacle, and 1 is dead, so both are passed over. Victim
    // 2 stands, and the final 4 selects vitality.
    Script({4, 1, 2, 4});
    Sabotage(PLAYER, 0);
    EXPECT_EQ(Org[2].vital, 4);
    EXPECT_EQ(Org[2].live, 10) << "life stays until the next battle";
    EXPECT_EQ(screen.log, std::vector<std::string>{
                              "message Понижен уровень ЖИЗНЕСПОСОБНОСТИ у тривена: Враг2"});
}

TEST_F(SabotageTest, TheftFromThePlayer) {
    GiveTentacles(1, 1);
    Turn = 10;
    Org[PLAYER].amin = 3000;
    Org[1].amin = 50;
    Script({PLAYER, 2});
    Sabotage(1, 0);
    // The loss stops at zero, while the thief gains 1000 whatever the victim lost: 50 + 1000 =
    // 1050.
    EXPECT_EQ(Org[PLAYER].amin, 0);
    EXPECT_EQ(Org[1].amin, 1050);
    EXPECT_EQ(screen.log, (std::vector<std::string>{"cue Sabot.wav",
                                                    "message ВНИМАНИЕ! Враг провел саботаж!"}));
}

TEST_F(SabotageTest, TheftByThePlayerKeepsWhatIsLeft) {
    GiveTentacles(PLAYER, 1);
    Turn = 1;
    Org[3].amin = 6000;
    Script({3, 2});
    Sabotage(PLAYER, 0);
    // The victim loses 5005 of 6000, but the player still gains only 1000.
    EXPECT_EQ(Org[3].amin, 995);
    EXPECT_EQ(Org[PLAYER].amin, 1000);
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
    // Rows with a null field need no preparation, and a null member pointer must not be applied.
    if (row.field)
        Org[0].*row.field = row.value;
    const TGamer before = Org[0];
    Script({0, row.draw});
    Sabotage(PLAYER, 0);
    EXPECT_EQ(screen.log, std::vector<std::string>{"message Саботаж не удался! :-("});
    if (row.field) {
        EXPECT_EQ(Org[0].*row.field, before.*row.field);
    }
    EXPECT_EQ(Org[0].amin, before.amin);
}

// Draws 0 and 9 fail with the starting values. The others fail because the trait is already too
// low to be reduced, which for vitality means 2 and for speed 1.
INSTANTIATE_TEST_SUITE_P(Rows, FailedSabotage,
                         ::testing::Values(FailedRow{0, nullptr, 0}, FailedRow{9, nullptr, 0},
                                           FailedRow{5, &TGamer::reg, 0},
                                           FailedRow{7, &TGamer::speed, 1},
                                           FailedRow{4, &TGamer::vital, 2},
                                           FailedRow{8, &TGamer::sensor, 0},
                                           FailedRow{20, &TGamer::Zspory, 0}));

TEST_F(SabotageTest, OpponentAgainstOpponentShowsNothing) {
    GiveTentacles(0, 1);
    Org[3].Zkleschni = 2;
    // Victim 3, then draw 18, which lowers Zkleschni from 2 to 1. The log stays empty because the
    // player is neither owner nor victim.
    Script({3, 18});
    Sabotage(0, 0);
    EXPECT_EQ(Org[3].Zkleschni, 1);
    EXPECT_TRUE(screen.log.empty());
}

} // namespace
} // namespace trivens::testing
