#pragma once

namespace zd {

/// Which of the launcher's menus, buttons and popups this build has.
struct ZDLauncherFeatureToggleConsts {
    static constexpr bool IS_DECOMMISSIONED = false;
    static constexpr bool ALLOW_PRACTICE_GAME_POPUP_QUERY = false;
    static constexpr bool SHOW_RULES_AND_REGISTER_BUTTON_ON_LOGIN_POPUP = false;
    static constexpr bool SHOW_OPTIONS_MENU = true;
    static constexpr bool SHOW_PRIVACY_BTN_ON_OPTIONS_MENU = false;
    static constexpr bool SHOW_RULES_BTN_ON_OPTIONS_MENU = false;
    static constexpr bool SHOW_COPYRIGHT_BTN_ON_OPTIONS_MENU = true;
    static constexpr bool SHOW_REGISTER_BTN_ON_LOGIN_MENU = false;
    static constexpr bool NEEDS_WEBVIEW_MANAGER = false;
};

} // namespace zd
