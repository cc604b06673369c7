#pragma once

#include "common/ui/base/QLComponent.h"

namespace zd {

/// Shows who is playing which game of a final, beside the finalist's mascot. It stretches to hold a long name.
class GrandFinalistNameTag : public QLComponent {
public:
    static constexpr std::string_view BACKING = "GrandFinalistNameTag.Backing";
    static constexpr std::string_view MASCOT = "GrandFinalistNameTag.Mascot";
    /// The widest name that the backing holds as it is drawn.
    static constexpr double UNSCALED_DEFAULT_WIDTH = 182;

    GrandFinalistNameTag() { isAnimated = true; }

    /// Also moves the tag to the bottom left corner of the screen.
    void setupNameTag(const SpriteRipperPtr& ripper);

private:
    ComponentPtr createShadowedText(const std::string& text, double fontSize);
    void createMascot(const SpriteRipperPtr& ripper, const std::string& sequenceName, Sprite& backing);
};

} // namespace zd
