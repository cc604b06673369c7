/*
 * Converts between bytes and Base64 text, three bytes to four characters, with the text versions
 * wrapping the byte versions.
 */
#include "common/tools/Base64.h"

namespace zd {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string Base64::encode(std::string_view text) {
    return encodeByteArray({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

std::string Base64::encodeByteArray(std::span<const uint8_t> bytes) {
    std::string base64;
    for (size_t start = 0; start < bytes.size(); start += 3) {
        const size_t left = bytes.size() - start;
        uint32_t group = 0;
        // Bytes past the end count as zero, so a short last group still fills 24 bits.
        for (size_t index = 0; index < 3; ++index) group = group << 8 | (index < left ? bytes[start + index] : 0);
        // With `left` bytes remaining, `left` + 1 characters carry data. The single byte 77 ("M")
        // gives indexes 19 and 16, then padding: "TQ==".
        for (size_t index = 0; index < 4; ++index)
            base64 += index <= left ? ALPHABET[group >> (18 - 6 * index) & 63] : '=';
    }
    return base64;
}

std::string Base64::decode(std::string_view base64) {
    const std::vector<uint8_t> bytes = decodeToByteArray(base64);
    return {bytes.begin(), bytes.end()};
}

std::vector<uint8_t> Base64::decodeToByteArray(std::string_view base64) {
    std::vector<uint8_t> bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char character : base64.substr(0, base64.find_first_not_of(ALPHABET))) {
        bits = bits << 6 | static_cast<uint32_t>(ALPHABET.find(character));
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        // The cast keeps the low eight bits, dropping those already written. "TQ" gives 1232 in 12
        // bits; shifted by 4 that is 77, and the 4 bits left over are never written.
        bytes.push_back(static_cast<uint8_t>(bits >> bitCount));
    }
    return bytes;
}

} // namespace zd
