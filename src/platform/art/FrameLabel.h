#pragma once

#include <string>

namespace zd {

/// A name that stands on one frame of a clip.
struct FrameLabel {
    std::string name;
    int frame = 1;

    bool operator==(const FrameLabel&) const = default;
};

} // namespace zd
