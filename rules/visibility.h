// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fog of war: the player sees the squares of radius `sensor` around its cells.
#pragma once

namespace trivens {

struct Game;

void UpdateVisibility(Game& game);

} // namespace trivens
