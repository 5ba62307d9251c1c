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
        if (OnBoard(nx, ny) && game.board[nx][ny].owner == owner)
            return true;
    }
    return false;
}

bool AnyOpponentAlive(const Game& game) {
    for (int k = 0; k < OPPONENT_COUNT; ++k)
        if (game.organisms[k].alive)
            return true;
    return false;
}

void InitOrganism(TGamer& r) {
    r.alive = 1;
    r.mutated = 0;
    r.amin = 0;
    r.vital = 1;
    r.live = 10;
    r.reg = 0;
    r.speed = 1;
    r.size = 1;
    r.agsize = 1;
    r.captured = 0;
    r.sensor = 1;
    r.urschup = 0;
    r.kolschup = 0;
    r.bitv = 0;
    r.schip = r.lezvie = r.kleschni = r.hvost = r.spory = 0;
    r.Zschip = r.Zlezvie = r.Zkleschni = r.Zhvost = r.Zspory = 0;
}

void AddAmin(TGamer& r, std::int64_t delta) {
    r.amin = std::int32_t(std::clamp<std::int64_t>(r.amin + delta, INT32_MIN, INT32_MAX));
}

} // namespace trivens
