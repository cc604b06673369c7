#pragma once

#include "common/ui/popups/PopupShell.h"

namespace zd {

class PasswordVerifier;

/// What the start and end screens share: a way out of the game that, in a final, leads through the admin lock.
class LockableScreen : public PopupShell {
protected:
    /// Puts the lock, hidden, above everything that the screen holds so far.
    void createAdminLock();
    /// Sends the event at once, or in a final when the access code has been tapped.
    void leaveWith(std::string_view eventName);

    /// An enabled button on `parent`, at a design point counted from the parent's origin.
    std::shared_ptr<ButtonComponent> addButton(Sprite& parent, std::string_view title, const Art& art, Point position,
                                               std::function<void()> onClick);

private:
    std::shared_ptr<PasswordVerifier> _passwordVerifier;
};

} // namespace zd
