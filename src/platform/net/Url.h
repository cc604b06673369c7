#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zd {

/// Writes every byte but letters, digits and "-._~" as %XX, so that the text can be any one part of an address.
std::string percentEncode(std::string_view text);

/// Undoes %XX escapes. A "%" that starts none stays as it is.
std::string percentDecode(std::string_view text);

/// The byte of the %XX escape that the text starts with, if it does.
std::optional<char> escapedByte(std::string_view text);

} // namespace zd
