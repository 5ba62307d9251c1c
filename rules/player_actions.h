// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the player does between two turns: capture a cell, and buy one level of a trait
// in mutation mode.
#pragma once

#include <optional>

#include "rules/mutate.h"
#include "rules/mutations.h"
#include "rules/random.h" // CellPos

namespace trivens {

struct Game;

// What a press on a cell does as the game stands: nothing, a refusal with its reason, a
// capture or a battle. The press acts on it, and the screen tells it before the press.
enum class PressOutcome {
    Nothing,             // the player's own cell, a hidden one or one off the board: no sound
    MutationMode,        // refused: the board takes no press in mutation mode
    CapturedAlready,     // refused: one cell a turn
    OutOfReach,          // refused: no cell of the player beside it
    TooLittleAggression, // refused: a free cell needs aggression above the player's size
    Capture,
    Battle,
};
PressOutcome OutcomeOfPress(const Game& game, CellPos cell);

// The player reaches for `cell`: a free neighbour of its cells is taken while its
// aggression allows, an opponent's is fought for. A cell off the board is like a hidden
// one: nothing happens.
void CaptureCell(Game& game, CellPos cell);

// Whether the player would get one more level of `row` now, or why not; mutation mode and
// this turn's purchase aside.
MutationCheck CheckPurchase(const Organism& player, const MutationRow& row);

// Switches mutation mode on or off.
void SwitchMutationMode(Game& game);

// In mutation mode: one level more of `trait`, when the player can pay for it. Either
// way the mode ends, also with no trait (a caption of the panel that buys nothing).
void BuyLevel(Game& game, std::optional<Trait> trait);

// The hint for a purchase after this turn's one.
extern const char* const SECOND_MUTATION_HINT;
// The hints of a refused capture: a cell that touches none of the player's, too little
// aggression ("%1" the player's cells), a second capture in a turn, mutation mode.
extern const char* const NOT_NEIGHBOUR_HINT;
extern const char* const LOW_AGGRESSION_HINT;
extern const char* const SECOND_CAPTURE_HINT;
extern const char* const CAPTURE_IN_MUTATION_HINT;

} // namespace trivens
