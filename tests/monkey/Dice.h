#pragma once

#include <iterator>
#include <random>

namespace zd {

/// Chance that is the same on every machine, and apart from the app's.
class Dice {
public:
    explicit Dice(uint64_t seed) : _engine(seed) {}

    /// From 0 up to, but not including, the limit.
    int below(int limit) { return static_cast<int>(_engine() % limit); }
    bool oneIn(int times) { return below(times) == 0; }

    template <class List>
    auto pick(const List& list) {
        return list[_engine() % std::size(list)];
    }

private:
    std::mt19937_64 _engine;
};

} // namespace zd
