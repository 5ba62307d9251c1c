// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The fight over one cell, its rewards and messages, and the launch of a tentacle.
#pragma once

#include <string>

#include "rules/bounds.h"
#include "rules/game_state.h"

namespace trivens {

struct Game;

// Returns the winner, attacker or defender. A trial only predicts; a real battle
// counts the victory, costs the loser a cell and talks to the player. Only opponents
// fight trials, over a cell that the defender owns.
int Battle(Game& game, int attacker, int defender, bool real);

// Whether the attacker would win the fight as the two stand now; changes nothing.
bool AttackerWinsFight(const Organism& attacker, const Organism& defender);

// The hint of a real battle that the attacker won, in the player's language.
std::string AttackWonHint(const Game& game, int attacker, int defender);

// The lowest free tentacle slot starts crawling; nothing when all 20 are taken.
void AddTentacle(Game& game, int organism);

} // namespace trivens
