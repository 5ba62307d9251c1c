// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the rules: a whole turn on a crowded board (with and without the game's
// history), a battle, the fog of war, the simulator's whole games, on one core and on
// all of them, and the memory that the history of a long game takes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "rules/battle.h"
#include "rules/game.h"
#include "rules/turn.h"
#include "rules/visibility.h"
#include "tools/trivens-sim/simulator.h"

namespace trivens {
namespace {

struct Snapshot {
    Cell board[BOARD_SIZE][BOARD_SIZE];
    Organism org[ORGANISM_COUNT];
    std::int32_t turn;

    void Take(const Game& game) {
        std::copy(&game.board[0][0], &game.board[0][0] + BOARD_SIZE * BOARD_SIZE, &board[0][0]);
        std::copy(game.organisms, game.organisms + ORGANISM_COUNT, org);
        turn = game.turn;
    }
    void Restore(Game& game) const {
        std::copy(&board[0][0], &board[0][0] + BOARD_SIZE * BOARD_SIZE, &game.board[0][0]);
        std::copy(org, org + ORGANISM_COUNT, game.organisms);
        game.turn = turn;
    }
};

Organism MidGameOrganism(int k) {
    Organism g;
    InitOrganism(g);
    g.size = 0;
    g.name = "Тривен" + std::to_string(k);
    g.aminoAcids = 3000;
    g.vitality = 4 + k;
    g.life = g.vitality * 10;
    g.regeneration = 1;
    g.speed = 2;
    g.spike = 3 + k;
    g.blades = 2;
    g.tail = k;
    g.spikeProtection = 2;
    g.bladesProtection = 1 + k % 2;
    g.sensor = 2;
    g.tentacleLevel = 3;
    return g;
}

// Every cell owned: the player holds a 12 x 12 block in the middle, the opponents the
// four quadrants around it. Everybody wants one more cell, mutates and has all 20
// tentacles crawling at staggered progress, so some arrive in every turn.
void SetUpCrowdedBoard(Game& game) {
    for (int k = 0; k < ORGANISM_COUNT; ++k)
        game.organisms[k] = MidGameOrganism(k);
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y) {
            const bool middle = x >= 12 && x < 24 && y >= 12 && y < 24;
            const int owner = middle ? PLAYER : (x < 18 ? 0 : 1) + (y < 18 ? 0 : 2);
            game.board[x][y].owner = owner;
            ++game.organisms[owner].size;
        }
    }
    for (Organism& g : game.organisms) {
        g.aggression = g.size + 1;
        for (int s = 0; s < TENTACLE_SLOTS; ++s)
            g.tentacles[s] = {1, (s * 7) % 28};
        g.tentacleCount = TENTACLE_SLOTS;
    }
    UpdateVisibility(game);
}

void BM_TurnOnCrowdedBoard(benchmark::State& state) {
    const auto played = std::make_unique<Game>();
    Game& game = *played;
    SetUpCrowdedBoard(game);
    game.recordingHistory = state.range(0) == 1;
    const auto start = std::make_unique<Snapshot>();
    start->Take(game);
    unsigned seed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        start->Restore(game);
        game.history.Start(game.turn, game.organisms);
        game.random.Seed(++seed % 64);
        state.ResumeTiming();
        EndTurn(game);
    }
}
BENCHMARK(BM_TurnOnCrowdedBoard)->Arg(0)->Arg(1)->ArgNames({"history"});

