/*
 * Holds the screen names as compile-time views of string literals, which need no setup at run time
 * and compare by content. The literals last as long as the program, so a holder may keep such a
 * view without copying the text.
 */
#pragma once

#include <string_view>

namespace zd {

/// The names of the screens, by which a root mediator picks each screen's mediator.
struct ViewNamesConsts {
    static constexpr std::string_view ZENDRILL_LOGIN_MENU_VIEW = "ZendrillLoginMenuView";
    static constexpr std::string_view ZENDRILL_MAIN_MENU_VIEW = "ZendrillMainMenuView";
    static constexpr std::string_view ZENDRILL_DECOMMISSIONED_MENU_VIEW = "ZendrillDecommissionedMenuView";
    static constexpr std::string_view ZENDRILL_GAME_VIEW = "ZendrillGameView";
    static constexpr std::string_view ZENDRILL_END_VIEW = "ZendrillEndView";
    static constexpr std::string_view ZENDRILL_WEB_VIEW = "ZendrillWebView";
    static constexpr std::string_view ZENDRILL_GRAND_FINAL_MAIN_MENU_VIEW = "ZendrillGrandFinalMainMenuView";
    static constexpr std::string_view ZENDRILL_GRAND_FINAL_GAME_SELECT_VIEW = "ZendrillGrandFinalGameSelectView";
};

} // namespace zd
