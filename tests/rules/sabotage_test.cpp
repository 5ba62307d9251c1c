// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules_fixture.h"

#include "rules/sabotage.h"

namespace trivens::testing {
namespace {

// Checks what one call of Sabotage does to the owner's tentacle, to the victim and to the screen
// log. The tests arm the owner through GiveTentacles, then script the draws: first the victim,
// drawn again until it fits, then the effect. The fixture's teardown fails on a leftover draw and
// its random source on a missing one, so each script also fixes how many draws are made. A
// parameterised suite covers the draws that end in failure.
class SabotageTest : public FiveOrganismsTest {
protected:
    // Fills the slots from 0 upwards. Progress starts at 40, not 0, so that a reset to 0 shows up
    // in the checks.
    void GiveTentacles(int owner, int count) {
        for (int s = 0; s < count; ++s)
            game.organisms[owner].tentacles[s] = {1, 40};
        game.organisms[owner].tentacleCount = count;
    }
};

TEST_F(SabotageTest, LastTentacleIsKeptAndStartsAgain) {
    GiveTentacles(0, 1);
    // Victim 1, then effect 0, which fails; the tentacle is spent or restarted whatever the effect
    // does.
    Script({1, 0});
    Sabotage(game, 0, 0);
    EXPECT_EQ(game.organisms[0].tentacleCount, 1);
    EXPECT_EQ(game.organisms[0].tentacles[0].active, 1);
    EXPECT_EQ(game.organisms[0].tentacles[0].progress, 0);
}

TEST_F(SabotageTest, OneOfSeveralTentaclesIsUsedUp) {
    GiveTentacles(0, 3);
    Script({1, 0});
    Sabotage(game, 0, 1);
    EXPECT_EQ(game.organisms[0].tentacleCount, 2);
    // The used slot is cleared in place: slot 0 keeps its progress of 40 and nothing moves up, so
    // active slots need not be contiguous.
    EXPECT_EQ(game.organisms[0].tentacles[1].active, 0);
    EXPECT_EQ(game.organisms[0].tentacles[1].progress, 0);
    EXPECT_EQ(game.organisms[0].tentacles[0].progress, 40);
}

TEST_F(SabotageTest, GuardLeavesEverythingAlone) {
    GiveTentacles(PLAYER, 2);
    for (int k = 0; k < OPPONENT_COUNT; ++k)
        game.organisms[k].alive = 0;
    // No draws are scripted, so drawing a victim before the guard would fail the test too.
    Sabotage(game, PLAYER, 0);
    EXPECT_EQ(game.organisms[PLAYER].tentacleCount, 2);
    EXPECT_EQ(game.organisms[PLAYER].tentacles[0].active, 1);

    game.organisms[2].alive = 1;
    game.organisms[PLAYER].alive = 0;
    GiveTentacles(2, 2);
    Sabotage(game, 2, 0); // nobody but the owner is alive
    EXPECT_EQ(game.organisms[2].tentacleCount, 2);
    EXPECT_TRUE(screen.log.empty());
}

TEST_F(SabotageTest, VictimIsDrawnUntilAnotherLivingOrganismComes) {
    GiveTentacles(PLAYER, 1);
    game.organisms[1].alive = 0;
    game.organisms[2].vitality = 5;
    // 4 is the owner itself and 1 is dead, so both are passed over; 2 is accepted, and the last 4
    // is the effect that lowers vitality.
    Script({4, 1, 2, 4});
    Sabotage(game, PLAYER, 0);
    EXPECT_EQ(game.organisms[2].vitality, 4);
    EXPECT_EQ(game.organisms[2].life, 10) << "life stays until the next battle";
    EXPECT_EQ(screen.log, std::vector<std::string>{
                              "message Понижен уровень ЖИЗНЕСПОСОБНОСТИ у тривена: Враг2"});
}

TEST_F(SabotageTest, TheftFromThePlayer) {
    GiveTentacles(1, 1);
    game.turn = 10;
    game.organisms[PLAYER].aminoAcids = 3000;
    game.organisms[1].aminoAcids = 50;
    Script({PLAYER, 2});
    Sabotage(game, 1, 0);
    // The victim stops at 0 instead of going negative, yet the thief still gains the full 1000,
    // from 50 to 1050.
    EXPECT_EQ(game.organisms[PLAYER].aminoAcids, 0);
    EXPECT_EQ(game.organisms[1].aminoAcids, 1050);
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(screen.log, (std::vector<std::string>{"cue Sabot.wav",
                                                    "message ВНИМАНИЕ! Враг провел саботаж!"}));
}

TEST_F(SabotageTest, TheftByThePlayerKeepsWhatIsLeft) {
    GiveTentacles(PLAYER, 1);
    game.turn = 1;
    game.organisms[3].aminoAcids = 6000;
    Script({3, 2});
    Sabotage(game, PLAYER, 0);
    // The victim loses more than the thief gains: 6000 - 995 = 5005 against 1000.
    EXPECT_EQ(game.organisms[3].aminoAcids, 995);
    EXPECT_EQ(game.organisms[PLAYER].aminoAcids, 1000);
    EXPECT_EQ(screen.log,
              std::vector<std::string>{"message Понижен уровень АМИНОКИСЛОТ у тривена: Враг3"});
}

struct FailedRow {
    int draw;
    // Null for a draw that fails whatever the victim's values are.
    std::int32_t Organism::*field;
    std::int32_t value;
};

class FailedSabotage : public SabotageTest, public ::testing::WithParamInterface<FailedRow> {};

TEST_P(FailedSabotage, PlayerIsToldAndNothingChanges) {
    GiveTentacles(PLAYER, 1);
    const FailedRow row = GetParam();
    if (row.field)
        game.organisms[0].*row.field = row.value;
    // Copied after the field is set, so the comparison is with the value the sabotage met.
    const Organism before = game.organisms[0];
    Script({0, row.draw});
    Sabotage(game, PLAYER, 0);
    EXPECT_EQ(screen.log, std::vector<std::string>{"message Саботаж не удался! :-("});
    if (row.field) {
        EXPECT_EQ(game.organisms[0].*row.field, before.*row.field);
    }
    EXPECT_EQ(game.organisms[0].aminoAcids, before.aminoAcids);
}

// The rows with a field hold it at a value that is not lowered further: vitality fails at 2, while
// an earlier test lowers it from 5 to 4.
INSTANTIATE_TEST_SUITE_P(Rows, FailedSabotage,
                         ::testing::Values(FailedRow{0, nullptr, 0}, FailedRow{9, nullptr, 0},
                                           FailedRow{5, &Organism::regeneration, 0},
                                           FailedRow{7, &Organism::speed, 1},
                                           FailedRow{4, &Organism::vitality, 2},
                                           FailedRow{8, &Organism::sensor, 0},
                                           FailedRow{20, &Organism::sporesProtection, 0}));

TEST_F(SabotageTest, OpponentAgainstOpponentShowsNothing) {
    GiveTentacles(0, 1);
    // The effect itself works, 2 to 1; only the report is left out, as the player is neither owner
    // nor victim.
    game.organisms[3].clawsProtection = 2;
    Script({3, 18});
    Sabotage(game, 0, 0);
    EXPECT_EQ(game.organisms[3].clawsProtection, 1);
    EXPECT_TRUE(screen.log.empty());
}

} // namespace
} // namespace trivens::testing
