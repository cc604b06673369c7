#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zd::server {

/// The whole number that all of `text` spells, in decimal or after "0x" in hexadecimal.
std::optional<std::int64_t> parseNumber(std::string_view text);

/// The numbers of a text such as "1.10.2"; nothing if any piece is no number.
std::optional<std::vector<std::int64_t>> parseNumbers(std::string_view text, char separator);

} // namespace zd::server
