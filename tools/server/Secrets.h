#pragma once

#include "server/Options.h"

#include <optional>
#include <string>
#include <string_view>

namespace zd::server {

/// A uniformly chosen number from 0 to `count` - 1, from the system's secure source.
size_t randomBelow(size_t count);

/// Three short words and two digits, such as a child can type.
std::string generatePassword();
std::string hashPassword(const std::string& password, HashCost cost);
bool passwordMatches(const std::string& password, const std::string& hash);

std::string generateToken();
std::string hashToken(const std::string& token);

/// The bytes that standard, padded Base64 stands for; nothing for any other text.
std::optional<std::string> decodeBase64(std::string_view text);

} // namespace zd::server
