/*
 * Converts between raw bytes and their %XX form, one byte at a time, so UTF-8 text passes through
 * without being understood.
 */
#include "platform/net/Url.h"

#include <cctype>
#include <charconv>

namespace zd {

std::string percentEncode(std::string_view text) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    constexpr std::string_view PLAIN_MARKS = "-._~";
    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        // The limit of 0x80 keeps the locale from counting other bytes as letters. "é" is the
        // bytes C3 A9 and becomes "%C3%A9".
        if ((byte < 0x80 && std::isalnum(byte)) || PLAIN_MARKS.find(character) != std::string_view::npos)
            encoded += character;
        else
            encoded += {'%', DIGITS[byte / 16], DIGITS[byte % 16]};
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const auto byte = escapedByte(text);
        decoded += byte.value_or(text.front());
        text.remove_prefix(byte ? 3 : 1);
    }
    return decoded;
}

std::optional<char> escapedByte(std::string_view text) {
    if (text.size() < 3 || text.front() != '%') return std::nullopt;
    unsigned char byte = 0;
    // Both digits must be used up: "%4G" stops after the 4 and is no escape.
    if (std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr != text.data() + 3) return std::nullopt;
    return static_cast<char>(byte);
}

} // namespace zd
