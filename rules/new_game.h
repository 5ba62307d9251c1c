// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Setting up a game: the board reset (shared with loading a saved game), the start
// cells and the records.
#pragma once

#include <string>

namespace trivens {

extern const char* const OPPONENT_NAMES[4];

// Every cell free and hidden with the free picture, its animation placed and stepped once.
void ResetBoard();

// Five distinct random start cells, opponents 0..3 first, the player last.
void PlaceOrganisms();

void NewGame(const std::string& playerName);

} // namespace trivens
