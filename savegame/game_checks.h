// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The checks that a loaded game must pass so that the rules run on it as on a game they
// played themselves: the bounds of its numbers and the consistency of board and records.
#pragma once

#include "rules/bounds.h"
#include "savegame/saved_game.h"

namespace trivens {

// Checks the values of a game whose layout has been read against the bounds, then the
// consistency that the rules keep between board and records; the first fault wins.
ReadResult CheckGame(const SavedGame& game);

} // namespace trivens
