#pragma once

#include "common/ui/sprites/AnimatedSpriteComponent.h"

namespace zd {

/// Counts the player in: three numbers and "Go!", a second each.
class StartCountdownComp : public AnimatedSpriteComponent {
public:
    static constexpr std::string_view COUNT_DOWN_TIMER_NAME = "StartCountDownTimerName";
    /// Raised as each number starts to fade.
    static constexpr std::string_view PLAY_COUNTDOWN_SOUND = "PlayCountDownSound";
    /// Raised as "Go!" starts to fade.
    static constexpr std::string_view COUNTDOWN_FINISHED = "CountDownFinished";

    void setupStartCountdownComp(const SpriteRipperPtr& ripper);
    void countDown() { showStep(0); }

private:
    void defaultStateFunc() override {}
    void showStep(int step);

    Timer _hold;
};

} // namespace zd
