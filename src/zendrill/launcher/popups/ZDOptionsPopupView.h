#pragma once

#include "zendrill/launcher/popups/ZDPopupShell.h"
#include "zendrill/model/ZDLauncherFeatureToggleConsts.h"

namespace zd {

/// The fine-print pages that the options offer.
struct FinePrintPages {
    bool rules = ZDLauncherFeatureToggleConsts::SHOW_RULES_BTN_ON_OPTIONS_MENU;
    bool privacy = ZDLauncherFeatureToggleConsts::SHOW_PRIVACY_BTN_ON_OPTIONS_MENU;
    bool copyright = ZDLauncherFeatureToggleConsts::SHOW_COPYRIGHT_BTN_ON_OPTIONS_MENU;
};

/// Offers the fine-print pages that this build shows, and Sign out. Each button raises a PopupEvent without a body.
class ZDOptionsPopupView : public ZDPopupShell {
public:
    static constexpr std::string_view EVENT_ID = "ZDOptionsPopupView.";
    static constexpr std::string_view COPYRIGHT_BTN_CLICKED = "ZDOptionsPopupView.CopyrightBtnClicked";
    static constexpr std::string_view SIGN_OUT_BTN_CLICKED = "ZDOptionsPopupView.SignOutBtnClicked";
    static constexpr std::string_view RULES_BTN_CLICKED = "ZDOptionsPopupView.RulesBtnClicked";
    static constexpr std::string_view PRIVACY_BTN_CLICKED = "ZDOptionsPopupView.PrivacyBtnClicked";

    explicit ZDOptionsPopupView(FinePrintPages pages = {}) : _pages(pages) {}

protected:
    void buildStage() override;
    void createBacking() override { PopupShell::createBacking("assets.zdlauncher.OptionsPopupBackground"); }

private:
    FinePrintPages _pages;
};

} // namespace zd
