/*
 * Translates between the keyboard's events and the notifications of the application, in both
 * directions. On registration, each event in RELAYS gets a listener that sends the paired
 * notification, and the keyboard then builds its keys. In the other direction, the two
 * notifications for showing and hiding become calls of showMe and hideMe, and the rest go to the
 * base class.
 */
#include "common/keyboard/KeyboardMediator.h"

#include "common/tools/CustomEvent.h"
#include "common/tools/InputTextEvent.h"

namespace zd {
namespace {

using Names = QLNotifications;

/// Each event of the keyboard, and the notification that carries it on with its body.
constexpr std::pair<std::string_view, std::string_view> RELAYS[] = {
    {KeyboardView::KEYBOARD_CLOSED, Names::KEYBOARD_CLOSED},
    {KeyboardView::KEYBOARD_OPENED, Names::KEYBOARD_OPENED},
    {KeyboardView::KEYBOARD_CLOSING, Names::KEYBOARD_CLOSING},
    {KeyboardView::APPEND_STRING, Names::KEYBOARD_APPEND_CHARACTER},
    {KeyboardView::DELETE_LAST_CHAR, Names::KEYBOARD_DELETE_LAST_CHARACTER},
    {KeyboardView::RECENTER_TEXT_CONTENT, Names::KEYBOARD_RECENTER_TEXT_CONTENT},
    {KeyboardView::ENTER_KEY_PRESSED, Names::KEYBOARD_RETURN_PRESSED},
};

} // namespace

void KeyboardMediator::onRegister() {
    QLMediator::onRegister();
    _keyboard.setFlashVarsVO(FlashVarsVO::getInstance());
    for (const auto& relay : RELAYS)
        _keyboard.addEventListener(relay.first, this, [this, notification = relay.second](Event& event) {
            // Only a CustomEvent has a body to pass on, such as the character of APPEND_STRING; a
            // plain event goes out with an empty one.
            const auto* withBody = dynamic_cast<CustomEvent*>(&event);
            sendNotification(notification, withBody ? withBody->eventBody() : Body());
        });
    _keyboard.setupMe();
}

// Extends the base list, since handleNotification still leaves those notifications to the base.
Mediator::Interests KeyboardMediator::listNotificationInterests() const {
    return appended(QLMediator::listNotificationInterests(), {Names::KEYBOARD_SHOW, Names::KEYBOARD_HIDE});
}

void KeyboardMediator::handleNotification(const Notification& note) {
    if (note.name == Names::KEYBOARD_SHOW)
        _keyboard.showMe(note.body.find<InputTextEvent>());
    else if (note.name == Names::KEYBOARD_HIDE)
        _keyboard.hideMe();
    else
        QLMediator::handleNotification(note);
}

} // namespace zd
