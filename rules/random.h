// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one random generator of the game: Random(n) is rand() % n, seeded once, and the
// draw of a random board cell. Tests replace the source with a script of draws.
#pragma once

#include <functional>

namespace trivens {

// Returns an integer 0..n-1; 0 when n is 0.
int Random(int n);

struct CellPos {
    int x; // column
    int y; // row

    bool operator==(const CellPos&) const = default;
};

// Draws x = Random(BOARD_SIZE), then y = Random(BOARD_SIZE), until the cell qualifies, so
// that every qualifying cell is equally likely. At least one cell must qualify.
CellPos RandomCell(const std::function<bool(int x, int y)>& qualifies);

void SeedRandom(unsigned seed);

// A source answers one draw of Random(n) for n > 0. An empty function restores the
// C library generator.
using RandomSource = std::function<int(int n)>;
void SetRandomSource(RandomSource source);

} // namespace trivens
