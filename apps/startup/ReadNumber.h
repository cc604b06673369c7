#pragma once

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace zd {

/// The number that makes up the whole text. Anything else, or one outside the range, throws std::invalid_argument.
template <class Number>
Number readNumber(std::string_view text, Number least, Number most) {
    Number number{};
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    if (result.ec == std::errc() && result.ptr == end && number >= least && number <= most) return number;
    throw std::invalid_argument(fmt::format("expected a {} from {} to {}",
                                            std::is_integral_v<Number> ? "whole number" : "number", least, most));
}

} // namespace zd
