/*
 * Shows an animation once for each call to play: every step advances it, and the step after the
 * last frame hides it.
 */
#include "zendrill/module/board/PowerupIntro.h"

namespace zd {

PowerupIntro::PowerupIntro() {
    setVisible(false);
    setMouseEnabled(false);
}

void PowerupIntro::play() {
    overrideCurAnimFrame(0);
    setVisible(true);
}

void PowerupIntro::defaultStateFunc() {
    if (!visible()) return;
    if (isOnLastFrame()) setVisible(false);
    updateCurAnimFrame();
}

} // namespace zd
