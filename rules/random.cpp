// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/random.h"

#include <cstdlib>
#include <utility>

#include "rules/game_state.h"

namespace trivens {

namespace {
// Draws come from a replaceable function while one is set, and from rand() otherwise. That
// function sits in a static local shared by the draws and the setter, and an empty one sends draws
// back to rand().
RandomSource& Source() {
    static RandomSource source;
    return source;
}
} // namespace

int Random(int n) {
    // Keeps zero and negative n away from the remainder, and uses up no draw.
    if (n <= 0)
        return 0;
    if (Source())
        return Source()(n);
    return std::rand() % n;
}

CellPos RandomCell(const std::function<bool(int x, int y)>& qualifies) {
    CellPos cell;
    do {
        cell.x = Random(BOARD_SIZE);
        cell.y = Random(BOARD_SIZE);
    } while (!qualifies(cell.x, cell.y));
    return cell;
}

void SeedRandom(unsigned seed) {
    std::srand(seed);
}

void SetRandomSource(RandomSource source) {
    Source() = std::move(source);
}

} // namespace trivens
