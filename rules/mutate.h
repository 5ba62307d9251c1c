// Raising one characteristic for amino acids, shared by the player's purchases and the
// opponents' random mutations, and the opponents' table of draws.
#pragma once

#include <cstdint>

#include "rules/mutations.h"

namespace trivens {

// Raises the row's field of the organism by one level when the level is below `cap`
// (NO_CAP: no limit) and the organism can pay; pays first. False when nothing changed.
bool TryMutation(int organism, const MutationRow& row, std::int32_t cap);

// The draw of Random(52) with which an opponent mutates, and the characteristic it raises.
struct OpponentMutationDraw {
    int draw;
    Trait trait;
};

extern const OpponentMutationDraw OPPONENT_MUTATION_DRAWS[16];
constexpr int OPPONENT_MUTATION_RANGE = 52;

// The row raised by this draw, or nullptr for the draws that do nothing.
const MutationRow* OpponentMutationOf(int draw);

} // namespace trivens
