/*
 * Turns numbers into text and pads them with zeros.
 */
#include "common/tools/NumberDigitFormatter.h"

#include <fmt/core.h>

#include <cmath>

namespace zd {

std::string NumberDigitFormatter::toText(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals 0 too, so it prints without a sign.
    return number == 0 ? "0" : fmt::format("{}", number);
}

std::string NumberDigitFormatter::withZerosBelow(int limit, double number) {
    std::string zeros;
    // Adds one zero for each power of ten above the number: 42 with limit 100 gives "042".
    for (; limit >= 10 && number < limit; limit /= 10) zeros += '0';
    return zeros + toText(number);
}

} // namespace zd
