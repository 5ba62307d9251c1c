// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history against the rules that it records: whole games, where every turn's cells
// are recounted on the board and every battle and capture is checked against what the
// player was told.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "board_fixture.h"
#include "rules/battle.h"
#include "rules/bounds.h"
#include "rules/history.h"
#include "rules/mutations.h"
#include "rules/new_game.h"
#include "rules/player_actions.h"
#include "rules/turn.h"
#include "tools/trivens-sim/simulator.h"

namespace trivens::testing {
namespace {

std::array<std::uint16_t, ORGANISM_COUNT> Recount(const Game& game) {
    std::array<std::uint16_t, ORGANISM_COUNT> cells{};
    for (const auto& column : game.board)
        for (const Cell& cell : column)
            if (cell.owner < ORGANISM_COUNT)
                ++cells[std::size_t(cell.owner)];
    return cells;
}

std::array<std::int32_t, ORGANISM_COUNT> Amin(const Game& game) {
    std::array<std::int32_t, ORGANISM_COUNT> aminoAcids{};
    for (int k = 0; k < ORGANISM_COUNT; ++k)
        aminoAcids[std::size_t(k)] = game.organisms[k].aminoAcids;
    return aminoAcids;
}

// The board and the treasuries as the history holds them for the turn just closed.
void ExpectTurnRecorded(const Game& game) {
    ASSERT_EQ(game.history.LastTurn(), game.turn);
    EXPECT_EQ(game.history.At(game.turn).cells, Recount(game)) << "turn " << game.turn;
    EXPECT_EQ(game.history.At(game.turn).aminoAcids, Amin(game)) << "turn " << game.turn;
}

// A game with the real generator and a screen that records what it was told.
class PlayedGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen.Install(game.screen);
        game.random.Seed(11);
        NewGame(game, "Валеонис");
    }

    bool Over() const {
        for (const std::string& e : screen.log)
            if (e == "menu")
                return true;
        return false;
    }

    // A greedy player: clicks the first visible neighbour it finds and buys the row of
    // the turn when it can.
    void PlayerMoves() {
        for (int x = 0; x < BOARD_SIZE && !game.organisms[PLAYER].captured; ++x)
            for (int y = 0; y < BOARD_SIZE && !game.organisms[PLAYER].captured; ++y)
                if (game.board[x][y].visible && game.board[x][y].owner != PLAYER &&
                    HasNeighbourOwnedBy(game, x, y, PLAYER)) {
                    CaptureCell(game, {x, y});
                    break;
                }
        SwitchMutationMode(game);
        BuyLevel(game, MUTATIONS[std::size_t(game.turn) % std::size(MUTATIONS)].trait);
    }

    int Count(const std::string& entry) const {
        int n = 0;
        for (const std::string& e : screen.log)
            n += e == entry;
        return n;
    }

    RecordingScreen screen;
    Game game;
};

TEST_F(PlayedGameTest, BattlesAndCapturesAreWhatThePlayerWasTold) {
    ExpectTurnRecorded(game);
    while (!Over() && game.turn < 400) {
        PlayerMoves();
        if (Over())
            break;
        EndTurn(game);
        ExpectTurnRecorded(game);
    }
    ASSERT_GT(game.turn, 20);

    // Every real victory is told as a hint naming both sides; the player hears of its own.
    std::map<std::pair<int, int>, int> won;
    int playerLost = 0, takenFree = 0, takenByPlayer = 0, opponentTakes = 0, opponentWins = 0;
    for (const HistoryEvent& e : game.history.Events()) {
        if (e.kind == Happening::AttackWon) {
            ++won[std::make_pair(int(e.actor), int(e.other))];
            opponentWins += e.actor != PLAYER;
        }
        playerLost += e.kind == Happening::AttackLost && e.actor == PLAYER;
        if (e.kind == Happening::Capture) {
            takenFree += e.actor == PLAYER && e.other == FREE;
            takenByPlayer += e.actor == PLAYER && e.other != FREE;
            opponentTakes += e.actor != PLAYER && e.other != FREE;
        }
    }
    int battles = 0;
    for (int a = 0; a < ORGANISM_COUNT; ++a)
        for (int d = 0; d < ORGANISM_COUNT; ++d) {
            const int told = Count("hint " + game.organisms[a].name + " напал на  " +
                                   game.organisms[d].name + " и ПОБЕДИЛ!");
            EXPECT_EQ(won[std::make_pair(a, d)], told) << a << " against " << d;
            battles += told;
        }
    EXPECT_GT(battles, 0);
    EXPECT_EQ(playerLost, Count("message Битва проиграна! :-("));
    EXPECT_EQ(takenFree, Count("cue Zahvat.wav"));
    EXPECT_EQ(takenByPlayer, Count("cue Attak.wav"));
    EXPECT_EQ(opponentTakes, opponentWins);

    const auto totals = TotalsOf(game.history);
    EXPECT_EQ(totals[PLAYER].takenFrom[FREE], takenFree);
    EXPECT_EQ(totals[PLAYER].attacksLost, playerLost);
}

