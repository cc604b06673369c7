#include "common/ui/popups/NoConnectionPopupView.h"

#include "common/tools/PopupEvent.h"
#include "common/tools/QLLogger.h"

namespace zd {

NoConnectionPopupView::NoConnectionPopupView(std::string_view message, bool requiresLogoutBtn, uint32_t fontColour,
                                             std::string_view fontName)
    : NotificationPopupView(POPUP_TYPE_NO_CONNECTION, message, fontColour, fontName) {
    _noConnectionPopupRequiresLogoutBtn = requiresLogoutBtn;
}

void NoConnectionPopupView::onButtonClick(Event& event) {
    // Signing out may ask first whether to lose the player's work, and No leaves this popup as it was.
    if (event.target() == _logoutBtnComponent.get())
        return sendPopupEvent(PopupEvent::NO_CONNECTION_POPUP_LOGOUT_CLICK, message());
    if (event.target() == _retryBtnComponent.get())
        sendPopupEvent(PopupEvent::NO_CONNECTION_POPUP_RETRY_CLICK, message());
    else
        QLLogger::switchNotFound(event.target()->className());
    clearViewData();
}

} // namespace zd
