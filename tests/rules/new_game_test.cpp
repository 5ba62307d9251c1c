// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules_fixture.h"

#include <set>
#include <utility>

#include "rules/animation.h"
#include "rules/new_game.h"

namespace trivens::testing {
namespace {

// Checks how a game starts, from a board and organisms that an earlier game has left dirty. Two
// tests fix the random draws: the draws of the board reset are queued first and those of the start
// cells after them, in the order in which the rules consume them, before NewGame or ResetBoard is
// called. The last test uses seeds instead and checks only what must hold for any draw.
class NewGameTest : public RulesTest {
protected:
    // Draws of the board reset: one frame per cell, never at the last frame, so that
    // the one step of the reset wraps no cell and draws no pace.
    void ScriptBoardReset() {
        // Draws go column by column: cell (4, 7) gets draw 4 * 36 + 7 = 151, hence frame 151 % 5 =
        // 1.
        for (int i = 0; i < BOARD_SIZE * BOARD_SIZE; ++i)
            Script({i % 5});
    }
};

TEST_F(NewGameTest, ResetsEverythingWhateverThePreviousGameLeft) {
    for (Organism& g : game.organisms) {
        g.aminoAcids = 12345;
        g.tentacleCount = 2;
        g.tentacles[0] = {1, 30};
        g.tentacles[7] = {1, 3};
        g.alive = 0;
        g.battlesWon = 9;
    }
    game.turn = 77;
    game.board[10][10].visible = 1;
    ScriptBoardReset();
    // Each start cell takes two draws, column first. Organism 1 draws (0, 0), which organism 0
    // already holds, so it draws again and gets (1, 1); the last pair is the player's.
    Script({0, 0, 0, 0, /* collision, drawn again */ 1, 1, 2, 2, 3, 3, 35, 34});
    const CellPos start = NewGame(game, "");

    const std::pair<int, int> starts[5] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {35, 34}};
    for (int k = 0; k < ORGANISM_COUNT; ++k) {
        const Cell& c = game.board[starts[k].first][starts[k].second];
        EXPECT_EQ(c.owner, k);
        EXPECT_EQ(c.frames[0].imgY, CellSpriteRow(k));
        const Organism& g = game.organisms[k];
        EXPECT_EQ(g.aminoAcids, 0);
        EXPECT_EQ(g.tentacleCount, 0);
        EXPECT_EQ(g.battlesWon, 0);
        EXPECT_EQ(g.alive, 1);
        for (const Tentacle& t : g.tentacles) {
            EXPECT_EQ(t.active, 0);
            EXPECT_EQ(t.progress, 0);
        }
    }
    EXPECT_EQ(game.organisms[0].name, "Зеномиус");
    EXPECT_EQ(game.organisms[1].name, "Акиус");
    EXPECT_EQ(game.organisms[2].name, "Уренус");
    EXPECT_EQ(game.organisms[3].name, "Свиус");
    EXPECT_EQ(game.organisms[PLAYER].name, "") << "an empty name stays empty";
    EXPECT_EQ(game.turn, 0);
    EXPECT_EQ(start, (CellPos{35, 34}));

    // The sum is 1 only if the cell lit at (10, 10) is dark again and the player's start cell
    // lights none of its neighbours yet.
    int visible = 0, owned = 0;
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y) {
            visible += game.board[x][y].visible;
            owned += game.board[x][y].owner != FREE;
        }
    EXPECT_EQ(visible, 1);
    EXPECT_EQ(game.board[35][34].visible, 1);
    EXPECT_EQ(owned, 5);
}

TEST_F(NewGameTest, BoardResetPlacesAndStepsEveryCellAndKeepsItsPace) {
    game.board[4][7].anim = {0, 0, 0, 30, 2000};
    game.board[5][7].anim = {0, 0, 0, 0, 0};
    ScriptBoardReset();
    ResetBoard(game);
    const Cell& kept = game.board[4][7];
    EXPECT_EQ(kept.owner, FREE);
    // Positions are 12 per cell: column 4 gives 48 and row 7 gives 84.
    EXPECT_EQ(kept.anim.x, 48);
    EXPECT_EQ(kept.anim.y, 84);
    EXPECT_EQ(kept.anim.delay, 2000) << "the pace of the previous game carries over";
    EXPECT_EQ(kept.anim.elapsed, 82);
    EXPECT_EQ(kept.anim.frame, (4 * 36 + 7) % 5) << "one step below the delay keeps the frame";
    const Cell& fresh = game.board[5][7];
    // Draw 5 * 36 + 7 = 187 gives frame 2, and the step makes it 3.
    EXPECT_EQ(fresh.anim.frame, (5 * 36 + 7) % 5 + 1) << "delay 0: the step moves one frame on";
    EXPECT_EQ(fresh.anim.elapsed, 0);
    EXPECT_EQ(fresh.frames[0].imgY, 0);
}

TEST_F(NewGameTest, StartCellsAreDistinctWithTheRealGenerator) {
    game.random.Script({});
    // The same game object serves all the seeds, so each new game also has to clear what the one
    // before it left.
    for (unsigned seed = 1; seed <= 50; ++seed) {
        game.random.Seed(seed);
        const CellPos start = NewGame(game, "Валеонис");
        std::set<std::pair<int, int>> cells;
        // One slot for each organism and one for FREE. Were two organisms to start on the same
        // cell, the later would overwrite the earlier, leaving four owned cells and a count of 0.
        int owned[6] = {};
        for (int x = 0; x < BOARD_SIZE; ++x)
            for (int y = 0; y < BOARD_SIZE; ++y) {
                ++owned[game.board[x][y].owner];
                if (game.board[x][y].owner != FREE)
                    cells.insert({x, y});
            }
        EXPECT_EQ(cells.size(), 5u);
        for (int k = 0; k < ORGANISM_COUNT; ++k)
            EXPECT_EQ(owned[k], 1);
        EXPECT_EQ(game.board[start.x][start.y].owner, PLAYER);
    }
}

} // namespace
} // namespace trivens::testing
