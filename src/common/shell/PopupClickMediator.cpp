/*
 * Sorts the four popup clicks by notification name and passes the text of each to its own handler,
 * which does nothing unless overridden.
 */
#include "common/shell/PopupClickMediator.h"

namespace zd {

using Names = QLNotifications;

// An override that wants further notifications has to keep these four in its list, or the click
// handlers are no longer reached.
Mediator::Interests PopupClickMediator::listNotificationInterests() const {
    return {Names::POPUP_YES_CLICK, Names::POPUP_NO_CLICK, Names::POPUP_OK_CLICK, Names::POPUP_CANCEL_CLICK};
}

// Any other name falls through without effect, so a subclass can pass on whatever it does not
// handle itself.
void PopupClickMediator::handleNotification(const Notification& note) {
    if (note.name == Names::POPUP_YES_CLICK)
        handlePopupYesClick(note.body.text());
    else if (note.name == Names::POPUP_NO_CLICK)
        handlePopupNoClick(note.body.text());
    else if (note.name == Names::POPUP_OK_CLICK)
        handlePopupOkClick(note.body.text());
    else if (note.name == Names::POPUP_CANCEL_CLICK)
        handlePopupCancelClick(note.body.text());
}

} // namespace zd
