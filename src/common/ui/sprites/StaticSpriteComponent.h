#pragma once

#include "common/ui/sprites/SkinnedComponent.h"

namespace zd {

/// Shows one ripped frame.
class StaticSpriteComponent : public SkinnedComponent {
public:
    /// The sprite itself then lets the pointer through; its children may still take it.
    void setupStaticSpriteComponent(const SpriteRipperPtr& ripper, std::string_view frameName,
                                    std::optional<Point> position = std::nullopt);

protected:
    /// A frame that was never ripped leaves the picture as it is.
    void setupFrameName(std::string_view frameName);
};

} // namespace zd
