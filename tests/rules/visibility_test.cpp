// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_fixture.h"

#include <climits>
#include <cstdint>
#include <random>

#include "rules/visibility.h"

namespace trivens::testing {
namespace {

// The tests place the player's cells themselves; only being alive matters here.
class VisibilityTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // Set after the base setup so that nothing there can override it; a dead player's view is
        // not updated at all.
        game.organisms[PLAYER].alive = 1;
    }
    int VisibleCount() const {
        int n = 0;
        // The flag is 0 or 1, so the sum is the number of visible cells.
        for (auto& column : game.board)
            for (auto& cell : column)
                n += cell.visible;
        return n;
    }
};

TEST_F(VisibilityTest, CornerSeesOnlyTheCellsOnTheBoard) {
    game.board[0][0].owner = PLAYER;
    // Shows that the view is rebuilt on each update rather than added to.
    game.board[20][20].visible = 1; // seen before, out of sight now
    UpdateVisibility(game);
    // A 3 by 3 square around the corner loses five cells to the board's edge, which leaves 2 by 2.
    EXPECT_EQ(VisibleCount(), 4);
    EXPECT_EQ(game.board[1][1].visible, 1);
    EXPECT_EQ(game.board[0][1].visible, 1);
    EXPECT_EQ(game.board[20][20].visible, 0);
}

struct SensorCase {
    int sensor;
    int visible;
};

class SensorRange : public VisibilityTest, public ::testing::WithParamInterface<SensorCase> {};

TEST_P(SensorRange, SquareAroundEveryOwnCell) {
    game.organisms[PLAYER].sensor = GetParam().sensor;
    game.board[10][10].owner = PLAYER;
    // Two adjacent cells make the squares overlap, so a cell seen from both must count once.
    game.board[11][10].owner = PLAYER;
    UpdateVisibility(game);
    EXPECT_EQ(VisibleCount(), GetParam().visible);
}

// With sensor 1 two squares of 9 share 6 cells: 9 + 9 - 6 = 12. From 35 on the whole board of 36
// by 36 is seen. INT_MAX and INT_MIN would overflow if simply added to or subtracted from a
// coordinate, and a negative sensor hides even the player's own cells.
INSTANTIATE_TEST_SUITE_P(Sensors, SensorRange,
                         ::testing::Values(SensorCase{0, 2}, SensorCase{1, 12},
                                           SensorCase{35, 1296}, SensorCase{1000, 1296},
                                           SensorCase{INT_MAX, 1296}, SensorCase{-1, 0},
                                           SensorCase{INT_MIN, 0}));

TEST_F(VisibilityTest, DeadPlayerKeepsTheLastView) {
    game.board[5][5].visible = 1;
    game.organisms[PLAYER].alive = 0;
    // A living player would see this cell, so a count of 1 proves that the update left the view
    // alone.
    game.board[30][30].owner = PLAYER;
    UpdateVisibility(game);
    EXPECT_EQ(VisibleCount(), 1);
    EXPECT_EQ(game.board[5][5].visible, 1);
}

} // namespace
} // namespace trivens::testing

namespace trivens::testing {
namespace {

// Marking each clipped square, cell by cell: the plain rule the quick one must match.
void MarkSquares(const Game& game, std::uint8_t seen[BOARD_SIZE][BOARD_SIZE], int r) {
    // The caller passes an uninitialised array, so it has to be cleared here.
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y)
            seen[x][y] = 0;
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y)
            if (game.board[x][y].owner == PLAYER)
                for (int vx = x - r; vx <= x + r; ++vx)
                    for (int vy = y - r; vy <= y + r; ++vy)
                        if (OnBoard(vx, vy))
                            seen[vx][vy] = 1;
}

TEST_F(VisibilityTest, MatchesMarkingEverySquareOnRandomBoards) {
    // The fixed seed repeats the same boards on every run with the same standard library.
    std::mt19937 gen(36);
    for (int round = 0; round < 400; ++round) {
        // Owned cells per thousand: 0 gives an empty board, 60 about 78 of the 1296 cells.
        const int density = std::uniform_int_distribution<int>(0, 60)(gen);
        for (auto& column : game.board)
            for (auto& cell : column)
                cell.owner =
                    std::uniform_int_distribution<int>(0, 999)(gen) < density ? PLAYER : FREE;
        // Goes up to 37, past the 35 that already spans the board, to cover reaches beyond both
        // edges.
        const int r = std::uniform_int_distribution<int>(0, 37)(gen);
        game.organisms[PLAYER].sensor = r;
        std::uint8_t expected[BOARD_SIZE][BOARD_SIZE];
        MarkSquares(game, expected, r);
        // The flags of the previous round are still set here, so stale ones left uncleared would
        // show as a mismatch.
        UpdateVisibility(game);
        for (int x = 0; x < BOARD_SIZE; ++x)
            for (int y = 0; y < BOARD_SIZE; ++y)
                ASSERT_EQ(game.board[x][y].visible, expected[x][y])
                    << "cell " << x << "," << y << " sensor " << r << " round " << round;
    }
}

} // namespace
} // namespace trivens::testing
