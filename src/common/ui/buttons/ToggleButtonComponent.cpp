/*
 * Flips a sprite between two frames at each click, the frame shown being the only record of
 * whether it is on. The frame changes before the event is sent, so a listener already finds the
 * new state.
 */
#include "common/ui/buttons/ToggleButtonComponent.h"

#include "platform/display/InputEvents.h"

namespace zd {

ToggleButtonComponent::ToggleButtonComponent(const SpriteRipperPtr& ripper, std::string_view sequenceName) {
    setupAnimatedSpriteComponent(ripper, sequenceName);
    setButtonMode(true);
}

void ToggleButtonComponent::enableMe() {
    addEventListener(PointerEvent::CLICK, this, &ToggleButtonComponent::onClick);
}

void ToggleButtonComponent::disableMe() {
    removeEventListeners(this);
}

// Sends its event even if the switch is already on.
void ToggleButtonComponent::toggleOn() {
    overrideCurAnimFrame(1);
    sendEvent(TOGGLE_ON);
}

void ToggleButtonComponent::toggleOff() {
    overrideCurAnimFrame(0);
    sendEvent(TOGGLE_OFF);
}

void ToggleButtonComponent::onClick() {
    isOnFirstFrame() ? toggleOn() : toggleOff();
}

} // namespace zd
