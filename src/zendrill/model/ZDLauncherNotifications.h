/*
 * Gives the launcher's notifications their names, so that senders and handlers share one constant
 * instead of repeating a text. The names fall into groups: those that run commands, those that ask
 * for something on the screen or clear it away, and those that bring the server's answers. Each
 * text starts with the launcher's own prefix, which keeps "ZDLauncherFacade.startup" apart from
 * the game's "ZendrillModuleFacade.startup". All are plain string views, so the compiler does not
 * notice when one is used in place of another.
 */
#pragma once

#include <string_view>

namespace zd {

/// The key of the launcher's core and the names of its notifications.
struct ZDLauncherNotifications {
    // The names below spell this prefix out in full rather than joining it on, so a new prefix has
    // to be written into each of them as well.
    static constexpr std::string_view NOTIFICATION_KEY = "ZDLauncherFacade.";
    static constexpr std::string_view FACADE_KEY = "ZDLauncherFacade.ZDLauncherFacade";

    // Each of these runs a command.
    static constexpr std::string_view STARTUP = "ZDLauncherFacade.startup";
    // From here on most texts are the constant's name in another case, but not all of them, so
    // code should use the constant and not build the text from its name.
    static constexpr std::string_view LOAD_MIN_APP_VERSION_NUMBER = "ZDLauncherFacade.LoadMinAppVersionNumber";
    static constexpr std::string_view LOGIN_USER = "ZDLauncherFacade.LoginUser";
    static constexpr std::string_view CHECK_FOR_AUTO_LOGIN = "ZDLauncherFacade.CheckForAutoLogin";
    static constexpr std::string_view ZENDRILL_REQUEST_USER_INFO = "ZDLauncherFacade.ZendrillRequestUserInfo";
    static constexpr std::string_view START_USER_STATUS_POLL = "ZDLauncherFacade.StartUserStatusPoll";
    static constexpr std::string_view STOP_USER_STATUS_POLL = "ZDLauncherFacade.StopUserStatusPoll";
    // The text has "Zendrill" in it where the constant's name does not. LOGOUT_USER_SUCCESSFUL has
    // the same addition.
    static constexpr std::string_view LOGOUT_USER = "ZDLauncherFacade.ZendrillLogoutUser";
    // The matching answer has its name in the past tense, LOADED_FRIENDS_LIST. The two texts
    // differ by only two letters, "Load" and "Loaded", so take care not to swap them.
    static constexpr std::string_view LOAD_FRIENDS_LIST = "ZDLauncherFacade.LoadFriendsList";
    static constexpr std::string_view LOAD_FRIEND_REQUESTS = "ZDLauncherFacade.LoadFriendRequests";
    static constexpr std::string_view SEARCH_FOR_FRIEND = "ZDLauncherFacade.SearchForFriend";
    static constexpr std::string_view ACCEPT_FRIEND_REQUEST = "ZDLauncherFacade.AcceptFriendRequest";
    static constexpr std::string_view DECLINE_FRIEND_REQUEST = "ZDLauncherFacade.DeclineFriendRequest";
    static constexpr std::string_view ADD_FRIEND_REQUEST = "ZDLauncherFacade.AddFriendRequest";
    static constexpr std::string_view REQUEST_CHALLENGES = "ZDLauncherFacade.RequestChallenges";
    static constexpr std::string_view LOAD_AVATAR = "ZDLauncherFacade.LoadAvatar";
    // This text begins with a small letter after the prefix, as STARTUP and
    // SHOW_PRACTICE_GAME_POPUP_QUERY do. String views compare by case, so "LaunchApp1App" would be
    // a different name.
    static constexpr std::string_view LAUNCH_APP1_APP = "ZDLauncherFacade.launchApp1App";

