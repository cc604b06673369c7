#include "platform/time/Random.h"

#include <random>

namespace zd {

void Random::seed(uint64_t seed) {
    // The standard fixes the engine's output but not that of its distributions, so the 53 bits are taken by hand.
    _source = [engine = std::mt19937_64(seed)]() mutable { return static_cast<double>(engine() >> 11) * 0x1p-53; };
}

} // namespace zd
