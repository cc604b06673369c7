#pragma once

#include "platform/core/Singleton.h"

#include <cstdint>
#include <functional>

namespace zd {

/// The app's only source of chance. The same seed gives the same draws on every machine; the host seeds it.
class Random : public Singleton<Random> {
public:
    /// A uniform draw from 0 up to, but not including, 1.
    double next() { return _source(); }

    void seed(uint64_t seed);
    /// Lets a test dictate the draws.
    void setSource(std::function<double()> source) { _source = std::move(source); }

private:
    friend Singleton;
    Random() { seed(0); }

    std::function<double()> _source;
};

} // namespace zd
