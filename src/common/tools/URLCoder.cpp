/*
 * Converts text to and from the percent form a code point at a time. Escaping decodes the UTF-8
 * and picks the shortest form that fits each character. Unescaping eats its input from the front:
 * the take functions shorten the caller's view by what they used, so the loop ends when the view
 * is empty. Text that is no escape passes through unchanged.
 */
#include "common/tools/URLCoder.h"

#include "common/tools/StringTool.h"
#include "platform/core/Utf8.h"
#include "platform/net/Url.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdint>

namespace zd {
namespace {

constexpr std::string_view PLAIN_MARKS = "@-_.*+/";
constexpr size_t WIDE_ESCAPE_LENGTH = 6;
constexpr char32_t HIGH_SURROGATES = 0xD800;
constexpr char32_t LOW_SURROGATES = 0xDC00;
constexpr char32_t SURROGATE_COUNT = 0x400;
constexpr char32_t FIRST_PAIRED = 0x10000;
constexpr char32_t REPLACEMENT = 0xFFFD;

// "%" is not among the kept marks, so a literal one is written as %25 and cannot be mistaken for
// an escape.
bool staysAsItIs(char32_t character) {
    const auto ascii = static_cast<char>(character);
    return character < 0x80 &&
           (StringTool::isLetterOrDigit(ascii) || PLAIN_MARKS.find(ascii) != std::string_view::npos);
}

/// The code unit of the %uXXXX escape that the text starts with, if it does.
std::optional<uint32_t> escapedUnit(std::string_view text) {
    if (text.size() < WIDE_ESCAPE_LENGTH || !text.starts_with("%u")) return std::nullopt;
    const char* end = text.data() + WIDE_ESCAPE_LENGTH;
    uint32_t unit = 0;
    // Parsing must stop exactly at the end, so "%u12G4" is refused instead of being read as 0x12.
    if (std::from_chars(text.data() + 2, end, unit, 16).ptr != end) return std::nullopt;
    return unit;
}

std::string wideEscape(uint32_t unit) {
    return fmt::format("%u{:04X}", unit);
}

/// Takes a %uXXXX escape, or a surrogate pair of them, off the front of the text.
std::optional<char32_t> takeWideEscape(std::string_view& text) {
    const auto unit = escapedUnit(text);
    if (!unit) return std::nullopt;
    text.remove_prefix(WIDE_ESCAPE_LENGTH);
    // The unsigned subtraction wraps for units below 0xD800, so one comparison rules out both
    // sides of the surrogate range.
    const uint32_t high = *unit - HIGH_SURROGATES;
    if (high >= 2 * SURROGATE_COUNT) return *unit;
    const uint32_t low = escapedUnit(text).value_or(0) - LOW_SURROGATES;
    // A lone surrogate uses up its own escape only; whatever follows is read afresh.
    if (high >= SURROGATE_COUNT || low >= SURROGATE_COUNT) return REPLACEMENT;
    text.remove_prefix(WIDE_ESCAPE_LENGTH);
    // %uD83D%uDE00 gives high 0x3D and low 0x200, hence 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return FIRST_PAIRED + high * SURROGATE_COUNT + low;
}

/// Takes a run of %XX escapes off the front of the text, as UTF-8 if that is what they spell and else as Latin-1.
std::string takeByteEscapes(std::string_view& text) {
    std::string bytes;
    std::u32string latin1;
    for (; const auto byte = escapedByte(text); text.remove_prefix(3)) {
        bytes += *byte;
        // Without the cast, a signed char such as 0xE9 would widen to 0xFFFFFFE9.
        latin1 += static_cast<unsigned char>(*byte);
    }
    // The run is judged as a whole: %C3%A9 is "é" as UTF-8, while a lone %E9 fails the round trip
    // and becomes "é" through Latin-1.
    return encodeUtf8(decodeUtf8(bytes)) == bytes ? bytes : encodeUtf8(latin1);
}

} // namespace

std::string URLCoder::escape(std::string_view text) {
    std::string escaped;
    for (const uint32_t character : decodeUtf8(text)) {
        if (staysAsItIs(character))
            escaped += static_cast<char>(character);
        else if (character <= 0xFF)
            escaped += fmt::format("%{:02X}", character);
        else if (character < FIRST_PAIRED)
            escaped += wideEscape(character);
        else
            escaped += wideEscape(HIGH_SURROGATES + (character - FIRST_PAIRED) / SURROGATE_COUNT) +
                       wideEscape(LOW_SURROGATES + character % SURROGATE_COUNT);
    }
    return escaped;
}

std::string URLCoder::unescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        if (const auto character = takeWideEscape(text)) {
            plain += encodeUtf8(std::u32string(1, *character));
        } else if (escapedByte(text)) {
            plain += takeByteEscapes(text);
        } else {
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

} // namespace zd
