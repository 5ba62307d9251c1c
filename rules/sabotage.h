// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A tentacle that reached its target: it is used up and lowers something of a
// random living victim, or steals amino acids from it.
#pragma once

namespace trivens {

struct Game;

void Sabotage(Game& game, int owner, int slot);

} // namespace trivens
