// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games played headless with the real rules: the opponents by their rules, the
// player by a simple scripted strategy, every modal message answered at once.
#pragma once

#include <functional>
#include <string>

namespace trivens {
struct Game;
}

namespace trivens::sim {

enum class Outcome { Victory, Defeat, Unfinished };

struct GameOptions {
    int maxTurns = 1000;
    // Run the invariant checker after every action and every turn; stop at the first fault.
    bool check = false;
    // Called after every turn, before the game is tested for its end.
    std::function<void(const Game&)> afterTurn;
};

struct GameResult {
    unsigned seed = 0;
    int turns = 0;
    Outcome outcome = Outcome::Unfinished;
    int sizes[5] = {};
    // The first broken invariant, with the moment it was found; empty when none.
    std::string violation;

    bool operator==(const GameResult&) const = default;
};

// Plays one game in `game` from a new game seeded with `seed`: its screen requests are
// replaced and its generator seeded. The cells' animation carries over from a game played
// before in the same value, and with it some draws of the new board.
GameResult PlayGame(Game& game, unsigned seed, const GameOptions& options);

// The same in a fresh game value: the game of a seed is the same whatever was played
// before it or beside it.
GameResult PlayGame(unsigned seed, const GameOptions& options);

// Called on the thread that played a game of a batch, with the game's place in the batch
// (0 for the first seed) and the game as it ended; false ends the batch.
using GameFinished =
    std::function<bool(long long index, const Game& game, const GameResult& result)>;

// Plays the games of seeds firstSeed, firstSeed + 1, ... (`games` of them) on `jobs`
// threads, the calling one among them, each in a fresh game value: every game is the one
// its seed plays alone. The games begin in their order; once `finished` has returned
// false, no other begins. Returns when every game begun has finished.
void PlayBatch(unsigned firstSeed, long long games, int jobs, const GameOptions& options,
               const GameFinished& finished);

} // namespace trivens::sim
