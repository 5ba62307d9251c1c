// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays a game forward through the rules' own operations (captures, real battles,
// tentacles, sabotage, purchases, income), so that tests get states that play produces.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "rules/animation.h"
#include "rules/battle.h"
#include "rules/game_state.h"
#include "rules/mutations.h"
#include "rules/new_game.h"
#include "rules/random.h"
#include "rules/sabotage.h"

namespace trivens::testing {

// A random cell that organism k could capture, or false when there is none.
inline bool PickTarget(int k, int& tx, int& ty) {
    // Gives up after 400 random draws, so false can also mean that a rare target was missed; tx
    // and ty are then left unchanged.
    for (int tries = 0; tries < 400; ++tries) {
        const int x = Random(BOARD_SIZE);
        const int y = Random(BOARD_SIZE);
        if (Board[x][y].owner != k && HasNeighbourOwnedBy(x, y, k)) {
            tx = x;
            ty = y;
            return true;
        }
    }
    return false;
}

inline void Capture(int k, int x, int y) {
    ++Org[k].size;
    Board[x][y].owner = k;
    SetCellSprites(Board[x][y], k);
}

// The organisms act one after another on the same board, so a later one meets the captures of the
// earlier ones; income and growth follow once all have acted.
inline void PlayTurn() {
    ++Turn;
    for (int k = 0; k < ORGANISM_COUNT; ++k) {
        TGamer& g = Org[k];
        if (!g.alive)
            continue;
        // With urschup 2 the limit is 31, so the tentacle strikes when its progress reaches 32.
        for (int slot = 0; slot < TENTACLE_SLOTS; ++slot)
            if (g.schup[slot].active && ++g.schup[slot].progress > 37 - 3 * g.urschup)
                Sabotage(k, slot);
        const MutationRow& row = MUTATIONS[Random(17)];
        const std::int64_t price = MutationCost(row.trait, g.*row.field);
        const bool capped = row.opponentCap != NO_CAP && g.*row.field >= row.opponentCap;
        // The price is compared before it is narrowed to 32 bits, so a huge cost is refused
        // instead of wrapping round.
        if (!capped && price <= g.amin) {
            g.amin -= std::int32_t(price);
            if (row.trait == Trait::Kolschup)
                AddTentacle(k);
            else
                ++(g.*row.field);
            // Buying vital refills live: a rise from 4 to 5 sets it to 50.
            if (row.trait == Trait::Vital)
                g.live = g.vital * 10;
        }
        int x, y;
        // With agsize 10 an organism still tries at size 12 but not at 13. x and y are set only
        // when PickTarget succeeds.
        if (g.size < g.agsize + 3 && PickTarget(k, x, y)) {
            const int owner = Board[x][y].owner;
            if (owner == FREE || Battle(k, owner, true) == k)
                Capture(k, x, y);
        }
    }
    for (TGamer& g : Org) {
        g.amin = std::min(g.amin + g.size + 40, AMIN_CEILING);
        // Cleared here and set again from the board below, so an organism without cells sits out
        // the next turn.
        g.alive = 0;
        if (g.agsize < AGSIZE_CEILING && g.size >= g.agsize && g.amin >= 5) {
            g.amin -= 5;
            ++g.agsize;
        }
    }
    for (auto& column : Board)
        for (TCell& cell : column)
            if (cell.owner != FREE)
                Org[cell.owner].alive = 1;
    Org[PLAYER].captured = Random(2);
    Org[PLAYER].mutated = Random(2);
}

// Seeding comes before NewGame so that any draws made there follow the seed too.
inline void PlayGame(unsigned seed, int turns, const std::string& playerName = "Валеонис") {
    SeedRandom(seed);
    NewGame(playerName);
    for (int t = 0; t < turns; ++t)
        PlayTurn();
}

} // namespace trivens::testing
