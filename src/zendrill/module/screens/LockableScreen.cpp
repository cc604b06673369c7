/*
 * Sends a screen's leaving event, directly in an ordinary build and by way of the PasswordVerifier
 * in a grand final. A screen must call createAdminLock before leaveWith can run in a final,
 * because the lock is null until then.
 */
#include "zendrill/module/screens/LockableScreen.h"

#include "zendrill/model/ZendrillVO.h"
#include "zendrill/module/screens/PasswordVerifier.h"

namespace zd {

void LockableScreen::createAdminLock() {
    // Only a grand final is left through the lock, and making it takes a good part of a frame.
    if (!ZendrillVO::getInstance().isGrandFinalBuild()) return;
    _passwordVerifier = adopt(make<PasswordVerifier>(_spriteRipper));
    centreMC(*_passwordVerifier);
    // The cover is placed by the lock's position, so this must follow centreMC.
    _passwordVerifier->setupDarkCover();
}

void LockableScreen::leaveWith(std::string_view eventName) {
    if (!ZendrillVO::getInstance().isGrandFinalBuild()) return sendEvent(eventName);
    // The name is copied into a string, because the view may no longer be valid when the last
    // letter is tapped.
    _passwordVerifier->verify([this, name = std::string(eventName)] { sendEvent(name); });
}

std::shared_ptr<ButtonComponent> LockableScreen::addButton(Sprite& parent, std::string_view title, const Art& art,
                                                           Point position, std::function<void()> onClick) {
    const auto button = adopt(buildButton(_spriteRipper, title, art, position * scaleAmount(), false, false), &parent);
    button->enableMe();
    button->addEventListener(ButtonComponent::CLICK, this, [onClick = std::move(onClick)] { onClick(); });
    return button;
}

} // namespace zd
