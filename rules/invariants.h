// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks the consistency that every rule keeps between the board and the records,
// for tests, the headless simulator and the saved-game reader.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "rules/game_state.h"

namespace trivens {

// The rules that every action keeps, each of them broken by a state the game can never
// reach.
enum class Invariant {
    OwnerExists,        // every cell is free or belongs to one of the five organisms
    SizeIsCellsOwned,   // size counts the cells the organism owns
    AliveOwnsCells,     // alive exactly when the organism owns a cell
    TentaclesAreSlots,  // tentacleCount counts the active tentacle slots
    OpponentFlagsClear, // mutated and captured are the player's per-turn flags only
};

struct InvariantFault {
    Invariant rule;
    std::string description;
    // The figures of the description, for a reader that words it for the player: the
    // organism (-1 for a cell's owner), the cell, the value stored and the one counted.
    int organism = -1;
    int x = -1, y = -1;
    std::int32_t stored = 0;
    std::int32_t counted = 0;
};

// The first fault of owners and records held apart from a game, such as a file being
// read; nothing when they are consistent.
std::optional<InvariantFault>
FindInvariantFault(const std::int32_t (&owner)[BOARD_SIZE][BOARD_SIZE],
                   const Organism (&org)[ORGANISM_COUNT]);

struct Game;

// The same check on a game: empty when it is consistent, otherwise a description of the
// first fault.
std::string DescribeInvariantFault(const Game& game);

} // namespace trivens
