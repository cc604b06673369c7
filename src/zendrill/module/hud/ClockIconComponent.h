#pragma once

#include "common/ui/sprites/AnimatedSpriteComponent.h"

namespace zd {

/// The little clock face that fills as the game's time runs.
class ClockIconComponent : public AnimatedSpriteComponent {
public:
    static constexpr std::string_view CLOCK_ICON_NAME = "ClockIconName";

    void setupClockIcon(const SpriteRipperPtr& ripper) {
        ripper->ripMovieClip("assets.zendrill.ClockCountDown", CLOCK_ICON_NAME);
        setupAnimatedSpriteComponent(ripper, CLOCK_ICON_NAME);
        // The time jumps over a face now and then.
        ripper->expectSequence(std::string(CLOCK_ICON_NAME));
    }

    /// Shown from the next tick on.
    void updateClock(int percent) { setCurAnimFrame(percent * (getTotalFrames() - 1) / 100); }

private:
    void defaultStateFunc() override {}
};

} // namespace zd
