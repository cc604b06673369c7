#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zd {

/// The standard Base64 of RFC 4648, padded and without line breaks.
struct Base64 {
    static constexpr std::string_view version = "1.1.0";

    Base64() = delete;

    static std::string encode(std::string_view text);
    static std::string encodeByteArray(std::span<const uint8_t> bytes);
    /// Decoding ends at the first character that is not of the alphabet.
    static std::string decode(std::string_view base64);
    static std::vector<uint8_t> decodeToByteArray(std::string_view base64);
};

} // namespace zd
