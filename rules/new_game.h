// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Setting up a game: the board reset (shared with loading a saved game), the start
// cells and the records.
#pragma once

#include <string>

#include "rules/random.h"

namespace trivens {

struct Game;

extern const char* const OPPONENT_NAMES[4];

// Every cell free and hidden with the free picture, its animation placed and stepped once.
void ResetBoard(Game& game);

// Five distinct random start cells, opponents 0..3 first, the player last; returns the
// player's.
CellPos PlaceOrganisms(Game& game);

// Returns the player's start cell, where the screen puts its selection.
CellPos NewGame(Game& game, const std::string& playerName);

} // namespace trivens
