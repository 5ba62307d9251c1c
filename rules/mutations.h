// The characteristics that can be raised for amino acids and their prices, shared by
// the player's purchases and the opponents' random mutations.
#pragma once

#include <cstdint>
#include <string_view>

#include "rules/game_state.h"

namespace trivens {

enum class Trait {
    Vital, Reg, Speed, Agsize, Sensor, Kolschup, Urschup,
    Schip, Lezvie, Kleschni, Hvost, Spory,
    Zschip, Zlezvie, Zkleschni, Zhvost, Zspory,
};

constexpr std::int32_t NO_CAP = -1;

struct MutationRow {
    Trait trait;
    const char* label;   // the status panel's caption label that buys it
    const char* caption; // the caption's text
    std::int32_t TGamer::*field;
    std::int32_t unit;        // price per level; aggression is a flat price
    std::int32_t playerCap;   // the player raises only below this level
    std::int32_t opponentCap; // an opponent raises only below this level
};

extern const MutationRow MUTATIONS[17];

const MutationRow& MutationOf(Trait trait);

// The row bought by a click on this caption label, or nullptr.
const MutationRow* MutationByLabel(std::string_view label);

// Price of raising `trait` from `level` to the next level.
std::int64_t MutationCost(Trait trait, std::int64_t level);

} // namespace trivens
