#pragma once

#include <string_view>

namespace zd {

/// What a number or a text reads before it is known.
struct UnassignedConsts {
    static constexpr int NUM = -1;
    static constexpr std::string_view STR = "";
};

} // namespace zd
