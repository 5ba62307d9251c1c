// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules_fixture.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "rules/new_game.h"
#include "rules/screen_requests.h"
#include "tools/trivens-sim/simulator.h"

namespace trivens::testing {
namespace {

using StateTest = RulesTest;

TEST_F(StateTest, InitOrganismKeepsNameAndTentacles) {
    Organism g;
    g.name = "Валеонис";
    g.tentacles[3] = {1, 17};
    g.tentacleCount = 1;
    g.aminoAcids = 999;
    g.sporesProtection = 4;
    InitOrganism(g);
    EXPECT_EQ(g.name, "Валеонис");
    EXPECT_EQ(g.tentacles[3].active, 1);
    EXPECT_EQ(g.tentacles[3].progress, 17);
    EXPECT_EQ(g.tentacleCount, 0);
    EXPECT_EQ(g.aminoAcids, 0);
    EXPECT_EQ(g.sporesProtection, 0);
    EXPECT_EQ(g.alive, 1);
    EXPECT_EQ(g.life, 10);
    EXPECT_EQ(g.vitality, 1);
    EXPECT_EQ(g.speed, 1);
    EXPECT_EQ(g.size, 1);
    EXPECT_EQ(g.aggression, 1);
    EXPECT_EQ(g.sensor, 1);
}

TEST_F(StateTest, FirstIndexIsTheColumn) {
    game.random.Script({});
    NewGame(game, "x");
    EXPECT_EQ(game.board[3][0].anim.x, 36);
    EXPECT_EQ(game.board[3][0].anim.y, 0);
    EXPECT_EQ(game.board[0][3].anim.x, 0);
    EXPECT_EQ(game.board[0][3].anim.y, 36);
}

TEST_F(StateTest, NeighboursShareASideAndStayOnTheBoard) {
    for (auto& column : game.board)
        for (auto& cell : column)
            cell.owner = FREE;
    game.board[1][1].owner = PLAYER;
    EXPECT_TRUE(HasNeighbourOwnedBy(game, 1, 0, PLAYER));
    EXPECT_TRUE(HasNeighbourOwnedBy(game, 0, 1, PLAYER));
    EXPECT_TRUE(HasNeighbourOwnedBy(game, 2, 1, PLAYER));
    EXPECT_TRUE(HasNeighbourOwnedBy(game, 1, 2, PLAYER));
    EXPECT_FALSE(HasNeighbourOwnedBy(game, 0, 0, PLAYER)) << "diagonal";
    EXPECT_FALSE(HasNeighbourOwnedBy(game, 2, 2, PLAYER)) << "diagonal";
    EXPECT_FALSE(HasNeighbourOwnedBy(game, 1, 1, PLAYER)) << "a cell is not its own neighbour";
    game.board[35][35].owner = 0;
    EXPECT_TRUE(HasNeighbourOwnedBy(game, 35, 34, 0));
    EXPECT_FALSE(HasNeighbourOwnedBy(game, 0, 35, 0));
}

// A translation puts the names where its language wants them; a name is never read as
// a place of its own.
TEST(FillInTest, PutsEachValueInItsPlace) {
    // Places count from 1. The third case shows that inserted text is not scanned again: the value
    // "%2" stays as it is. A place without a value, such as %3 with one value given, and a bare %
    // are copied unchanged.
    const struct {
        const char* text;
        std::initializer_list<std::string> values;
        const char* filled;
    } cases[] = {
        {"%1 напал на  %2 и ПОБЕДИЛ!", {"Акиус", "Свиус"}, "Акиус напал на  Свиус и ПОБЕДИЛ!"},
        {"%2 was beaten by %1", {"Akius", "Svius"}, "Svius was beaten by Akius"},
        {"%1 and %1", {"%2"}, "%2 and %2"},
        {"100% sure, %3 left", {"a"}, "100% sure, %3 left"},
        {"ends in %", {}, "ends in %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FillIn(c.text, c.values), c.filled) << c.text;
}

// A game's draws are those of the C library's rand() after srand(seed), from any seed,
// 0 included (taken as 1 there), and the largest ones.
TEST(RandomDrawsTest, DrawAsTheCLibraryDoes) {
#ifndef __GLIBC__
    GTEST_SKIP() << "the draws follow glibc's generator";
#endif
    for (const unsigned seed : {0u, 1u, 2u, 51u, 0x7fffffffu, 0x80000000u, 0xffffffffu}) {
        RandomDraws draws(seed);
        std::srand(seed);
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(draws.Next(), std::rand()) << "seed " << seed << ", draw " << i;
    }
    RandomDraws unseeded;
    std::srand(1);
    EXPECT_EQ(unseeded.Draw(1000), std::rand() % 1000);
}

// Two games in one process share nothing: drawing from one leaves the other's draws as
// they were, and a script replaces the draws of its own game only.
TEST(RandomDrawsTest, EachGameDrawsOnItsOwn) {
    const auto a = std::make_unique<Game>();
    const auto b = std::make_unique<Game>();
    a->random.Seed(9);
    b->random.Seed(9);
    for (int i = 0; i < 50; ++i)
        a->random.Draw(36);
    b->random.Script([](int n) { return n - 1; });
    EXPECT_EQ(b->random.Draw(7), 6);
    b->random.Script({});
    RandomDraws fresh(9);
    EXPECT_EQ(b->random.Draw(1 << 30), fresh.Draw(1 << 30));
}

// Game k of a batch is the game its seed plays alone, whatever was played before it or
// beside it on the other threads, and every game of the batch is handed over once.
TEST(SimulatedBatchTest, EveryGameIsTheOneItsSeedPlaysAlone) {
    sim::GameOptions options;
    options.maxTurns = 400;
    std::mutex mutex;
    std::map<long long, sim::GameResult> played;
    sim::PlayBatch(40, 12, 4, options,
                   [&](long long index, const Game& game, const sim::GameResult& result) {
                       const std::lock_guard<std::mutex> lock(mutex);
                       EXPECT_EQ(game.turn, result.turns);
                       EXPECT_TRUE(played.emplace(index, result).second);
                       return true;
                   });
    ASSERT_EQ(played.size(), 12u);
    for (const auto& [index, result] : played)
        EXPECT_TRUE(result == sim::PlayGame(unsigned(40 + index), options)) << index;
}

// Once the handler says so, no further game begins.
TEST(SimulatedBatchTest, TheBatchEndsWhenAskedTo) {
    sim::GameOptions options;
    options.maxTurns = 50;
    int handed = 0;
    sim::PlayBatch(1, 1000, 1, options, [&](long long index, const Game&, const sim::GameResult&) {
        ++handed;
        return index < 4;
    });
    EXPECT_EQ(handed, 5);
}

} // namespace
} // namespace trivens::testing
