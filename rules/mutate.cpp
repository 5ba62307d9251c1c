// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/mutate.h"

#include "rules/battle.h"
#include "rules/bounds.h"
#include "rules/game.h"

namespace trivens {

bool TryMutation(Game& game, int organism, const MutationRow& row, std::int32_t cap) {
    Organism& g = game.organisms[organism];
    std::int32_t& level = g.*row.field;
    // A level at its bound stays there, and nothing is paid for it, so that the game can
    // still be saved and read back.
    if (level >= UpperBound(row.field))
        return false;
    if (cap != NO_CAP && level >= cap)
        return false;
    const std::int64_t cost = MutationCost(row.trait, level);
    if (cost > g.aminoAcids)
        return false;
    g.aminoAcids -= std::int32_t(cost);
    NoteHappening(game, Happening::Mutation, organism, int(row.trait));
    if (row.trait == Trait::TentacleCount)
        AddTentacle(game, organism);
    else
        ++level;
    if (row.trait == Trait::Vitality)
        g.life = FullLife(g);
    return true;
}

} // namespace trivens
