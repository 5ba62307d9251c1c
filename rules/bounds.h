// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The bounds of the game's numbers: play raises nothing past them, and a saved game is
// read only within them, so that every game read can be played on and saved again.
#pragma once

#include <cstdint>
#include <span>

#include "rules/game_state.h"

namespace trivens {

// A level rises by a few steps a turn at most (one purchase or mutation, one consolation,
// one protection per lost battle), so no game comes near this; it leaves every later +1
// within 32 bits, and prices and blow damage are summed in 64 bits.
constexpr std::int32_t LEVEL_MAX = 1'000'000'000;
// Life is vitality * 10; this keeps that product far inside 32 bits.
constexpr std::int32_t VITALITY_MAX = 100'000'000;
// Mobility beyond this is out of reach of any game (each level costs 1000 more amino
// acids than the last); a fight counts no more blows than this gives.
constexpr std::int32_t FIGHT_SPEED_MAX = (1 << 24) - 1;
// Theft takes 5 * Turn + 5000, which must stay within 32 bits for turns to come.
constexpr std::int32_t TURN_MAX = 400'000'000;

struct ValueBound {
    const char* field;
    std::int32_t Organism::*member;
    std::int32_t min;
    std::int32_t max;
};

// One row for every number of a record that has a bound of its own.
extern const std::span<const ValueBound> RECORD_BOUNDS;

// The highest value the member may hold; the 32-bit limit for a member without a row.
std::int32_t UpperBound(std::int32_t Organism::*member);

// Adds one to the member unless it stands at its bound; false when it stays.
bool RaiseWithinBound(Organism& record, std::int32_t Organism::*member);

// One more, unless already at TURN_MAX: for Turn and a tentacle's progress.
void CountTurn(std::int32_t& turns);

} // namespace trivens
