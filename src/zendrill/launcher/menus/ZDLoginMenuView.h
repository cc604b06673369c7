#pragma once

#include "common/tools/ViewNamesConsts.h"
#include "zendrill/launcher/menus/ZDMenuView.h"

namespace zd {

/// The screen of a player who is not signed in: Login and Practise. It looks the same online and offline.
class ZDLoginMenuView : public ZDMenuView {
public:
    static constexpr std::string_view VIEW_NAME = ViewNamesConsts::ZENDRILL_LOGIN_MENU_VIEW;
    static constexpr std::string_view EVENT_ID = "ZDLoginView.";
    static constexpr std::string_view LOGIN_BTN_CLICKED = "ZDLoginView.loginBtnClicked";
    static constexpr std::string_view PRACTISE_BTN_CLICKED = "ZDLoginView.practiseBtnClicked";
    /// No button of this build raises it.
    static constexpr std::string_view SIGN_UP_BTN_CLICKED = "ZDLoginView.signUpBtnClicked";

    std::string_view viewName() const override { return VIEW_NAME; }

protected:
    void buildMenu() override;
};

} // namespace zd
