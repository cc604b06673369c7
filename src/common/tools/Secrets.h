#pragma once

#include "common/tools/JsonFwd.h"

#include <string>
#include <string_view>

namespace zd {

/// Keeps tokens and passwords out of log lines, dumps and error notices.
struct Secrets {
    static constexpr std::string_view MASK = "***";

    /// Masks the value after each secret's name: in an address, a form, a dump or JSON, even JSON that is broken,
    /// quoted within JSON or percent-encoded.
    static std::string mask(std::string_view text);
    /// Masks the values of secret keys at any depth, and the secrets within every text.
    static Json maskJson(Json value);

    /// Empties a text, and overwrites its characters so that they do not linger in memory.
    static void wipe(std::string& secret);
};

} // namespace zd
