// SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/random.h"

#include <utility>

#include "rules/game_state.h"

namespace trivens {

// The state starts from a Lehmer sequence (16807 * x mod 2^31 - 1, done in parts so that
// nothing overflows) and the first 310 sums are thrown away, as glibc does.
void RandomDraws::Seed(unsigned seed) {
    if (seed == 0)
        seed = 1;
    std::int32_t word = std::int32_t(seed);
    state[0] = std::uint32_t(word);
    for (int i = 1; i < DEGREE; ++i) {
        const std::int64_t hi = word / 127773;
        const std::int64_t lo = word % 127773;
        word = std::int32_t(16807 * lo - 2836 * hi);
        if (word < 0)
            word += 2147483647;
        state[i] = std::uint32_t(word);
    }
    front = SEPARATION;
    rear = 0;
    for (int i = 0; i < 10 * DEGREE; ++i)
        Next();
}

std::int32_t RandomDraws::Next() {
    state[front] += state[rear];
    const std::int32_t result = std::int32_t(state[front] >> 1);
    front = (front + 1) % DEGREE;
    rear = (rear + 1) % DEGREE;
    return result;
}

int RandomDraws::Draw(int n) {
    if (n <= 0)
        return 0;
    if (script)
        return script(n);
    return Next() % n;
}

CellPos RandomCell(RandomDraws& random, const std::function<bool(int x, int y)>& qualifies) {
    CellPos cell;
    do {
        cell.x = random.Draw(BOARD_SIZE);
        cell.y = random.Draw(BOARD_SIZE);
    } while (!qualifies(cell.x, cell.y));
    return cell;
}

} // namespace trivens