// Simulated games to their end: every turn recounted, and the ends where the board says.
TEST(SimulatedHistoryTest, EveryTurnMatchesTheBoard) {
    for (unsigned seed : {3u, 7u, 1000u}) {
        SCOPED_TRACE(seed);
        sim::GameOptions options;
        options.maxTurns = 3000;
        int checked = 0;
        options.afterTurn = [&checked](const Game& game) {
            ExpectTurnRecorded(game);
            ++checked;
        };
        const auto game = std::make_unique<Game>();
        const sim::GameResult result = sim::PlayGame(*game, seed, options);
        ASSERT_EQ(checked, result.turns);
        const GameHistory& history = game->history;
        EXPECT_EQ(history.FirstTurn(), 0);
        const auto totals = TotalsOf(history);
        // What the summary shows as a dash: an opponent's real attack repeats the trial it
        // won, so none is ever lost, and so no attack on the player is ever held off.
        EXPECT_EQ(totals[PLAYER].defencesWon, 0);
        for (int k = 0; k < ORGANISM_COUNT; ++k) {
            if (k != PLAYER) {
                EXPECT_EQ(totals[std::size_t(k)].attacksLost, 0) << k;
            }
            EXPECT_EQ(history.At(history.LastTurn()).cells[std::size_t(k)], result.sizes[k]);
            if (result.sizes[k] == 0) {
                ASSERT_GT(totals[std::size_t(k)].endTurn, 0) << k;
                EXPECT_GT(history.At(totals[std::size_t(k)].endTurn - 1).cells[std::size_t(k)], 0);
            } else {
                EXPECT_EQ(totals[std::size_t(k)].endTurn, -1) << k;
            }
        }
    }
}

class HistoryRulesTest : public BoardTest {};

// The last opponent cell taken between two turns still closes a turn of its own.
TEST_F(HistoryRulesTest, VictoryByACaptureClosesTheTurnInProgress) {
    Give(PLAYER, 5, 5);
    Give(2, 5, 6);
    game.board[5][6].visible = 1;
    game.organisms[PLAYER].spike = 5;
    game.turn = 7;
    game.history.Start(game.turn, game.organisms);
    Script({0, 0}); // no protection for the loser, no consolation
    CaptureCell(game, {5, 6});
    ASSERT_EQ(game.history.LastTurn(), 8);
    EXPECT_EQ(game.history.At(8).cells, (std::array<std::uint16_t, 5>{0, 0, 0, 0, 2}));
    const std::vector<HistoryEvent> expected = {{Happening::AttackWon, PLAYER, 2},
                                                {Happening::Capture, PLAYER, 2}};
    const auto events = game.history.EventsOf(8);
    EXPECT_EQ(std::vector<HistoryEvent>(events.begin(), events.end()), expected);
    const auto totals = TotalsOf(game.history);
    EXPECT_EQ(totals[2].endTurn, 8);
    EXPECT_EQ(totals[2].defencesLost, 1);
    EXPECT_EQ(totals[PLAYER].peakCells, 2);
    EXPECT_EQ(totals[PLAYER].peakTurn, 8);
}

// A turn set from outside (a test, a bound) starts a history there: the turns between
// are never filled in.
TEST_F(HistoryRulesTest, ATurnSetFromOutsideStartsAHistoryOfItsOwn) {
    GiveEveryoneOneCell();
    game.history.Start(0, game.organisms);
    game.turn = 399'999'999;
    EndTurn(game);
    EXPECT_EQ(game.history.FirstTurn(), 400'000'000);
    EXPECT_EQ(game.history.Turns().size(), 1u);
}

TEST_F(HistoryRulesTest, SwitchedOffRecordsNothing) {
    GiveEveryoneOneCell();
    game.history.Start(0, game.organisms);
    game.recordingHistory = false;
    AddTentacle(game, 1);
    EndTurn(game);
    EXPECT_EQ(game.history.LastTurn(), 0);
    EXPECT_TRUE(game.history.Events().empty());
}

// A history from elsewhere is taken only when it holds together.
TEST(HistoryRestoreTest, RefusesWhatDoesNotHoldTogether) {
    const TurnRecord start{};
    TurnRecord two;
    two.eventsEnd = 2;
    const HistoryEvent capture{Happening::Capture, PLAYER, FREE};
    struct Case {
        const char* what;
        std::int32_t first;
        std::vector<TurnRecord> turns;
        std::vector<HistoryEvent> events;
        bool taken;
    };
    TurnRecord crowded = two;
    crowded.cells[0] = BOARD_SIZE * BOARD_SIZE + 1;
    TurnRecord back;
    back.eventsEnd = 1;
    const Case cases[] = {
        {"a whole history", 3, {start, two}, {capture, capture}, true},
        {"up to the last turn a game reaches", TURN_MAX - 1, {start, start}, {}, true},
        {"past the last turn a game reaches", TURN_MAX, {start, start}, {}, false},
        {"past the last turn that counts", INT32_MAX - 1, {start, start}, {}, false},
        {"no turn at all", 0, {}, {}, false},
        {"a negative turn", -1, {start}, {}, false},
        {"events before the first turn", 0, {two}, {capture, capture}, false},
        {"an end beyond the events", 0, {start, two}, {capture}, false},
        {"ends going back", 0, {start, two, back}, {capture, capture}, false},
        {"more cells than the board", 0, {start, crowded}, {capture, capture}, false},
        {"an unknown kind", 0, {start}, {{Happening(HAPPENING_KINDS), 0, 0}}, false},
        {"an unknown actor", 0, {start}, {{Happening::Tentacle, ORGANISM_COUNT, 0}}, false},
        {"an owner beyond free", 0, {start}, {{Happening::Capture, 0, FREE + 1}}, false},
        {"a trait beyond the table", 0, {start}, {{Happening::Mutation, 0, 17}}, false},
    };
    const Organism none[ORGANISM_COUNT] = {};
    for (const Case& c : cases) {
        GameHistory history;
        history.Start(9, none);
        const GameHistory before = history;
        EXPECT_EQ(history.Restore(c.first, c.turns, c.events), c.taken) << c.what;
        if (!c.taken) {
            EXPECT_EQ(history, before) << c.what;
        } else {
            EXPECT_EQ(history.LastTurn(), std::int64_t(c.first) + std::int64_t(c.turns.size()) - 1)
                << c.what;
        }
    }
}

} // namespace
} // namespace trivens::testing