// The history of 10,000 turns as busy as the crowded board's: every organism fights,
// mutates and has tentacles arriving in every turn.
void BM_HistoryOfTenThousandTurns(benchmark::State& state) {
    const auto played = std::make_unique<Game>();
    Game& game = *played;
    SetUpCrowdedBoard(game);
    const auto start = std::make_unique<Snapshot>();
    start->Take(game);
    constexpr int TURNS = 10000;
    for (auto _ : state) {
        game.history.Start(0, game.organisms);
        for (int turn = 0; turn < TURNS; ++turn) {
            state.PauseTiming();
            start->Restore(game);
            game.turn = turn;
            game.random.Seed(unsigned(turn));
            state.ResumeTiming();
            EndTurn(game);
        }
    }
    const GameHistory& history = game.history;
    state.counters["events/turn"] = double(history.Events().size()) / TURNS;
    state.counters["KiB"] = double(history.MemoryBytes()) / 1024;
}
BENCHMARK(BM_HistoryOfTenThousandTurns)->Unit(benchmark::kMillisecond)->Iterations(1);

// A trial between two mid-game organisms, and the long fight of two starting ones
// that only the environment ends.
void BM_Battle(benchmark::State& state) {
    const auto played = std::make_unique<Game>();
    Game& game = *played;
    if (state.range(0) == 0) {
        game.organisms[0] = MidGameOrganism(0);
        game.organisms[1] = MidGameOrganism(1);
    } else {
        InitOrganism(game.organisms[0]);
        InitOrganism(game.organisms[1]);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Battle(game, 0, 1, false));
}
BENCHMARK(BM_Battle)->Arg(0)->Arg(1)->ArgNames({"starting"});

// The worst case owns every cell with a huge sensor; the typical one holds a few dozen
// cells with sensor 2.
void BM_UpdateVisibility(benchmark::State& state) {
    const auto played = std::make_unique<Game>();
    Game& game = *played;
    InitOrganism(game.organisms[PLAYER]);
    const bool worst = state.range(0) == 1;
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y)
            game.board[x][y].owner =
                worst || (x >= 10 && x < 16 && y >= 10 && y < 17) ? PLAYER : FREE;
    game.organisms[PLAYER].sensor = worst ? 1000 : 2;
    for (auto _ : state) {
        UpdateVisibility(game);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UpdateVisibility)->Arg(0)->Arg(1)->ArgNames({"worst"});

// Whole games of the simulator, reported as turns per second.
void BM_SimulatedGames(benchmark::State& state) {
    sim::GameOptions options;
    options.maxTurns = 10000; // every game plays to its end
    unsigned seed = 0;
    std::int64_t turns = 0;
    std::size_t historyBytes = 0, events = 0;
    for (auto _ : state) {
        const auto game = std::make_unique<Game>();
        turns += sim::PlayGame(*game, ++seed, options).turns;
        historyBytes += game->history.MemoryBytes();
        events += game->history.Events().size();
    }
    state.SetItemsProcessed(turns);
    state.counters["history B/turn"] = double(historyBytes) / double(turns);
    state.counters["events/turn"] = double(events) / double(turns);
    state.counters["turns/s"] = benchmark::Counter(double(turns), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulatedGames)->Unit(benchmark::kMillisecond);

// The same batch of games on one thread and on every core, as `trivens-sim --jobs`
// plays it: games per second of each, and how many times faster the cores are.
void BM_SimulatedGamesOnEveryCore(benchmark::State& state) {
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    const long long games = 8LL * cores;
    sim::GameOptions options;
    options.maxTurns = 3000;
    const auto gamesPerSecond = [&](int jobs) {
        const auto begun = std::chrono::steady_clock::now();
        sim::PlayBatch(1, games, jobs, options,
                       [](long long, const Game&, const sim::GameResult&) { return true; });
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begun;
        return double(games) / took.count();
    };
    double alone = 0, together = 0;
    for (auto _ : state) {
        alone = gamesPerSecond(1);
        together = gamesPerSecond(cores);
    }
    state.counters["cores"] = cores;
    state.counters["games/s, 1 job"] = alone;
    state.counters["games/s, every core"] = together;
    state.counters["ratio"] = together / alone;
    state.counters["ratio/cores"] = together / alone / cores;
}
BENCHMARK(BM_SimulatedGamesOnEveryCore)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
} // namespace trivens

BENCHMARK_MAIN();
