#pragma once

#include "common/tools/JsonFwd.h"

#include <optional>
#include <string>
#include <string_view>

namespace zd {

/// Lists an object's keys and values for debugging, with secrets masked. Null lists nothing.
struct ObjectTool {
    /// Writes the listing to the debug console, between two breaks.
    static void traceOutObject(const Json& object, std::optional<std::string_view> header = std::nullopt);
    static std::string returnObject(const Json& object);
};

} // namespace zd
