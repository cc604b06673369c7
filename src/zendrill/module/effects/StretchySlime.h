#pragma once

#include "common/ui/sprites/AnimatedSpriteComponent.h"

namespace zd {

/// A strand of slime, anchored at its position. It stretches towards its free end, and snaps if that goes too far.
class StretchySlime : public AnimatedSpriteComponent {
public:
    /// Bubbles, once between two resets to the default state.
    static constexpr std::string_view SPLAT_SNAPPED = "SplatSnapped";

    void setupStretchySlime(const SpriteRipperPtr& ripper, std::string_view sequenceName);

    /// Short and whole again.
    void resetToDefaultState();
    void moveEnd(Point end);
    /// Short and hidden; one that has snapped stays so.
    void reset();

private:
    void defaultStateFunc() override {}

    bool _split = false;
};

} // namespace zd
