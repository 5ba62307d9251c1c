// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One whole turn: the four opponents act, everybody earns, the board is recounted,
// the player's tentacles crawl and victory is tested.
#pragma once

#include <string>

namespace trivens {

struct Game;

// The end of the player's turn (the turn button, the menu command "Ход" and the key H):
// the opponents act, everybody earns, and the next turn begins. Does nothing in
// mutation mode.
void EndTurn(Game& game);

// The phase of opponent i inside a turn.
void OpponentTurn(Game& game, int i);

// The turn button's caption: "Ход " and the number of the coming turn.
std::string TurnCaption(const Game& game);

extern const char* const VICTORY_MESSAGE;

// When all four opponents are dead: the victory message, then back to the menu.
void AnnounceVictoryIfWon(Game& game);

} // namespace trivens
