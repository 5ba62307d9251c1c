// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games played headless with the real rules: the opponents by their rules, the
// player by a simple scripted strategy, every modal message answered at once.
#pragma once

#include <functional>
#include <string>

namespace trivens::sim {

enum class Outcome { Victory, Defeat, Unfinished };

struct GameOptions {
    int maxTurns = 1000;
    // Run the invariant checker after every action and every turn; stop at the first fault.
    bool check = false;
    // Called after every turn, before the game is tested for its end.
    std::function<void()> afterTurn;
};

struct GameResult {
    unsigned seed = 0;
    int turns = 0;
    Outcome outcome = Outcome::Unfinished;
    int sizes[5] = {};
    // The first broken invariant, with the moment it was found; empty when none.
    std::string violation;
};

// Plays one game from a new game seeded with `seed`. Replaces the screen requests and
// seeds the one random generator.
GameResult PlayGame(unsigned seed, const GameOptions& options);

} // namespace trivens::sim
