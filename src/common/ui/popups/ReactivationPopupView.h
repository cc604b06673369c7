#pragma once

#include "common/tools/PopupEvent.h"
#include "common/ui/popups/NotificationPopupView.h"

namespace zd {

/// The alert that waits for the player when the app comes back from the background.
class ReactivationPopupView : public NotificationPopupView {
public:
    ReactivationPopupView(std::string_view message, uint32_t fontColour, std::string_view fontName)
        : NotificationPopupView(POPUP_TYPE_ALERT, message, fontColour, fontName) {}

private:
    void onButtonClick(Event&) override {
        sendPopupEvent(PopupEvent::REACTIVATION_POPUP_OK_CLICK);
        clearViewData();
    }
};

} // namespace zd
