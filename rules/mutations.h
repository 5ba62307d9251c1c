// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The characteristics that can be raised for amino acids and their prices, shared by
// the player's purchases and the opponents' random mutations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "rules/game_state.h"

namespace trivens {

// MUTATIONS has a row for each, in this order; sporesProtection stays the last.
enum class Trait {
    Vitality,
    Regeneration,
    Speed,
    Aggression,
    Sensor,
    TentacleCount,
    TentacleLevel,
    Spike,
    Blades,
    Claws,
    Tail,
    Spores,
    SpikeProtection,
    BladesProtection,
    ClawsProtection,
    TailProtection,
    SporesProtection
};

constexpr std::int32_t NO_CAP = -1;

struct MutationRow {
    Trait trait;
    std::int32_t Organism::*field;
    std::int32_t unit;        // price per level; aggression is a flat price
    std::int32_t playerCap;   // the player raises only below this level
    std::int32_t opponentCap; // an opponent raises only below this level
};

// One row for each trait, in the order of the enum, so that a trait is its row's index.
inline constexpr MutationRow MUTATIONS[] = {
    {Trait::Vitality, &Organism::vitality, 70, NO_CAP, NO_CAP},
    {Trait::Regeneration, &Organism::regeneration, 300, NO_CAP, NO_CAP},
    {Trait::Speed, &Organism::speed, 1000, NO_CAP, NO_CAP},
    {Trait::Aggression, &Organism::aggression, 5, NO_CAP, NO_CAP},
    {Trait::Sensor, &Organism::sensor, 250, NO_CAP, 36},
    {Trait::TentacleCount, &Organism::tentacleCount, 200, TENTACLE_SLOTS, TENTACLE_SLOTS},
    {Trait::TentacleLevel, &Organism::tentacleLevel, 600, 10, 10},
    {Trait::Spike, &Organism::spike, 30, NO_CAP, NO_CAP},
    {Trait::Blades, &Organism::blades, 30, NO_CAP, NO_CAP},
    {Trait::Claws, &Organism::claws, 30, NO_CAP, NO_CAP},
    {Trait::Tail, &Organism::tail, 30, NO_CAP, NO_CAP},
    {Trait::Spores, &Organism::spores, 30, NO_CAP, NO_CAP},
    {Trait::SpikeProtection, &Organism::spikeProtection, 80, NO_CAP, NO_CAP},
    {Trait::BladesProtection, &Organism::bladesProtection, 80, NO_CAP, NO_CAP},
    {Trait::ClawsProtection, &Organism::clawsProtection, 80, NO_CAP, NO_CAP},
    {Trait::TailProtection, &Organism::tailProtection, 80, NO_CAP, NO_CAP},
    {Trait::SporesProtection, &Organism::sporesProtection, 80, NO_CAP, NO_CAP},
};

constexpr bool EachTraitIsItsRowIndex() {
    for (std::size_t i = 0; i < std::size(MUTATIONS); ++i)
        if (MUTATIONS[i].trait != Trait(i))
            return false;
    return std::size(MUTATIONS) == std::size_t(Trait::SporesProtection) + 1;
}
static_assert(EachTraitIsItsRowIndex(), "MUTATIONS needs one row for each trait, in order");

constexpr const MutationRow& MutationOf(Trait trait) {
    return MUTATIONS[std::size_t(trait)];
}

// Price of raising `trait` from `level` to the next level.
std::int64_t MutationCost(Trait trait, std::int64_t level);

} // namespace trivens
