#pragma once

#include <string>
#include <string_view>

namespace zd {

/// Shortens an address for display.
struct URLTrimmer {
    static constexpr int NUM_SLASHES_TO_GO_BACK = 3;

    /// What follows the n-th "/" from the end, or the leftmost one when there are fewer.
    static std::string trimURL(std::string_view url, int numOfSlashesToGoBack = NUM_SLASHES_TO_GO_BACK);
};

} // namespace zd