    // These ask for a screen, a popup or a web view, or clear one away.
    static constexpr std::string_view LOAD_LOGIN_MENU = "ZDLauncherFacade.LoadLoginMenu";
    static constexpr std::string_view LOAD_MAIN_MENU = "ZDLauncherFacade.LoadMainMenu";
    static constexpr std::string_view LOAD_ZENDRILL_MODULE = "ZDLauncherFacade.LoadZendrillModule";
    // The longer names are broken after the equals sign only to keep the line short; the text
    // itself stays in one piece, so that a search finds it.
    static constexpr std::string_view ZENDRILL_MODULE_SEND_STARTUP_DATA =
        "ZDLauncherFacade.ZendrillModuleSendStartupData";
    static constexpr std::string_view CLEAR_ZENDRILL_VO = "ZDLauncherFacade.ClearZendrillVO";
    static constexpr std::string_view SHOW_LOGIN_POPUP = "ZDLauncherFacade.ShowLoginPopup";
    static constexpr std::string_view SHOW_OPTIONS_POPUP = "ZDLauncherFacade.ShowOptionsPopup";
    static constexpr std::string_view SHOW_SCORES_POPUP = "ZDLauncherFacade.ShowScoresPopup";
    static constexpr std::string_view SHOW_CHALLENGE_POPUP = "ZDLauncherFacade.ShowChallengePopup";
    static constexpr std::string_view SHOW_SIGN_OUT_POPUP = "ZDLauncherFacade.ShowSignOutPopup";
    static constexpr std::string_view SHOW_RULES_POPUP = "ZDLauncherFacade.ShowRulesPopup";
    static constexpr std::string_view SHOW_PRACTICE_GAME_POPUP_QUERY = "ZDLauncherFacade.showPracticeGamePopupQuery";
    static constexpr std::string_view CLEAR_CHALLENGE_POPUP_MEDIATOR = "ZDLauncherFacade.ClearChallengePopupMediator";
    static constexpr std::string_view CREATE_WEB_VIEW_MANAGER_AND_PRELOAD =
        "ZDLauncherFacade.CreateWebViewManagerAndPreload";
    static constexpr std::string_view SHOW_STUDENT_REGISTRATION_WEB_VIEW =
        "ZDLauncherFacade.ShowStudentRegistrationWebView";
    static constexpr std::string_view SHOW_ADULT_REGISTRATION_WEB_VIEW =
        "ZDLauncherFacade.ShowAdultRegistrationWebView";
    static constexpr std::string_view HIDE_ALL_WEB_VIEWS = "ZDLauncherFacade.HideAllWebViews";
    static constexpr std::string_view CLEAR_WEB_VIEW_MANAGER = "ZDLauncherFacade.ClearWebViewManager";

    // These bring the server's answers.
    static constexpr std::string_view USER_STATUS_UPDATE = "ZDLauncherFacade.UserStatusUpdate";
    // The text of LOGOUT_USER is the beginning of this one, so names must be compared whole: a
    // test with starts_with would take this answer for the request.
    static constexpr std::string_view LOGOUT_USER_SUCCESSFUL = "ZDLauncherFacade.ZendrillLogoutUserSuccessful";
    static constexpr std::string_view LOADED_FRIENDS_LIST = "ZDLauncherFacade.LoadedFriendsList";
    static constexpr std::string_view LOADED_FRIEND_REQUESTS = "ZDLauncherFacade.LoadedFriendRequests";
    static constexpr std::string_view SEARCHED_FOR_FRIEND = "ZDLauncherFacade.SearchedForFriend";
    static constexpr std::string_view ADDED_FRIEND_REQUEST = "ZDLauncherFacade.AddedFriendRequest";
    static constexpr std::string_view ACCEPTED_FRIEND_REQUEST = "ZDLauncherFacade.AcceptedFriendRequest";
    static constexpr std::string_view DECLINED_FRIEND_REQUEST = "ZDLauncherFacade.DeclinedFriendRequest";
    static constexpr std::string_view REQUESTED_CHALLENGES = "ZDLauncherFacade.RequestedChallenges";
    static constexpr std::string_view LOADED_AVATAR = "ZDLauncherFacade.LoadedAvatar";

    // Nothing sends or handles these.
    static constexpr std::string_view LOAD_FRIEND_REQUEST_DATA = "ZDLauncherFacade.LoadFriendRequestData";
    // The value is still distinct from the others, so taking it into use would not clash with a
    // name above.
    static constexpr std::string_view PLAYED_CHALLENGE = "ZDLauncherFacade.PlayedChallenge";
};

} // namespace zd
