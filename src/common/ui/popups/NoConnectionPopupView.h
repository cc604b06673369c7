#pragma once

#include "common/ui/popups/NotificationPopupView.h"

namespace zd {

/// Says that the network is gone, and reports Retry and Logout by events of their own. After Logout it stays whole
/// until its root closes it.
class NoConnectionPopupView : public NotificationPopupView {
public:
    NoConnectionPopupView(std::string_view message, bool requiresLogoutBtn, uint32_t fontColour,
                          std::string_view fontName);

private:
    void onButtonClick(Event& event) override;
};

} // namespace zd
