/*
 * Shows and enables a screen cover together, and turns a click on it into an event for the popup's
 * owner.
 */
#include "common/ui/popups/DarkCoverComponent.h"

#include "platform/display/InputEvents.h"

namespace zd {

void DarkCoverComponent::setupDarkCoverComponent(const SpriteRipperPtr& ripper, std::string_view frameName, double x,
                                                 double y, bool nudgeIsRequired) {
    setupMe(ripper);
    setupFrameName(frameName);
    // Position is given in design units and translated here, with the nudge left to the caller.
    setPosition(translatePoint(x, y, nudgeIsRequired));
}

void DarkCoverComponent::showMe() {
    setVisible(true);
    enableMe();
}

void DarkCoverComponent::hideMe() {
    setVisible(false);
    disableMe();
}

void DarkCoverComponent::enableMe() {
    StaticSpriteComponent::enableMe();
    // Added only if the base did enable the cover, and taken off again in disableMe.
    if (enabled) addEventListener(PointerEvent::CLICK, this, [this] { sendEvent(SHAKE_THE_POPUP); });
}

void DarkCoverComponent::disableMe() {
    StaticSpriteComponent::disableMe();
    removeEventListener(PointerEvent::CLICK, this);
}

} // namespace zd
