#pragma once

#include "common/tools/ViewNamesConsts.h"
#include "zendrill/launcher/menus/ZDMenuView.h"

namespace zd {

/// The signed-in player's home screen, with their name on its Options button.
class ZDMainMenuView : public ZDMenuView {
public:
    static constexpr std::string_view VIEW_NAME = ViewNamesConsts::ZENDRILL_MAIN_MENU_VIEW;
    static constexpr std::string_view EVENT_ID = "ZDMainMenuView.";
    static constexpr std::string_view PLAY_BTN_CLICKED = "ZDMainMenuView.playBtnClicked";
    static constexpr std::string_view CHALLENGE_BTN_CLICKED = "ZDMainMenuView.challengeBtnClicked";
    static constexpr std::string_view SCORES_BTN_CLICKED = "ZDMainMenuView.scoresBtnClicked";
    static constexpr std::string_view OPTIONS_BTN_CLICKED = "ZDMainMenuView.optionsBtnClicked";
    static constexpr std::string_view GO_TO_QL_BTN_CLICKED = "ZDMainMenuView.goToQLBtnClicked";
    /// No button of this build raises it: signing out is in the options popup.
    static constexpr std::string_view SIGN_OUT_BTN_CLICKED = "ZDMainMenuView.signOutBtnClicked";

    std::string_view viewName() const override { return VIEW_NAME; }

protected:
    void buildMenu() override;

private:
    void createUserNameText();
};

} // namespace zd
