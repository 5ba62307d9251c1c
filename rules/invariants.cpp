// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/invariants.h"

#include "rules/game.h"

namespace trivens {

namespace {

// Checks that a grid of cell owners and the organisms' records agree, and reports the first
// disagreement it meets. FindInvariantFault counts the cells of the whole grid first and only then
// compares each record with its count, because the counts mean nothing until each owner is known
// to be valid. DescribeInvariantFault copies the owners out of a game, runs the same check and
// keeps only the text. Nothing that is checked gets changed.
InvariantFault Fault(Invariant rule, int k, const std::string& what, std::int32_t stored = 0,
                     std::int32_t counted = 0) {
    return {rule, "organism " + std::to_string(k) + ": " + what, k, -1, -1, stored, counted};
}

// Counts the cells of each organism into `owned`; the first cell of no organism is a fault.
std::optional<InvariantFault> CountOwned(const std::int32_t (&owner)[BOARD_SIZE][BOARD_SIZE],
                                         int (&owned)[ORGANISM_COUNT]) {
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y) {
            const std::int32_t o = owner[x][y];
            if (o == FREE)
                continue;
            // FREE has to be let through before this test: it lies just past the organisms'
            // indices, so the range check would reject it. What passes here can index `owned`.
            if (o < 0 || o >= ORGANISM_COUNT)
                return InvariantFault{Invariant::OwnerExists,
                                      "cell (" + std::to_string(x) + ", " + std::to_string(y) +
                                          "): owner " + std::to_string(o),
                                      -1,
                                      x,
                                      y,
                                      o};
            ++owned[o];
        }
    }
    return std::nullopt;
}

std::optional<InvariantFault> RecordFault(const Organism& g, int k, int owned) {
    if (g.size != owned)
        return Fault(Invariant::SizeIsCellsOwned, k,
                     "size " + std::to_string(g.size) + " but " + std::to_string(owned) +
                         " cells owned",
                     g.size, owned);
    // Any nonzero `alive` counts as alive. The size already equals `owned` here, so this catches a
    // record marked alive with 0 cells, or one marked dead that still owns 3.
    if (bool(g.alive) != (owned > 0))
        return Fault(Invariant::AliveOwnsCells, k,
                     "alive " + std::to_string(g.alive) + " with " + std::to_string(owned) +
                         " cells owned",
                     g.alive, owned);
    int active = 0;
    // Every slot is looked at, so the active ones need not be adjacent: active, inactive, active
    // counts as 2.
    for (const Tentacle& slot : g.tentacles)
        active += slot.active ? 1 : 0;
    if (g.tentacleCount != active)
        return Fault(Invariant::TentaclesAreSlots, k,
                     "tentacleCount " + std::to_string(g.tentacleCount) + " but " +
                         std::to_string(active) + " active slots",
                     g.tentacleCount, active);
    if (k != PLAYER && (g.mutated || g.captured))
        return Fault(Invariant::OpponentFlagsClear, k, "an opponent's per-turn flag is set");
    return std::nullopt;
}

} // namespace

std::optional<InvariantFault>
FindInvariantFault(const std::int32_t (&owner)[BOARD_SIZE][BOARD_SIZE],
                   const Organism (&org)[ORGANISM_COUNT]) {
    // Starts at zero because CountOwned only adds to it.
    int owned[ORGANISM_COUNT] = {};
    if (std::optional<InvariantFault> fault = CountOwned(owner, owned))
        return fault;
    for (int k = 0; k < ORGANISM_COUNT; ++k)
        if (std::optional<InvariantFault> fault = RecordFault(org[k], k, owned[k]))
            return fault;
    return std::nullopt;
}

std::string DescribeInvariantFault(const Game& game) {
    // The check takes a bare grid of owners so that it also works without a game; a game's cells
    // hold more than that, hence the copy.
    std::int32_t owner[BOARD_SIZE][BOARD_SIZE];
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y)
            owner[x][y] = game.board[x][y].owner;
    const std::optional<InvariantFault> fault = FindInvariantFault(owner, game.organisms);
    return fault ? fault->description : std::string();
}

} // namespace trivens
