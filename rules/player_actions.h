// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the player does between two turns: capture a cell by clicking the board, and
// buy one mutation in mutation mode.
#pragma once

#include <string_view>

namespace trivens {

struct Game;

// A mouse button went down at pixel (X, Y) of the 432 x 432 board.
void GameBoxMouseDown(Game& game, int X, int Y);

// Switches mutation mode on or off.
void BMutClick(Game& game);

// A click on a caption label of the status panel, told apart by the label's name.
void Label3Click(Game& game, std::string_view labelName);

// The hint for a purchase after this turn's one.
extern const char* const SECOND_MUTATION_HINT;

} // namespace trivens
