#pragma once

#include <string>
#include <string_view>

namespace zd {

/// Texts as Booleans and back.
struct BooleanTool {
    /// "1", "true" and "yes" are true, in any case. What is neither those, their opposites nor empty is warned about.
    static bool toBoolean(std::string_view text);
    static std::string toTrueFalseString(bool value) { return value ? "true" : "false"; }
    static std::string toYesNoString(bool value) { return value ? "yes" : "no"; }
};

} // namespace zd
