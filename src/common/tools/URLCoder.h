#pragma once

#include <string>
#include <string_view>

namespace zd {

/// The older form of percent-encoding, in which apps pass each other parameters. platform/net/Url.h has the standard
/// one.
struct URLCoder {
    /// Every UTF-16 code unit but letters, digits and "@-_.*+/" becomes %XX, or above 255 %uXXXX.
    static std::string escape(std::string_view text);
    /// Undoes `escape`. Escapes that spell well-formed UTF-8, as a browser writes them, are read as that.
    static std::string unescape(std::string_view text);
};

} // namespace zd
