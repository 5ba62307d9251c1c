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

// MUTATIONS has a row for each, in this order; Zspory stays the last.
enum class Trait {
    Vital,
    Reg,
    Speed,
    Agsize,
    Sensor,
    Kolschup,
    Urschup,
    Schip,
    Lezvie,
    Kleschni,
    Hvost,
    Spory,
    Zschip,
    Zlezvie,
    Zkleschni,
    Zhvost,
    Zspory
};

constexpr std::int32_t NO_CAP = -1;

struct MutationRow {
    Trait trait;
    std::int32_t TGamer::*field;
    std::int32_t unit;        // price per level; aggression is a flat price
    std::int32_t playerCap;   // the player raises only below this level
    std::int32_t opponentCap; // an opponent raises only below this level
};

// One row for each trait, in the order of the enum, so that a trait is its row's index.
inline constexpr MutationRow MUTATIONS[] = {
    {Trait::Vital, &TGamer::vital, 70, NO_CAP, NO_CAP},
    {Trait::Reg, &TGamer::reg, 300, NO_CAP, NO_CAP},
    {Trait::Speed, &TGamer::speed, 1000, NO_CAP, NO_CAP},
    {Trait::Agsize, &TGamer::agsize, 5, NO_CAP, NO_CAP},
    {Trait::Sensor, &TGamer::sensor, 250, NO_CAP, 36},
    {Trait::Kolschup, &TGamer::kolschup, 200, TENTACLE_SLOTS, TENTACLE_SLOTS},
    {Trait::Urschup, &TGamer::urschup, 600, 10, 10},
    {Trait::Schip, &TGamer::schip, 30, NO_CAP, NO_CAP},
    {Trait::Lezvie, &TGamer::lezvie, 30, NO_CAP, NO_CAP},
    {Trait::Kleschni, &TGamer::kleschni, 30, NO_CAP, NO_CAP},
    {Trait::Hvost, &TGamer::hvost, 30, NO_CAP, NO_CAP},
    {Trait::Spory, &TGamer::spory, 30, NO_CAP, NO_CAP},
    {Trait::Zschip, &TGamer::Zschip, 80, NO_CAP, NO_CAP},
    {Trait::Zlezvie, &TGamer::Zlezvie, 80, NO_CAP, NO_CAP},
    {Trait::Zkleschni, &TGamer::Zkleschni, 80, NO_CAP, NO_CAP},
    {Trait::Zhvost, &TGamer::Zhvost, 80, NO_CAP, NO_CAP},
    {Trait::Zspory, &TGamer::Zspory, 80, NO_CAP, NO_CAP},
};

constexpr bool EachTraitIsItsRowIndex() {
    for (std::size_t i = 0; i < std::size(MUTATIONS); ++i)
        if (MUTATIONS[i].trait != Trait(i))
            return false;
    return std::size(MUTATIONS) == std::size_t(Trait::Zspory) + 1;
}
static_assert(EachTraitIsItsRowIndex(), "MUTATIONS needs one row for each trait, in order");

constexpr const MutationRow& MutationOf(Trait trait) {
    return MUTATIONS[std::size_t(trait)];
}

// Price of raising `trait` from `level` to the next level.
std::int64_t MutationCost(Trait trait, std::int64_t level);

} // namespace trivens
