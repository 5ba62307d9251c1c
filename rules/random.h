// The one random generator of the game: Random(n) is rand() % n, seeded once.
// Tests replace the source with a script of draws.
#pragma once

#include <functional>

namespace trivens {

// Returns an integer 0..n-1; 0 when n is 0.
int Random(int n);

void SeedRandom(unsigned seed);

// A source answers one draw of Random(n) for n > 0. An empty function restores the
// C library generator.
using RandomSource = std::function<int(int n)>;
void SetRandomSource(RandomSource source);

} // namespace trivens
