// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_fixture.h"

#include "rules/invariants.h"
#include "rules/turn.h"

namespace trivens::testing {
namespace {

using TurnTest = BoardTest;

using Log = std::vector<std::string>;

TEST_F(TurnTest, FirstTurnCountsAndRefreshesTheScreen) {
    GiveEveryoneOneCell();
    EndTurn(game);
    EXPECT_EQ(game.turn, 1);
    EXPECT_EQ(screen.log, (Log{"cue ClickHod.wav", "caption Ход 2", "stats 4", "affordable"}));
    EXPECT_TRUE(drawBounds.empty());
    EXPECT_EQ(game.organisms[0].aminoAcids, 1);
    EXPECT_TRUE(game.board[16][16].visible);
    EXPECT_EQ(DescribeInvariantFault(game), "");
}

TEST_F(TurnTest, NothingHappensInMutationMode) {
    GiveEveryoneOneCell();
    game.mutationMode = true;
    EndTurn(game);
    EXPECT_EQ(game.turn, 0);
    EXPECT_TRUE(screen.log.empty());
    EXPECT_EQ(game.organisms[0].aminoAcids, 0);
}

TEST_F(TurnTest, FirstAggressionAndCaptureComeInTheSixthTurn) {
    GiveEveryoneOneCell();
    for (int t = 1; t <= 5; ++t)
        EndTurn(game);
    EXPECT_TRUE(drawBounds.empty()) << "nothing is drawn in the first five turns";
    EXPECT_EQ(game.organisms[0].aminoAcids, 5);
    EXPECT_EQ(game.organisms[0].aggression, 1);
    // The player's own aggression step comes after the income, so already in the 5th.
    EXPECT_EQ(game.organisms[PLAYER].aggression, 2);
    EXPECT_EQ(game.organisms[PLAYER].aminoAcids, 0);

    // Each opponent draws until it hits a free cell next to its own; the first hit
    // of opponent 0 is not such a cell.
    Script({20, 20, 1, 0, 34, 0, 0, 34, 35, 34});
    EndTurn(game);
    for (int k = 0; k < OPPONENT_COUNT; ++k) {
        EXPECT_EQ(game.organisms[k].aggression, 2) << k;
        EXPECT_EQ(game.organisms[k].size, 2) << k;
        EXPECT_EQ(game.organisms[k].aminoAcids, 2) << k; // 5 - 5 + the income of two cells
    }
    EXPECT_EQ(game.board[1][0].owner, 0);
    EXPECT_EQ(game.board[34][0].owner, 1);
    EXPECT_EQ(game.board[0][34].owner, 2);
    EXPECT_EQ(game.board[35][34].owner, 3);
    EXPECT_EQ(drawBounds, std::vector<int>(10, BOARD_SIZE));
    EXPECT_EQ(DescribeInvariantFault(game), "");
}

TEST_F(TurnTest, OpponentMutatesOnlyAboveAggressionTwenty) {
    Give(0, 0, 0);
    game.organisms[0].size = game.organisms[0].aggression = 20; // no capture, no aggression step
    OpponentTurn(game, 0);
    EXPECT_TRUE(drawBounds.empty());

    game.organisms[0].size = game.organisms[0].aggression = 21;
    Script({0});
    OpponentTurn(game, 0);
    EXPECT_EQ(drawBounds, (std::vector<int>{52}));
}

// The opponents' table, written out independently of the code's: draw, field, unit.
struct OpponentRow {
    int draw;
    std::int32_t Organism::*field;
    int unit;
};
constexpr OpponentRow OPPONENT_ROWS[] = {
    {10, &Organism::sensor, 250},
    {13, &Organism::tentacleLevel, 600},
    {30, &Organism::spikeProtection, 80},
    {31, &Organism::claws, 30},
    {33, &Organism::bladesProtection, 80},
    {34, &Organism::blades, 30},
    {36, &Organism::clawsProtection, 80},
    {37, &Organism::spike, 30},
    {39, &Organism::tailProtection, 80},
    {40, &Organism::speed, 1000},
    {42, &Organism::sporesProtection, 80},
    {43, &Organism::regeneration, 300},
    {47, &Organism::tentacleCount, 200},
    {49, &Organism::vitality, 70},
    {50, &Organism::tail, 30},
    {51, &Organism::spores, 30},
};

class OpponentMutationTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        Give(0, 0, 0);
        Fresh();
    }
    // A mutating opponent that neither grows its aggression nor captures: both stop
    // at the aggression ceiling once size has reached aggression.
    void Fresh() {
        game.organisms[0] = StartingOrganism("Враг0");
        game.organisms[0].aggression = game.organisms[0].size = AGGRESSION_CEILING;
    }
    // One mutation phase with these draws and this much to pay with.
    Organism MutateWith(std::initializer_list<int> draws, int aminoAcids) {
        game.organisms[0].aminoAcids = aminoAcids;
        Script(draws);
        OpponentTurn(game, 0);
        return game.organisms[0];
    }
};

