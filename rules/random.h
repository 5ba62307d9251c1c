// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The random draws of one game: Draw(n) is rand() % n of the C library, seeded once, each
// game with a generator of its own; and the draw of a random board cell. Tests replace
// the generator with a script of draws.
#pragma once

#include <cstdint>
#include <functional>

namespace trivens {

// A source answers one draw of Draw(n) for n > 0.
using RandomSource = std::function<int(int n)>;

// The additive generator behind glibc's rand() and random(), as a value: the same seed
// gives the same draws as srand() and rand() do there, and two values never share a state.
class RandomDraws {
public:
    // Unseeded, the generator draws as after srand(1).
    RandomDraws() { Seed(1); }
    explicit RandomDraws(unsigned seed) { Seed(seed); }

    void Seed(unsigned seed);
    // The next number of the generator, 0..2^31-1, as rand() gives it.
    std::int32_t Next();
    // Returns an integer 0..n-1 (rand() % n); 0 when n is 0. A script answers instead
    // while one is set.
    int Draw(int n);
    // An empty function gives the draws back to the generator.
    void Script(RandomSource source) { script = std::move(source); }

private:
    static constexpr int DEGREE = 31;
    static constexpr int SEPARATION = 3;
    std::uint32_t state[DEGREE] = {};
    int front = SEPARATION; // the word that takes the sum, SEPARATION ahead of `rear`
    int rear = 0;
    RandomSource script;
};

struct CellPos {
    int x; // column
    int y; // row

    bool operator==(const CellPos&) const = default;
};

// Draws x = Draw(BOARD_SIZE), then y = Draw(BOARD_SIZE), until the cell qualifies, so
// that every qualifying cell is equally likely. At least one cell must qualify.
CellPos RandomCell(RandomDraws& random, const std::function<bool(int x, int y)>& qualifies);

} // namespace trivens
