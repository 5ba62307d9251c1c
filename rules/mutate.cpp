// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/mutate.h"

#include "rules/battle.h"
#include "rules/bounds.h"
#include "rules/game.h"

namespace trivens {

MutationCheck CheckMutation(const Organism& organism, const MutationRow& row, std::int32_t cap) {
    const std::int32_t level = organism.*row.field;
    // A level at its bound stays there, and nothing is paid for it, so that the game can
    // still be saved and read back.
    if (level >= UpperBound(row.field) || (cap != NO_CAP && level >= cap))
        return MutationCheck::Highest;
    return MutationCost(row.trait, level) > organism.aminoAcids ? MutationCheck::TooDear
                                                                : MutationCheck::Allowed;
}

bool TryMutation(Game& game, int organism, const MutationRow& row, std::int32_t cap) {
    Organism& g = game.organisms[organism];
    if (CheckMutation(g, row, cap) != MutationCheck::Allowed)
        return false;
    std::int32_t& level = g.*row.field;
    g.aminoAcids -= std::int32_t(MutationCost(row.trait, level));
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
