#pragma once

#include <string>
#include <string_view>

namespace zd {

/// The characters of a UTF-8 text. Each malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

std::string encodeUtf8(std::u32string_view characters);

} // namespace zd
