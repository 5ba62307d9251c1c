#include "rules/invariants.h"

#include "rules/game_state.h"

namespace trivens {

namespace {

std::string Describe(int k, const std::string& what) {
    return "organism " + std::to_string(k) + ": " + what;
}

} // namespace

std::string FindInvariantViolation() {
    int owned[ORGANISM_COUNT] = {};
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y) {
            const int owner = Board[x][y].owner;
            if (owner == FREE)
                continue;
            if (owner < 0 || owner >= ORGANISM_COUNT)
                return "cell (" + std::to_string(x) + ", " + std::to_string(y) + "): owner " +
                       std::to_string(owner);
            ++owned[owner];
        }
    }
    for (int k = 0; k < ORGANISM_COUNT; ++k) {
        const TGamer& g = Org[k];
        if (g.size != owned[k])
            return Describe(k, "size " + std::to_string(g.size) + " but " +
                                   std::to_string(owned[k]) + " cells owned");
        if (bool(g.alive) != (owned[k] > 0))
            return Describe(k, "alive " + std::to_string(g.alive) + " with " +
                                   std::to_string(owned[k]) + " cells owned");
        int active = 0;
        for (const TTentacle& slot : g.schup)
            active += slot.active ? 1 : 0;
        if (g.kolschup != active)
            return Describe(k, "kolschup " + std::to_string(g.kolschup) + " but " +
                                   std::to_string(active) + " active slots");
        if (k != PLAYER && (g.mutated || g.captured))
            return Describe(k, "an opponent's per-turn flag is set");
    }
    return {};
}

} // namespace trivens
