// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/game_state.h"

#include <algorithm>
#include <cstdint>

#include "rules/history.h"

namespace trivens {

TCell Board[BOARD_SIZE][BOARD_SIZE];
TGamer Org[ORGANISM_COUNT];
std::int32_t Turn = 0;
bool GameReady = false;
std::uint8_t QuickBattle = 1;
std::int32_t CurX = 0;
std::int32_t CurY = 0;
TAnim SelAnim;

bool HasNeighbourOwnedBy(int x, int y, int owner) {
    static constexpr int dx[4] = {0, 0, -1, 1};
    static constexpr int dy[4] = {-1, 1, 0, 0};
    for (int k = 0; k < 4; ++k) {
        const int nx = x + dx[k];
        const int ny = y + dy[k];
        // OnBoard has to come first, as it keeps the index inside the array for cells on the edge.
        // Diagonal cells do not count.
        if (OnBoard(nx, ny) && Board[nx][ny].owner == owner)
            return true;
    }
    return false;
}

bool AnyOpponentAlive() {
    // Opponents hold the indices below PLAYER, so the player is not looked at.
    for (int k = 0; k < OPPONENT_COUNT; ++k)
        if (Org[k].alive)
            return true;
    return false;
}

// The name and the tentacle slots are left as they were; clearing them is up to the caller.
void InitOrganism(TGamer& r) {
    r.alive = 1;
    r.mutated = 0;
    r.amin = 0;
    r.vital = 1;
    // Full life for vital 1, as FullLife computes it; the two must agree.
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
    // The sum is made in 64 bits and then clamped: 2147483000 plus 5000 gives 2147483647 instead
    // of wrapping to a negative amount.
    r.amin = std::int32_t(std::clamp<std::int64_t>(r.amin + delta, INT32_MIN, INT32_MAX));
}

void ResetProgramState() {
    // A fresh cell has owner 0, which is an opponent's index and not FREE, so owners must still be
    // filled in before play.
    for (auto& column : Board)
        for (auto& cell : column)
            cell = TCell{};
    for (auto& record : Org)
        record = TGamer{};
    Turn = 0;
    GameReady = false;
    QuickBattle = 1;
    CurX = CurY = 0;
    SelAnim = TAnim{};
    History().Start(0);
}

} // namespace trivens
