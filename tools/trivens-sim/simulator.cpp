// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/trivens-sim/simulator.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "rules/battle.h"
#include "rules/game_state.h"
#include "rules/invariants.h"
#include "rules/mutations.h"
#include "rules/new_game.h"
#include "rules/player_actions.h"
#include "rules/random.h"
#include "rules/screen_requests.h"
#include "rules/turn.h"

namespace trivens::sim {

namespace {

// The window's part of the game: mutation mode and the request to leave.
struct HeadlessWindow {
    bool mutationMode = false;
    bool backToMenu = false;

    void Install() {
        ScreenRequests requests;
        requests.MutationMode = [this] { return mutationMode; };
        requests.SetMutationMode = [this](bool on) { mutationMode = on; };
        requests.N2Click = [this] { backToMenu = true; };
        Screen() = std::move(requests);
    }
};

// What the player aims at: a free neighbour while its aggression allows, else an
// opponent's neighbouring cell that a fight on copies says it would win.
class ScriptedPlayer {
public:
    // Pixel of the cell to click, or nothing.
    std::optional<std::pair<int, int>> ChooseCapture() {
        for (auto& known : predicted)
            known = Unknown;
        const TGamer& player = Org[PLAYER];
        const bool mayTakeFree = player.agsize > player.size;
        std::optional<std::pair<int, int>> attack;
        // Start the scan somewhere else every turn so that growth has no favoured side.
        const int start = (Turn * 97) % (BOARD_SIZE * BOARD_SIZE);
        for (int n = 0; n < BOARD_SIZE * BOARD_SIZE; ++n) {
            const int index = (start + n) % (BOARD_SIZE * BOARD_SIZE);
            const int x = index / BOARD_SIZE;
            const int y = index % BOARD_SIZE;
            const TCell& cell = Board[x][y];
            if (!cell.visible || cell.owner == PLAYER || !HasNeighbourOwnedBy(x, y, PLAYER))
                continue;
            if (cell.owner == FREE) {
                if (mayTakeFree)
                    return Pixel(x, y);
                continue;
            }
            if (!attack && WouldWin(cell.owner))
                attack = Pixel(x, y);
        }
        return attack;
    }

    // The caption label to click in mutation mode, or nullptr when nothing is worth it.
    const char* ChooseMutation() const {
        const TGamer& player = Org[PLAYER];
        if (player.size >= player.agsize && player.amin >= MutationCost(Trait::Agsize, 0))
            return MutationOf(Trait::Agsize).label;
        const MutationRow* best = nullptr;
        std::int64_t bestCost = 0;
        for (const MutationRow& row : MUTATIONS) {
            const std::int32_t level = player.*row.field;
            if (row.trait == Trait::Agsize || (row.trait == Trait::Sensor && level >= 3))
                continue;
            if (row.playerCap != NO_CAP && level >= row.playerCap)
                continue;
            const std::int64_t cost = MutationCost(row.trait, level);
            if (cost <= player.amin && (!best || cost < bestCost)) {
                best = &row;
                bestCost = cost;
            }
        }
        return best ? best->label : nullptr;
    }

private:
    enum Prediction { Unknown, Win, Loss };
    Prediction predicted[OPPONENT_COUNT] = {};

    static std::pair<int, int> Pixel(int x, int y) {
        return {x * CELL_PX + CELL_PX / 2, y * CELL_PX + CELL_PX / 2};
    }

    // The player only thinks about the fight: nothing of the game changes.
    bool WouldWin(int opponent) {
        if (predicted[opponent] == Unknown)
            predicted[opponent] = AttackerWinsFight(Org[PLAYER], Org[opponent]) ? Win : Loss;
        return predicted[opponent] == Win;
    }
};

class Game {
public:
    Game(unsigned seed, const GameOptions& options) : options(options) { result.seed = seed; }

    GameResult Play() {
        window.Install();
        SeedRandom(result.seed);
        NewGame("Валеонис");
        while (Turn < options.maxTurns) {
            if (const auto pixel = player.ChooseCapture()) {
                GameBoxMouseDown(pixel->first, pixel->second);
                if (Stopped("capture"))
                    break;
            }
            if (const char* label = player.ChooseMutation()) {
                BMutClick();
                Label3Click(label);
                if (Stopped("mutation"))
                    break;
            }
            HODClick();
            if (options.afterTurn)
                options.afterTurn();
            if (Stopped("turn"))
                break;
        }
        Finish();
        return result;
    }

private:
    GameOptions options;
    GameResult result;
    HeadlessWindow window;
    ScriptedPlayer player;

    // True when the game is over, or when the checker found a fault after `action`.
    bool Stopped(const char* action) {
        if (options.check) {
            std::string fault = DescribeInvariantFault();
            if (!fault.empty()) {
                result.violation =
                    "turn " + std::to_string(Turn) + ", after the " + action + ": " + fault;
                return true;
            }
        }
        return window.backToMenu;
    }

    void Finish() {
        result.turns = Turn;
        for (int k = 0; k < ORGANISM_COUNT; ++k)
            result.sizes[k] = Org[k].size;
        if (window.backToMenu)
            result.outcome = Org[PLAYER].alive ? Outcome::Victory : Outcome::Defeat;
        Screen() = ScreenRequests{};
    }
};

} // namespace

GameResult PlayGame(unsigned seed, const GameOptions& options) {
    return Game(seed, options).Play();
}

} // namespace trivens::sim
