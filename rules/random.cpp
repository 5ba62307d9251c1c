#include "rules/random.h"

#include <cstdlib>
#include <utility>

namespace trivens {

namespace {
RandomSource& Source() {
    static RandomSource source;
    return source;
}
} // namespace

int Random(int n) {
    if (n <= 0)
        return 0;
    if (Source())
        return Source()(n);
    return std::rand() % n;
}

void SeedRandom(unsigned seed) { std::srand(seed); }

void SetRandomSource(RandomSource source) { Source() = std::move(source); }

} // namespace trivens
