// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Raising one characteristic for amino acids, shared by the player's purchases and the
// opponents' random mutations, and the opponents' table of draws.
#pragma once

#include <cstdint>

#include "rules/mutations.h"

namespace trivens {

struct Game;

// Whether one more level of the row's field would be bought now, or why not.
enum class MutationCheck {
    Allowed,
    Highest, // at `cap`, or at the bound the game keeps its numbers within
    TooDear, // fewer amino acids than the price
};
MutationCheck CheckMutation(const Organism& organism, const MutationRow& row, std::int32_t cap);

// Raises the row's field of the organism by one level when the level is below `cap`
// (NO_CAP: no limit) and the organism can pay; pays first. False when nothing changed.
bool TryMutation(Game& game, int organism, const MutationRow& row, std::int32_t cap);

// An opponent mutates with a draw of Random(OPPONENT_MUTATION_RANGE).
constexpr int OPPONENT_MUTATION_RANGE = 52;

// A draw with which an opponent mutates, and the characteristic it raises.
struct OpponentMutationDraw {
    int draw;
    Trait trait;
};

// The draws that raise something, in ascending order; every other draw does nothing.
inline constexpr OpponentMutationDraw OPPONENT_MUTATION_DRAWS[] = {
    {10, Trait::Sensor},
    {13, Trait::TentacleLevel},
    {30, Trait::SpikeProtection},
    {31, Trait::Claws},
    {33, Trait::BladesProtection},
    {34, Trait::Blades},
    {36, Trait::ClawsProtection},
    {37, Trait::Spike},
    {39, Trait::TailProtection},
    {40, Trait::Speed},
    {42, Trait::SporesProtection},
    {43, Trait::Regeneration},
    {47, Trait::TentacleCount},
    {49, Trait::Vitality},
    {50, Trait::Tail},
    {51, Trait::Spores},
};

constexpr bool DrawsAscendInsideTheRange() {
    int last = -1;
    for (const OpponentMutationDraw& entry : OPPONENT_MUTATION_DRAWS) {
        if (entry.draw <= last || entry.draw >= OPPONENT_MUTATION_RANGE)
            return false;
        last = entry.draw;
    }
    return true;
}
static_assert(DrawsAscendInsideTheRange(), "each draw once, inside the range");

// The row raised by this draw, or nullptr for the draws that do nothing.
constexpr const MutationRow* OpponentMutationOf(int draw) {
    for (const OpponentMutationDraw& entry : OPPONENT_MUTATION_DRAWS)
        if (entry.draw == draw)
            return &MutationOf(entry.trait);
    return nullptr;
}

// The draw that raises `trait`, or -1 when no draw does.
constexpr int OpponentDrawOf(Trait trait) {
    for (const OpponentMutationDraw& entry : OPPONENT_MUTATION_DRAWS)
        if (entry.trait == trait)
            return entry.draw;
    return -1;
}

} // namespace trivens
