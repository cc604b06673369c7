/*
 * Reads numbers strictly, so that one bad piece fails a whole list.
 */
#include "server/Numbers.h"

#include <charconv>

namespace zd::server {

std::optional<std::int64_t> parseNumber(std::string_view text) {
    const bool hexadecimal = text.starts_with("0x");
    if (hexadecimal) text.remove_prefix(2);
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, hexadecimal ? 16 : 10);
    // An empty text or a number beyond 64 bits sets the error; "12a" stops early, short of the
    // end.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

std::optional<std::vector<std::int64_t>> parseNumbers(std::string_view text, char separator) {
    std::vector<std::int64_t> numbers;
    while (true) {
        const size_t end = text.find(separator);
        // Without another separator this takes the rest, so "1.2." ends in an empty piece and is
        // refused.
        const auto number = parseNumber(text.substr(0, end));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
        if (end == std::string_view::npos) return numbers;
        text.remove_prefix(end + 1);
    }
}

} // namespace zd::server
