#pragma once

#include "platform/display/Geometry.h"

#include <string>
#include <vector>

namespace zd {

/// What a script sees of one display object.
struct StageNode {
    std::string className;
    /// On the stage, hidden and masked parts included.
    Rect bounds;
    std::optional<std::string> art;
    std::optional<std::string> text;
};

/// Every visible object on the stage, in the order of drawing. A mask, or anything wholly transparent, is not visible.
std::vector<StageNode> visibleNodes();

} // namespace zd
