/*
 * Lays a dark and a light button over each other and shows one of them, depending on the state.
 * setupShiftKeyComponent must run before any change of state, because that touches both buttons. A
 * click flips the state and is passed on as a state event.
 */
#include "common/keyboard/ShiftKeyComponent.h"

#include "common/keyboard/KeyParts.h"

namespace zd {

void ShiftKeyComponent::setupShiftKeyComponent(const SpriteRipperPtr& ripper, double x, double y) {
    setPosition(KeyParts::position(x, y));
    _darkBtn = adopt(KeyParts::button(ripper, DARK_BTN));
    _lightBtn = adopt(KeyParts::button(ripper, LIGHT_BTN));
    adopt(KeyParts::icon(ripper, IDLE_ICON, *_darkBtn), _darkBtn.get());
    // One tap holds the capitals until the next, so the light key always wears the icon of a lock.
    adopt(KeyParts::icon(ripper, SINGLE_TAP_ICON, *_lightBtn), _lightBtn.get())->setVisible(false);
    adopt(KeyParts::icon(ripper, DOUBLE_TAP_ICON, *_lightBtn), _lightBtn.get());
    goToIdleState();
}

void ShiftKeyComponent::enter(State state) {
    _state = state;
    _darkBtn->setVisible(state == State::IDLE_STATE);
    _lightBtn->setVisible(state == State::SINGLE_TAP_STATE);
}

void ShiftKeyComponent::enableMe() {
    QLComponent::enableMe();
    if (enabled) addEventListener(ButtonComponent::CLICK, this, &ShiftKeyComponent::onButtonClick);
}

void ShiftKeyComponent::disableMe() {
    QLComponent::disableMe();
    removeEventListener(ButtonComponent::CLICK, this);
}

void ShiftKeyComponent::onButtonClick(Event& event) {
    // The click ends here, so KeyboardView::onKeyClick does not receive it.
    event.stopImmediatePropagation();
    // Read before the event goes out: KeyboardView answers it by setting this very key, after
    // which _state would already hold the new value and the key would flip back.
    const bool wasIdle = _state == State::IDLE_STATE;
    sendEvent(wasIdle ? ENTER_SINGLE_TAP_STATE : ENTER_IDLE_STATE);
    wasIdle ? goToSingleTapState() : goToIdleState();
}

} // namespace zd