TEST_F(OpponentMutationTest, EveryRowRaisesAtExactlyItsPrice) {
    for (const OpponentRow& row : OPPONENT_ROWS) {
        SCOPED_TRACE(row.draw);
        Fresh();
        const int before = game.organisms[0].*row.field;
        const int price = (before + 1) * row.unit;

        Organism g = MutateWith({row.draw}, price - 1);
        EXPECT_EQ(g.*row.field, before);
        EXPECT_EQ(g.aminoAcids, price - 1);

        g = MutateWith({row.draw}, price);
        EXPECT_EQ(g.*row.field, before + 1);
        EXPECT_EQ(g.aminoAcids, 0);
        if (row.field == &Organism::tentacleCount) {
            EXPECT_EQ(g.tentacles[0].active, 1);
            EXPECT_EQ(g.tentacles[0].progress, 0) << "a new tentacle does not crawl yet";
        }
        if (row.field == &Organism::vitality) {
            EXPECT_EQ(g.life, 20);
        }
    }
}

TEST_F(OpponentMutationTest, DrawsOutsideTheTableChangeNothing) {
    for (int d = 0; d < 52; ++d) {
        bool inTable = false;
        for (const OpponentRow& row : OPPONENT_ROWS)
            inTable = inTable || row.draw == d;
        if (inTable)
            continue;
        const Organism g = MutateWith({d}, 900000);
        EXPECT_EQ(g.aminoAcids, 900000) << d;
    }
}

TEST_F(OpponentMutationTest, CapsStopTheRaiseWithoutAnotherDraw) {
    game.organisms[0].sensor = 36;
    EXPECT_EQ(MutateWith({10}, 900000).sensor, 36);
    game.organisms[0].tentacleCount = 20;
    for (Tentacle& slot : game.organisms[0].tentacles)
        slot = {1, 0};
    EXPECT_EQ(MutateWith({47}, 900000).tentacleCount, 20);
    EXPECT_EQ(game.organisms[0].aminoAcids, 900000);
    EXPECT_EQ(drawBounds.size(), 2u);
}

TEST_F(OpponentMutationTest, TwelveAndThirteenAreDrawnAgainAtTentacleLevelTen) {
    // 13 raises 9 to 10; then 12 and 13 no longer end the phase, 30 does.
    game.organisms[0].tentacleLevel = 9;
    Organism g = MutateWith({13, 12, 13, 30}, 6000 + 80);
    EXPECT_EQ(g.tentacleLevel, 10);
    EXPECT_EQ(g.spikeProtection, 1);
    EXPECT_EQ(g.aminoAcids, 0);
    EXPECT_EQ(drawBounds.size(), 4u);

    // Below level 10 a 12 or a 13 ends the phase like any other draw.
    game.organisms[0].tentacleLevel = 5;
    MutateWith({12}, 0);
    EXPECT_EQ(drawBounds.size(), 5u);
}

