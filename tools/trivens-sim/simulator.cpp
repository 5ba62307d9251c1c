// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/trivens-sim/simulator.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "rules/battle.h"
#include "rules/game.h"
#include "rules/invariants.h"
#include "rules/mutations.h"
#include "rules/new_game.h"
#include "rules/player_actions.h"
#include "rules/turn.h"

namespace trivens::sim {

namespace {

// The window's part of the game: the request to leave.
struct HeadlessWindow {
    bool backToMenu = false;

    void Install(ScreenRequests& requests) {
        requests = ScreenRequests{};
        requests.GameOver = [this] { backToMenu = true; };
    }
};

// What the player aims at: a free neighbour while its aggression allows, else an
// opponent's neighbouring cell that a fight on copies says it would win.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(const Game& game) : game(game) {}

    // The cell to capture, or nothing.
    std::optional<CellPos> ChooseCapture() {
        for (auto& known : predicted)
            known = Unknown;
        std::optional<CellPos> attack;
        // Start the scan somewhere else every turn so that growth has no favoured side.
        const int start = (game.turn * 97) % (BOARD_SIZE * BOARD_SIZE);
        for (int n = 0; n < BOARD_SIZE * BOARD_SIZE; ++n) {
            const int index = (start + n) % (BOARD_SIZE * BOARD_SIZE);
            const int x = index / BOARD_SIZE;
            const int y = index % BOARD_SIZE;
            const PressOutcome outcome = OutcomeOfPress(game, {x, y});
            if (outcome == PressOutcome::Capture)
                return CellPos{x, y};
            if (outcome == PressOutcome::Battle && !attack && WouldWin(game.board[x][y].owner))
                attack = CellPos{x, y};
        }
        return attack;
    }

    // The trait to buy a level of, or nothing when nothing is worth it.
    std::optional<Trait> ChooseMutation() const {
        const Organism& player = game.organisms[PLAYER];
        if (player.size >= player.aggression &&
            CheckPurchase(player, MutationOf(Trait::Aggression)) == MutationCheck::Allowed)
            return Trait::Aggression;
        const MutationRow* best = nullptr;
        std::int64_t bestCost = 0;
        for (const MutationRow& row : MUTATIONS) {
            const std::int32_t level = player.*row.field;
            if (row.trait == Trait::Aggression || (row.trait == Trait::Sensor && level >= 3) ||
                CheckPurchase(player, row) != MutationCheck::Allowed)
                continue;
            const std::int64_t cost = MutationCost(row.trait, level);
            if (!best || cost < bestCost) {
                best = &row;
                bestCost = cost;
            }
        }
        return best ? std::optional(best->trait) : std::nullopt;
    }

private:
    enum Prediction { Unknown, Win, Loss };
    const Game& game;
    Prediction predicted[OPPONENT_COUNT] = {};

    // The player only thinks about the fight: nothing of the game changes.
    bool WouldWin(int opponent) {
        if (predicted[opponent] == Unknown)
            predicted[opponent] =
                AttackerWinsFight(game.organisms[PLAYER], game.organisms[opponent]) ? Win : Loss;
        return predicted[opponent] == Win;
    }
};

class Simulation {
public:
    Simulation(Game& game, unsigned seed, const GameOptions& options)
        : game(game), options(options), player(game) {
        result.seed = seed;
    }

    GameResult Play() {
        window.Install(game.screen);
        game.random.Seed(result.seed);
        NewGame(game, "Валеонис");
        while (game.turn < options.maxTurns) {
            if (const std::optional<CellPos> cell = player.ChooseCapture()) {
                CaptureCell(game, *cell);
                if (Stopped("capture"))
                    break;
            }
            if (const std::optional<Trait> trait = player.ChooseMutation()) {
                SwitchMutationMode(game);
                BuyLevel(game, trait);
                if (Stopped("mutation"))
                    break;
            }
            EndTurn(game);
            if (options.afterTurn)
                options.afterTurn(game);
            if (Stopped("turn"))
                break;
        }
        Finish();
        return result;
    }

private:
    Game& game;
    const GameOptions& options;
    GameResult result;
    HeadlessWindow window;
    ScriptedPlayer player;

    // True when the game is over, or when the checker found a fault after `action`.
    bool Stopped(const char* action) {
        if (options.check) {
            std::string fault = DescribeInvariantFault(game);
            if (!fault.empty()) {
                result.violation =
                    "turn " + std::to_string(game.turn) + ", after the " + action + ": " + fault;
                return true;
            }
        }
        return window.backToMenu;
    }

    void Finish() {
        result.turns = game.turn;
        for (int k = 0; k < ORGANISM_COUNT; ++k)
            result.sizes[k] = game.organisms[k].size;
        if (window.backToMenu)
            result.outcome = game.organisms[PLAYER].alive ? Outcome::Victory : Outcome::Defeat;
        // The requests point into this simulation, which ends here.
        game.screen = ScreenRequests{};
    }
};

} // namespace

GameResult PlayGame(Game& game, unsigned seed, const GameOptions& options) {
    return Simulation(game, seed, options).Play();
}

GameResult PlayGame(unsigned seed, const GameOptions& options) {
    const auto game = std::make_unique<Game>();
    return PlayGame(*game, seed, options);
}

void PlayBatch(unsigned firstSeed, long long games, int jobs, const GameOptions& options,
               const GameFinished& finished) {
    std::atomic<long long> next = 0;
    std::atomic<bool> going = true;
    const auto play = [&] {
        for (long long g = next++; g < games && going; g = next++) {
            const auto game = std::make_unique<Game>();
            const GameResult result = PlayGame(*game, unsigned(firstSeed + g), options);
            if (!finished(g, *game, result))
                going = false;
        }
    };
    std::vector<std::jthread> others;
    for (long long j = 1; j < std::min<long long>(jobs, games); ++j)
        others.emplace_back(play);
    play();
}

} // namespace trivens::sim
