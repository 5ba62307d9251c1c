// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/game_state.h"

#include <algorithm>
#include <cstdint>

#include "rules/game.h"

namespace trivens {

bool HasNeighbourOwnedBy(const Game& game, int x, int y, int owner) {
    static constexpr int dx[4] = {0, 0, -1, 1};
    static constexpr int dy[4] = {-1, 1, 0, 0};
    for (int k = 0; k < 4; ++k) {
        const int nx = x + dx[k];
        const int ny = y + dy[k];
        // The bounds test must come first, because it keeps the array index valid at the edge: for
        // (0, 0) only (0, 1) and (1, 0) are compared.
        if (OnBoard(nx, ny) && game.board[nx][ny].owner == owner)
            return true;
    }
    return false;
}

bool AnyOpponentAlive(const Game& game) {
    // Stops before index 4, the player's record.
    for (int k = 0; k < OPPONENT_COUNT; ++k)
        if (game.organisms[k].alive)
            return true;
    return false;
}

// The name and the tentacle slots keep what they held before the call.
void InitOrganism(Organism& r) {
    r.alive = 1;
    r.mutated = 0;
    r.aminoAcids = 0;
    r.vitality = 1;
    // Equals FullLife for the vitality of 1 set above, so the two starting values have to change
    // together.
    r.life = 10;
    r.regeneration = 0;
    r.speed = 1;
    r.size = 1;
    r.aggression = 1;
    r.captured = 0;
    r.sensor = 1;
    r.tentacleLevel = 0;
    r.tentacleCount = 0;
    r.battlesWon = 0;
    r.spike = r.blades = r.claws = r.tail = r.spores = 0;
    r.spikeProtection = r.bladesProtection = r.clawsProtection = r.tailProtection =
        r.sporesProtection = 0;
}

void AddAminoAcids(Organism& r, std::int64_t delta) {
    // The 64-bit `delta` widens the sum, so it is clamped before it is narrowed: 2147483000 + 5000
    // gives 2147483647 instead of wrapping to a negative amount.
    r.aminoAcids =
        std::int32_t(std::clamp<std::int64_t>(r.aminoAcids + delta, INT32_MIN, INT32_MAX));
}

} // namespace trivens
