// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the player does between two turns: capture a cell, and buy one level of a trait
// in mutation mode.
#pragma once

#include <optional>

#include "rules/mutations.h"
#include "rules/random.h" // CellPos

namespace trivens {

struct Game;

// The player reaches for `cell`: a free neighbour of its cells is taken while its
// aggression allows, an opponent's is fought for. A cell off the board is like a hidden
// one: nothing happens.
void CaptureCell(Game& game, CellPos cell);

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
