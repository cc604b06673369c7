#pragma once

#include <cstdint>
#include <string>

namespace zd::server {

/// A monster's portrait, put together from three choices, each counted from 0.
struct Avatar {
    std::int64_t colour, headgear, face;

    /// A student's own monster. The first 210 students all look different.
    static Avatar of(std::int64_t student);

    bool exists() const;
    std::string toPng() const;
};

} // namespace zd::server
