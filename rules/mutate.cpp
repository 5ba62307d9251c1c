#include "rules/mutate.h"

#include <limits>

#include "rules/battle.h"
#include "rules/game_state.h"

namespace trivens {

const OpponentMutationDraw OPPONENT_MUTATION_DRAWS[16] = {
    {10, Trait::Sensor},   {13, Trait::Urschup}, {30, Trait::Zschip},    {31, Trait::Kleschni},
    {33, Trait::Zlezvie},  {34, Trait::Lezvie},  {36, Trait::Zkleschni}, {37, Trait::Schip},
    {39, Trait::Zhvost},   {40, Trait::Speed},   {42, Trait::Zspory},    {43, Trait::Reg},
    {47, Trait::Kolschup}, {49, Trait::Vital},   {50, Trait::Hvost},     {51, Trait::Spory},
};

const MutationRow* OpponentMutationOf(int draw) {
    for (const OpponentMutationDraw& entry : OPPONENT_MUTATION_DRAWS)
        if (entry.draw == draw)
            return &MutationOf(entry.trait);
    return nullptr;
}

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
