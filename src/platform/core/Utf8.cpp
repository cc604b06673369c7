/*
 * Converts between UTF-8 bytes and code points. Decoding takes one character at a time off the
 * front of a view until it is empty, and encoding writes a lead byte and then its tail bytes,
 * highest bits first. Both directions share the same test of a valid character and the same
 * lengths.
 */
#include "platform/core/Utf8.h"

namespace zd {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// How many bytes follow the first in the shortest form of a character.
size_t tailLength(char32_t character) {
    return character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
}

bool isCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

/// Takes the first character off a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    const size_t tail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead > 0xF4 || tail > text.size()) return REPLACEMENT;

    // The mask keeps the lead's own bits: E2 82 AC has a tail of 2, so the mask is 0x0F and the
    // value grows from 0x2 through 0x82 to 0x20AC.
    char32_t character = lead & (0x3F >> tail);
    for (const char byte : text.substr(0, tail)) {
        // Only the lead is off the text yet, so the bytes after it are decoded afresh.
        if ((byte & 0xC0) != 0x80) return REPLACEMENT;
        character = character << 6 | (byte & 0x3F);
    }
    // Refuses surrogates and overlong forms: C0 80 gives 0, which needs no tail.
    if (!isCharacter(character) || tailLength(character) != tail) return REPLACEMENT;
    text.remove_prefix(tail);
    return character;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    constexpr char32_t LEADS[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (char32_t character : characters) {
        if (!isCharacter(character)) character = REPLACEMENT;
        size_t tail = tailLength(character);
        text += static_cast<char>(LEADS[tail] | character >> 6 * tail);
        while (tail-- > 0) text += static_cast<char>(0x80 | (character >> 6 * tail & 0x3F));
    }
    return text;
}

} // namespace zd
