// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_fixture.h"

#include "rules/invariants.h"

namespace trivens::testing {
namespace {

// Builds one consistent state and then breaks it in one place at a time, to pin down the text that
// DescribeInvariantFault returns. Everyone holds one cell, the player a second at (17, 18), and
// organism 1 has one active tentacle. ConsistentStatePasses checks this state as it is. Fault
// inherits the same SetUp, so each case starts from a fresh copy of it, applies its change and
// compares the whole report.
class InvariantsTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        GiveEveryoneOneCell();
        Give(PLAYER, 17, 18);
        AddTentacleTo(1);
        game.organisms[PLAYER].captured = game.organisms[PLAYER].mutated =
            1; // the player's own flags are fine
    }
    // Slot 7 is filled while the slots before it stay inactive, so tentacleCount has to match the
    // number of active slots, not the position of the last one.
    void AddTentacleTo(int k) {
        game.organisms[k].tentacles[7] = {1, 3};
        game.organisms[k].tentacleCount = 1;
    }
};

TEST_F(InvariantsTest, ConsistentStatePasses) {
    EXPECT_EQ(DescribeInvariantFault(game), "");
}

struct FaultCase {
    void (*breakIt)(Game& game);
    const char* report;
};

class Fault : public InvariantsTest, public ::testing::WithParamInterface<FaultCase> {};

// The change comes after SetUp and is the only one, so the report can be due to nothing else.
TEST_P(Fault, IsReported) {
    GetParam().breakIt(game);
    EXPECT_EQ(DescribeInvariantFault(game), GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Fault,
    ::testing::Values(FaultCase{[](Game& game) { game.organisms[PLAYER].size = 3; },
                                "organism 4: size 3 but 2 cells owned"},
                      FaultCase{[](Game& game) { game.board[5][5].owner = 2; },
                                "organism 2: size 1 but 2 cells owned"},
                      FaultCase{[](Game& game) { game.organisms[3].alive = 0; },
                                "organism 3: alive 0 with 1 cells owned"},
                      FaultCase{[](Game& game) {
                                    // The cell and the size change together: 0 cells against size
                                    // 0 agree, which leaves alive as the one value that
                                    // contradicts the board.
                                    game.board[0][0].owner = FREE;
                                    game.organisms[0].size = 0;
                                },
                                "organism 0: alive 1 with 0 cells owned"},
                      FaultCase{[](Game& game) { game.organisms[1].tentacleCount = 2; },
                                "organism 1: tentacleCount 2 but 1 active slots"},
                      FaultCase{[](Game& game) { game.organisms[1].tentacles[7].active = 0; },
                                "organism 1: tentacleCount 1 but 0 active slots"},
                      FaultCase{[](Game& game) { game.organisms[2].captured = 1; },
                                "organism 2: an opponent's per-turn flag is set"},
                      FaultCase{[](Game& game) { game.organisms[0].mutated = 1; },
                                "organism 0: an opponent's per-turn flag is set"},
                      FaultCase{[](Game& game) { game.board[3][4].owner = 9; },
                                "cell (3, 4): owner 9"}));

} // namespace
} // namespace trivens::testing
