#pragma once

#include <cmath>
#include <limits>

namespace zd {

constexpr double PI = 3.14159265358979323846;

/// Cuts a real toward zero. NaN gives 0, and what is out of range the nearest end of the range.
template <class Whole = int>
Whole toInt(double value) {
    using Limits = std::numeric_limits<Whole>;
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Whole>(value);
}

/// The nearest whole number, halves going up: 2.5 gives 3 and -2.5 gives -2.
inline int roundToInt(double value) {
    return toInt(std::floor(value + 0.5));
}

constexpr double toRadians(double degrees) {
    return degrees * PI / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / PI;
}

} // namespace zd
