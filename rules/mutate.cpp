// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/mutate.h"

#include <limits>

#include "rules/battle.h"
#include "rules/game_state.h"

namespace trivens {

bool TryMutation(int organism, const MutationRow& row, std::int32_t cap) {
    TGamer& g = Org[organism];
    std::int32_t& level = g.*row.field;
    // A level already at the top of its type (only a damaged save holds one) cannot rise.
    if (level == std::numeric_limits<std::int32_t>::max())
        return false;
    if (cap != NO_CAP && level >= cap)
        return false;
    const std::int64_t cost = MutationCost(row.trait, level);
    if (cost > g.amin)
        return false;
    g.amin -= std::int32_t(cost);
    if (row.trait == Trait::Kolschup)
        AddTentacle(organism);
    else
        ++level;
    if (row.trait == Trait::Vital)
        g.live = FullLife(g);
    return true;
}

} // namespace trivens
