/*
 * Runs the countdown as a chain: showStep shows a frame, holds it, raises the step's event, fades
 * it out and then calls itself for the next step.
 */
#include "zendrill/module/hud/StartCountdownComp.h"

namespace zd {
namespace {

constexpr int LAST_STEP = 3;
constexpr Milliseconds HOLD_TIME{250};
constexpr Seconds FADE_TIME{0.75};

} // namespace

void StartCountdownComp::setupStartCountdownComp(const SpriteRipperPtr& ripper) {
    ripper->ripMovieClip("assets.zendrill.gamescreen.StartCountdown", COUNT_DOWN_TIMER_NAME);
    setupAnimatedSpriteComponent(ripper, COUNT_DOWN_TIMER_NAME);
    enableTween(FADE_TIME);
}

// Steps 0 to 2 are the numbers, 3 is "Go!", and step 4 hides the clip. With 250 ms of hold and
// 0.75 s of fade a step, COUNTDOWN_FINISHED comes about 3.25 s after countDown.
void StartCountdownComp::showStep(int step) {
    if (step > LAST_STEP) return setVisible(false);
    setAlpha(1);
    overrideCurAnimFrame(step);
    _hold.startOnce(HOLD_TIME, [this, step] {
        sendEvent(step == LAST_STEP ? COUNTDOWN_FINISHED : PLAY_COUNTDOWN_SOUND);
        onTweenComplete([this, step] { showStep(step + 1); });
        tweenParams({.alpha = 0});
    });
}

} // namespace zd
