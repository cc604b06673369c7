#pragma once

#include "zendrill/launcher/popups/ZDPopupShell.h"

namespace zd {

/// Offers the fine-print pages that this build shows, and Sign out. Each button raises a PopupEvent without a body.
class ZDOptionsPopupView : public ZDPopupShell {
public:
    static constexpr std::string_view EVENT_ID = "ZDOptionsPopupView.";
    static constexpr std::string_view COPYRIGHT_BTN_CLICKED = "ZDOptionsPopupView.CopyrightBtnClicked";
    static constexpr std::string_view SIGN_OUT_BTN_CLICKED = "ZDOptionsPopupView.SignOutBtnClicked";
    static constexpr std::string_view RULES_BTN_CLICKED = "ZDOptionsPopupView.RulesBtnClicked";
    static constexpr std::string_view PRIVACY_BTN_CLICKED = "ZDOptionsPopupView.PrivacyBtnClicked";

protected:
    void buildStage() override;
    void createBacking() override { PopupShell::createBacking("assets.zdlauncher.OptionsPopupBackground"); }
};

} // namespace zd