// A single tentacle launched with progress 0 arrives in the 38th turn at level 0 and in
// the 8th at level 10, for the player's tentacles and the opponents' alike.
struct ArrivalCase {
    int owner;
    int tentacleLevel;
    int arrivalTurn;
};

class TentacleArrival : public TurnTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(TentacleArrival, ArrivesInItsTurn) {
    const ArrivalCase c = GetParam();
    GiveEveryoneOneCell();
    for (int k = 0; k < OPPONENT_COUNT; ++k)
        game.organisms[k].aminoAcids = -1000; // no aggression, so no captures to script
    game.organisms[c.owner].tentacleLevel = c.tentacleLevel;
    game.organisms[c.owner].tentacles[0] = {1, 0};
    game.organisms[c.owner].tentacleCount = 1;
    for (int t = 1; t < c.arrivalTurn; ++t)
        EndTurn(game);
    EXPECT_TRUE(drawBounds.empty());
    EXPECT_EQ(game.organisms[c.owner].tentacles[0].progress, c.arrivalTurn - 1);

    const int victim = c.owner == PLAYER ? 0 : PLAYER;
    Script({victim, 0}); // the sabotage fails
    EndTurn(game);
    EXPECT_EQ(drawBounds, (std::vector<int>{5, 21}));
    EXPECT_EQ(game.organisms[c.owner].tentacles[0].progress, 0) << "the last tentacle starts again";
    EXPECT_EQ(Logged("message Саботаж не удался! :-("), c.owner == PLAYER);
}

INSTANTIATE_TEST_SUITE_P(Cases, TentacleArrival,
                         ::testing::Values(ArrivalCase{PLAYER, 0, 38}, ArrivalCase{PLAYER, 10, 8},
                                           ArrivalCase{2, 0, 38}, ArrivalCase{2, 10, 8}));

class OpponentCaptureTest : public TurnTest {
protected:
    // Opponent 0 at (0, 0) wants one more cell; its only neighbour that is not free is
    // (1, 0), where `defender` sits.
    void Neighbours(int defender) {
        Give(0, 0, 0);
        Give(defender, 1, 0);
        game.organisms[0].aggression = 2;
    }
};

TEST_F(OpponentCaptureTest, LostTrialStopsTheCapture) {
    Neighbours(1);
    game.organisms[1].tail = 1;
    game.organisms[1].life = 4; // the trial restores it
    Script({1, 0});
    OpponentTurn(game, 0);
    EXPECT_EQ(game.board[1][0].owner, 1);
    EXPECT_EQ(game.organisms[0].size, 1);
    EXPECT_EQ(game.organisms[0].battlesWon + game.organisms[1].battlesWon, 0) << "no real battle";
    EXPECT_EQ(game.organisms[1].life, 10);
    EXPECT_TRUE(screen.log.empty());
}

TEST_F(OpponentCaptureTest, WonTrialThenLostRealBattleTakesNothing) {
    // Wounded, the defender loses the trial; the trial heals it, and healed it wins.
    Neighbours(1);
    game.organisms[0].spike = 1;
    game.organisms[1].tail = 3;
    game.organisms[1].life = 2;
    Script({1, 0});
    OpponentTurn(game, 0);
    EXPECT_EQ(game.board[1][0].owner, 1);
    EXPECT_EQ(game.organisms[1].battlesWon, 1);
    EXPECT_EQ(game.organisms[1].size, 1);
}

TEST_F(OpponentCaptureTest, WonBattlesTakeTheCell) {
    Neighbours(1);
    game.organisms[0].spike = 5;
    Script({1, 0, 0}); // the cell, then no protection for the loser
    OpponentTurn(game, 0);
    EXPECT_EQ(game.board[1][0].owner, 0);
    EXPECT_EQ(game.organisms[0].size, 2);
    EXPECT_EQ(game.organisms[1].size, 0);
    EXPECT_EQ(game.organisms[1].alive, 0);
    EXPECT_EQ(DescribeInvariantFault(game), "");
}

