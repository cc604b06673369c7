/*
 * Converts units at compile time or run time by plain multiplication. The weight factors are
 * rounded, so a round trip is close but not exact: 100 pounds give 45.3592 kilos, which give about
 * 99.9998 pounds.
 */
#pragma once

#include "platform/core/Numbers.h"

namespace zd {

/// Conversions between units.
struct MathConvertor {
    static constexpr double degreesToRadians(double degrees) { return toRadians(degrees); }
    static constexpr double radiansToDegrees(double radians) { return toDegrees(radians); }
    static constexpr double poundsToKilos(double pounds) { return pounds * 0.453592; }
    static constexpr double kilosToPounds(double kilos) { return kilos * 2.20462; }
    static constexpr double cmToInches(double centimetres) { return centimetres * 0.393701; }
    static constexpr double inchesToCm(double inches) { return inches * 2.54; }
    static constexpr double minutesToMilliseconds(double minutes) { return minutes * 60 * 1000; }
};

} // namespace zd
