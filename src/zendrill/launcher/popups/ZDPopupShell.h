#pragma once

#include "common/ui/popups/PopupShell.h"

namespace zd {

/// The base of the launcher's own popups, each of which has a close button.
class ZDPopupShell : public PopupShell {
public:
    static constexpr std::string_view CLOSE_BTN = "CloseBtn";

protected:
    static constexpr std::string_view CLOSE_BTN_ART = "assets.zdlauncher.PopupCloseBtn";

    void createCloseBtn(double x = 340, double y = -32);
    /// Makes a button whose click raises a PopupEvent of that name, without a body.
    void createEventButton(std::string_view title, const Art& art, double x, double y, std::string_view eventName);
    void onButtonClick(Event& event) override;

    std::shared_ptr<ButtonComponent> _closeBtn;
};

} // namespace zd