TEST_F(OpponentCaptureTest, WholeBoardLeavesNothingToCapture) {
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y)
            Give(0, x, y);
    game.organisms[0].aggression = AGGRESSION_CEILING;
    Script({0}); // it still mutates
    OpponentTurn(game, 0);
    EXPECT_EQ(drawBounds, (std::vector<int>{52}));
    EXPECT_EQ(game.organisms[0].size, BOARD_SIZE * BOARD_SIZE);
}

TEST_F(TurnTest, IncomeStopsAtTheCeilingAndTheDeadEarnNothing) {
    GiveEveryoneOneCell();
    // Large sizes for the income, at the aggression ceiling so that only a mutation
    // draw happens in their phases.
    for (int k : {0, 1})
        game.organisms[k].size = game.organisms[k].aggression = AGGRESSION_CEILING;
    game.organisms[0].aminoAcids = AMINO_ACIDS_CEILING - AGGRESSION_CEILING + 1;
    game.organisms[1].aminoAcids = 950000; // a reward had raised it higher
    game.organisms[2].aminoAcids = 17;
    game.organisms[2].alive = 0;
    game.organisms[2].size = 0;
    game.board[0][35].owner = FREE;
    Script({0, 0});
    EndTurn(game);
    EXPECT_EQ(game.organisms[0].aminoAcids, AMINO_ACIDS_CEILING);
    EXPECT_EQ(game.organisms[1].aminoAcids, AMINO_ACIDS_CEILING);
    EXPECT_EQ(game.organisms[2].aminoAcids, 17);
    EXPECT_EQ(game.organisms[2].alive, 0);
    EXPECT_EQ(game.organisms[3].alive, 1);
}

TEST_F(TurnTest, DefeatInsideTheTurnLetsTheTurnRunToItsEnd) {
    Give(0, 16, 17);
    Give(1, 0, 0);
    Give(PLAYER, 17, 17);
    game.organisms[0].aggression = 2;
    game.organisms[0].spike = 5;
    game.organisms[PLAYER].captured = game.organisms[PLAYER].mutated = 1;
    game.organisms[1].aminoAcids = -1000;
    game.board[0][0].visible = 1;
    // Opponent 0 draws the player's cell, wins the trial and the real battle (no protection).
    Script({17, 17, 0});
    EndTurn(game);
    EXPECT_EQ(game.board[17][17].owner, 0);
    EXPECT_EQ(game.organisms[PLAYER].alive, 0);
    EXPECT_EQ(screen.log, (Log{"cue ClickHod.wav", "hint Враг0 напал на  Валеонис и ПОБЕДИЛ!",
                               "message На нас напал Враг0 и победил! :-(", "cue Smeh_1.wav",
                               "message Ну, все, БЛИН! Замочили меня! :-(", "menu", "caption Ход 2",
                               "stats 4", "affordable"}));
    EXPECT_EQ(game.organisms[1].aminoAcids, -999) << "the others still earn";
    EXPECT_EQ(game.organisms[PLAYER].captured + game.organisms[PLAYER].mutated, 0);
    EXPECT_TRUE(game.board[0][0].visible) << "the last view of the board stays";
    EXPECT_EQ(DescribeInvariantFault(game), "");
}

TEST_F(TurnTest, VictoryIsAnnouncedBeforeTheLastRefresh) {
    Give(PLAYER, 17, 17);
    EndTurn(game);
    EXPECT_EQ(screen.log,
              (Log{"cue ClickHod.wav", "message УРА-А-А! Я самый крутой тривен! Всэх зарэзаль! :-)",
                   "menu", "caption Ход 2", "stats 4", "affordable"}));
    EXPECT_TRUE(game.board[18][18].visible);
}

} // namespace
} // namespace trivens::testing
