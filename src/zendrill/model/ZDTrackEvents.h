/*
 * Defines three kinds of analytics event, which differ in the first argument that they give
 * QLTrackEvent: "AppLaunch", "Anonymous" or "Authenticated". The caller picks the class, then
 * passes an action and, where there is more to tell, a label. The constants are the texts meant
 * for these two arguments, but the constructors take any text and check nothing.
 */
#pragma once

#include "common/tools/QLTrackEvent.h"

namespace zd {

/// The app has started, with or without a login in its launch address.
class ZDAppLaunchEvent : public QLTrackEvent {
public:
    // Here the two words are actions under "AppLaunch". The same words are the first argument of
    // the two classes below, so a search for the text alone finds both uses.
    static constexpr std::string_view ACTION_ANONYMOUS = "Anonymous";
    static constexpr std::string_view ACTION_AUTHENTICATED = "Authenticated";

    // Being explicit, it keeps a bare string from turning into an event unnoticed. A label left
    // out is an empty optional, which is not the same as a label of "".
    explicit ZDAppLaunchEvent(std::string_view action, std::optional<std::string_view> label = {})
        : QLTrackEvent("AppLaunch", action, label) {}
};

/// Something that happens outside a session, or on the way into or out of one.
class ZDAnonymousEvent : public QLTrackEvent {
public:
    // The text is passed on as it stands, "Practise" here and "Practice" in the popup actions
    // below. Changing the spelling would make it a different action in the analytics.
    static constexpr std::string_view PLAY_PRACTISE_GAME = "Play Practise Game";
    static constexpr std::string_view CLICKED_STUDENT_REGISTER = "Clicked Student Register";
    static constexpr std::string_view CLICKED_PARENT_REGISTER = "Clicked Parent Register";
    static constexpr std::string_view OPENED_LOGIN_POPUP = "Opened Login Popup";
    static constexpr std::string_view LOGIN_ATTEMPT_STARTED = "Login Attempt Started";
    static constexpr std::string_view LOGIN_SUCCESS = "Login Success";
    static constexpr std::string_view LOGIN_FAIL = "Login Failed";
    static constexpr std::string_view LOGOUT_ATTEMPT_STARTED = "Logout Attempt Started";
    static constexpr std::string_view LOGOUT_SUCCESS = "Logout Success";
    static constexpr std::string_view LOGOUT_FAIL = "Logout Failed";
    static constexpr std::string_view OPENED_RULES_POPUP = "Opened Rules Popup";
    static constexpr std::string_view OPENED_PRIVACY_POPUP = "Opened Privacy Popup";
    static constexpr std::string_view OPENED_COPYRIGHT_POPUP = "Opened Copyright Popup";
    static constexpr std::string_view STUDENT_PRACTICE_POPUP = "Student Practice Popup";
    static constexpr std::string_view PARENT_PRACTICE_POPUP = "Parent Practice Popup";

    // Labels.
    static constexpr std::string_view INVALID_DETAILS = "Invalid Details";
    static constexpr std::string_view LOGIN_PROXY_REQUEST_ERROR = "Login Proxy Request Error";
    static constexpr std::string_view USER_INFO_OAUTH_ERROR = "User Info OAuth Error";
    static constexpr std::string_view USER_INFO_REQUEST_ERROR = "User Info Request Error";
    static constexpr std::string_view YES = "Yes";
    static constexpr std::string_view NO = "No";

    // For example, LOGIN_FAIL with INVALID_DETAILS gives the base class "Anonymous", "Login
    // Failed" and "Invalid Details".
    explicit ZDAnonymousEvent(std::string_view action, std::optional<std::string_view> label = {})
        : QLTrackEvent("Anonymous", action, label) {}
};

/// Something that a signed-in player does.
class ZDAuthenticatedEvent : public QLTrackEvent {
public:
    static constexpr std::string_view NULL_YEAR_LEVEL_POPUP = "Null Year Level Popup";
    static constexpr std::string_view GAME_START = "Game Start";
    static constexpr std::string_view GAME_ABORT = "Game Abort";
    static constexpr std::string_view GAME_COMPLETE = "Game Complete";
    static constexpr std::string_view LAUNCHED_QL_APP = "Launched QL App";

    // Nothing here looks at whether a player is signed in; choosing this class rather than
    // ZDAnonymousEvent is up to the caller.
    explicit ZDAuthenticatedEvent(std::string_view action, std::optional<std::string_view> label = {})
        : QLTrackEvent("Authenticated", action, label) {}
};

} // namespace zd
