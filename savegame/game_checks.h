// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The bounds that a loaded game must keep so that the rules run on it as on a game they
// played themselves.
#pragma once

#include <cstdint>
#include <span>

#include "rules/game_state.h"
#include "savegame/saved_game.h"

namespace trivens {

struct ValueBound {
    const char* field;
    std::int32_t TGamer::*member;
    std::int32_t min;
    std::int32_t max;
};

// One row for every number of a record that has a bound of its own.
extern const std::span<const ValueBound> RECORD_BOUNDS;

constexpr std::int32_t TURN_MAX = 400'000'000;

// Checks the values of a game whose layout has been read against the bounds, then the
// consistency that the rules keep between board and records; the first fault wins.
ReadResult CheckGame(const SavedGame& game);

} // namespace trivens
