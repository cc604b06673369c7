#pragma once

#include <string>

namespace zd {

/// Makes identifiers of the form "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX". They are unlikely to repeat, but can be
/// guessed.
struct GUIDTool {
    static std::string create();
};

} // namespace zd
