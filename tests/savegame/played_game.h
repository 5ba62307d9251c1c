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
#include "rules/game.h"
#include "rules/mutations.h"
#include "rules/new_game.h"
#include "rules/random.h"
#include "rules/sabotage.h"

namespace trivens::testing {

// A random cell that organism k could capture, or false when there is none.
inline bool PickTarget(Game& game, int k, int& tx, int& ty) {
    // The 400 draws bound the search, so false can also mean that they all missed a rare target;
    // tx and ty are then left as they were.
    for (int tries = 0; tries < 400; ++tries) {
        const int x = game.random.Draw(BOARD_SIZE);
        const int y = game.random.Draw(BOARD_SIZE);
        if (game.board[x][y].owner != k && HasNeighbourOwnedBy(game, x, y, k)) {
            tx = x;
            ty = y;
            return true;
        }
    }
    return false;
}

inline void Capture(Game& game, int k, int x, int y) {
    ++game.organisms[k].size;
    game.board[x][y].owner = k;
    SetCellSprites(game, game.board[x][y], k);
}

// Organisms act in index order, each on the board the earlier ones left; income and survival are
// settled only after all have acted.
inline void PlayTurn(Game& game) {
    ++game.turn;
    for (int k = 0; k < ORGANISM_COUNT; ++k) {
        Organism& g = game.organisms[k];
        if (!g.alive)
            continue;
        // Only active slots advance. At tentacleLevel 5 the limit is 37 - 15 = 22, so the step to
        // 23 sets off the sabotage.
        for (int slot = 0; slot < TENTACLE_SLOTS; ++slot)
            if (g.tentacles[slot].active && ++g.tentacles[slot].progress > 37 - 3 * g.tentacleLevel)
                Sabotage(game, k, slot);
        const MutationRow& row = MUTATIONS[game.random.Draw(17)];
        const std::int64_t price = MutationCost(row.trait, g.*row.field);
        // The cap binds every organism here, PLAYER included.
        const bool capped = row.opponentCap != NO_CAP && g.*row.field >= row.opponentCap;
        if (!capped && price <= g.aminoAcids) {
            // The price was compared in 64 bits first, so the cast narrows only an amount the
            // organism can pay.
            g.aminoAcids -= std::int32_t(price);
            if (row.trait == Trait::TentacleCount)
                AddTentacle(game, k);
            else
                ++(g.*row.field);
            if (row.trait == Trait::Vitality)
                g.life = g.vitality * 10;
        }
        int x, y;
        // One attempt a turn: with aggression 10, a size of 12 still tries and 13 does not. A free
        // cell needs no battle.
        if (g.size < g.aggression + 3 && PickTarget(game, k, x, y)) {
            const int owner = game.board[x][y].owner;
            if (owner == FREE || Battle(game, k, owner, true) == k)
                Capture(game, k, x, y);
        }
    }
    for (Organism& g : game.organisms) {
        g.aminoAcids = std::min(g.aminoAcids + g.size + 40, AMINO_ACIDS_CEILING);
        // Cleared for all, then set again below for each owner that still has a cell on the board.
        g.alive = 0;
        // Growth that catches up with aggression raises it, which lifts the size limit for the
        // next turn's capture.
        if (g.aggression < AGGRESSION_CEILING && g.size >= g.aggression && g.aminoAcids >= 5) {
            g.aminoAcids -= 5;
            ++g.aggression;
        }
    }
    for (auto& column : game.board)
        for (Cell& cell : column)
            if (cell.owner != FREE)
                game.organisms[cell.owner].alive = 1;
    // Drawn at random, not taken from what the turn did.
    game.organisms[PLAYER].captured = game.random.Draw(2);
    game.organisms[PLAYER].mutated = game.random.Draw(2);
}

inline void PlayGame(Game& game, unsigned seed, int turns,
                     const std::string& playerName = "Валеонис") {
    // Seeded before NewGame, so that any draws made there repeat with the seed too.
    game.random.Seed(seed);
    NewGame(game, playerName);
    for (int t = 0; t < turns; ++t)
        PlayTurn(game);
}

} // namespace trivens::testing
