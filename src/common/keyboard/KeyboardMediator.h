#pragma once

#include "common/keyboard/KeyboardView.h"
#include "common/shell/QLMediator.h"

namespace zd {

/// Shows and hides the on-screen keyboard on request, and tells the launcher's core what it does. It outlives every
/// change of view.
class KeyboardMediator : public QLMediator {
public:
    static constexpr std::string_view NAME = "KeyboardMediator";

    explicit KeyboardMediator(KeyboardView& keyboard)
        : QLMediator(NAME, keyboard, /*ignoreKeyboardNotifications=*/true, /*isPersistentMediator=*/true),
          _keyboard(keyboard) {}

    /// Also has the keyboard build itself.
    void onRegister() override;
    Interests listNotificationInterests() const override;
    void handleNotification(const Notification& note) override;

private:
    KeyboardView& _keyboard;
};

} // namespace zd
