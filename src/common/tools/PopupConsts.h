/*
 * Supplies popup wording as compile-time string views, so using one allocates nothing and its
 * characters stay valid for the whole run. The two texts that contain a build setting are
 * std::string objects instead, put together at run time. Some names are aliases that share one
 * text, and some texts are fragments that need a name, number or file put before, after or between
 * them. A text goes out as the body of a show notification and returns as the body of the click,
 * so changing a word here also changes what handlers must match.
 */
#pragma once

#include "common/tools/BuildSettings.h"

#include <string>
#include <string_view>

namespace zd {

/// The texts of the popups. A text is also its popup's identity: a click comes back with it, and handlers compare it
/// exactly, down to the spaces around a line break.
struct PopupConsts {
    // Alerts.
    static constexpr std::string_view LOGIN_USERNAME_EMPTY_ALERT = "Please enter your username.";
    // The alias has the same characters as its source, so a handler that compares a click's text
    // can't tell which of the two names raised the popup. Giving them separate wording would make
    // handlers that test one name miss the other.
    static constexpr std::string_view ZD_LOGIN_USERNAME_EMPTY_ALERT = LOGIN_USERNAME_EMPTY_ALERT;
    static constexpr std::string_view LOGIN_PASSWORD_EMPTY_ALERT = "Please enter your password.";
    static constexpr std::string_view ZD_LOGIN_PASSWORD_EMPTY_ALERT = LOGIN_PASSWORD_EMPTY_ALERT;
    // The space before the two line breaks is part of the text. A copy typed elsewhere without it
    // is a different identity, so compare with the constant and not with a retyped string.
    static constexpr std::string_view ZD_URL_MONITOR_TIMEOUT_ALERT =
        "You are not connected to the Internet. \n\nYou can't log in when you are offline, but you can play practice "
        "games.";
    static constexpr std::string_view ZD_OFFLINE_LOGIN_ALERT = ZD_URL_MONITOR_TIMEOUT_ALERT;
    // Only "register" in place of "log in" sets this apart from the offline login text, and that
    // is enough for an exact comparison to separate them. A shared wording would merge the two
    // cases.
    static constexpr std::string_view ZD_OFFLINE_SIGN_UP_ALERT =
        "You are not connected to the Internet. \n\nYou can't register when you are offline, but you can play practice "
        "games.";
    // Adjacent literals are joined with nothing between them, so the space after "have" must stay
    // at the end of the first piece. Without it the popup would read "you havea Quorlane student
    // account".
    static constexpr std::string_view ZD_INVALID_LOGIN = "Incorrect username or password. \nPlease make sure you have "
                                                         "a Quorlane student account and it is typed correctly.";
    static constexpr std::string_view ZD_CANT_ADD_YOURSELF_ALERT = "Sorry, you can't add yourself as a Reru Zevid.";
    // A beginning that needs a name after it, hence the space at the end. With kiwi7 the popup
    // reads "You are already friends with kiwi7", which no longer equals this constant, so an
    // exact comparison needs the joined text.
    static constexpr std::string_view ZD_CANT_ADD_ALREADY_IN_FRIENDS_LIST = "You are already friends with ";
    // An ending that needs a name before it, hence the space at the start: kiwi7 gives "kiwi7 has
    // already invited you to be their Reru Zevid."
    static constexpr std::string_view ZD_CANT_ADD_THEY_ALREADY_INVITED_YOU_ALERT_PART_2 =
        " has already invited you to be their Reru Zevid.";
    static constexpr std::string_view ZD_CANT_ADD_YOU_ALREADY_INVITED_THEM_ALERT =
        "You have already invited this person to be your Reru Zevid.";
    static constexpr std::string_view ZD_CANT_ADD_NO_USER_FOUND =
        "No player found with that username. They may not have accessed Zendrill or that username is invalid.";
    static constexpr std::string_view ZD_APP_UPDATE_RECOMMENDED_ALERT =
        "A new version of this app is now available! \n\nWe recommend you download and install the latest version.";
    static constexpr std::string_view ZD_COMPETITION_NOT_RUNNING_ALERT =
        "There aren't any Zendrill competitions currently running.\nPlease come back later.";
    // The setting is joined on at run time, so this has to be a std::string that owns its
    // characters. It can't be used in a constant expression, so a constexpr alias like the ones
    // above would not compile for it. The setting's value is part of the identity too.
    static inline const std::string ZD_INCOMPLETE_SIGNUP_DETAILS_ALERT =
        "To enter the competition, please select your\nYear Level by accessing Zendrill \non a desktop computer.\n" +
        buildSetting("WEB_SITE");

    // Non-closeable.
    static constexpr std::string_view ZD_APP_UPDATE_CRUCIAL_ALERT =
        "An important update to this app has been released. \n\nPlease download and install the latest version of this "
        "app to continue.";

    // No-connection and pause popups.
    static constexpr std::string_view NETWORK_STATUS_NO_INTERNET_CONNECTION_ALERT =
        "No Internet connection detected. \n \n Please check your Internet connection then try again.";
    // Here a space stands between the two line breaks and another after them, unlike the plain
    // double break in the offline alerts. Evening out the spacing changes the identity.
    static constexpr std::string_view NETWORK_STATUS_NO_WIFI_CONNECTION_ALERT =
        "No WIFI connection detected. \n \n Please check both your WIFI and your Internet connection then try again.";
    static constexpr std::string_view LOBBY_REACTIVATE_ALERT = "Paused. \nClick OK to resume.";

    // Errors.
    static constexpr std::string_view UNAUTHORIZED_REQUEST_ERROR =
        "You are no longer logged in. \n Please log in again.";
    static constexpr std::string_view LOAD_MIN_APP_VERSION_NUM_ERROR =
        "Could not connect to Quorlane.\nCheck your Internet connection or ask your school network administrator for "
        "help.";
    static constexpr std::string_view LOGIN_ERROR = "Login failed! \n Please try again...";
    // Shares its text with LOGIN_ERROR, so a handler for either name answers both failures.
    static constexpr std::string_view ZD_LOGIN_PROXY_LOAD_ERROR = LOGIN_ERROR;
    // Many load and save errors end in the same "Please try again later." sentence. What tells
    // them apart is the start, here "info" against "status" in the next one, so a test on the
    // ending alone would mix them up.
    static constexpr std::string_view ZD_USER_PROXY_LOAD_ERROR =
        "Could not load your user info.\n \n Please try again later.";
    static constexpr std::string_view ZD_USER_STATUS_PROXY_LOAD_ERROR =
        "Could not load your user status.\n \n Please try again later.";
    static constexpr std::string_view LOGOUT_ERROR = "Could not log you out.\n \n Please try again later.";
    // Equal to LOGOUT_ERROR in every character, so a click on either popup returns the same body.
    static constexpr std::string_view ZD_LOGOUT_PROXY_LOAD_ERROR = LOGOUT_ERROR;
    static constexpr std::string_view ZD_FRIENDS_LIST_LOAD_ERROR =
        "Could not load your list of Rere Zovaviz.\n \n Please try again later.";
    static constexpr std::string_view ZD_FRIEND_REQUESTS_LOAD_ERROR =
        "Could not load your list of Reru Zevid requests.\n \n Please try again later.";
    static constexpr std::string_view ZD_SEARCH_FRIEND_LOAD_ERROR =
        "Could not locate that user.\n \n Please try again later.";
    static constexpr std::string_view ZD_ADD_FRIEND_LOAD_ERROR =
        "Could not add that user.\n \n Please try again later.";
    static constexpr std::string_view ZD_ACCEPT_FRIEND_LOAD_ERROR =
        "Could not accept that Reru Zevid request.\n \n Please try again later.";
    static constexpr std::string_view ZD_DECLINE_FRIEND_LOAD_ERROR =
        "Could not decline that Reru Zevid request.\n \n Please try again later.";
    static constexpr std::string_view ZD_CHALLENGE_PROXY_LOAD_ERROR =
        "Could not load your list of challenges.\n \n Please try again later.";
    static constexpr std::string_view ZD_CHALLENGE_COMPLETE_PROXY_SAVE_ERROR =
        "Could not save your challenge score.\n \n Please try again later.";
    static constexpr std::string_view ZD_TOP_SCORES_PROXY_LOAD_ERROR =
        "Could not load your top scores.\n \n Please try again later.";
    static constexpr std::string_view ZD_GAME_PROXY_LOAD_ERROR =
        "Could not load data for this game\n \n Please try again later.";
    static constexpr std::string_view ZD_ACTIVATE_PROXY_LOAD_ERROR =
        "Could not activate your current game.\n \n Please try again later.";
    static constexpr std::string_view ZD_SAVE_SCORE_PROXY_ERROR =
        "Could not save your score.\n \n Please try again later.";
    // A failed custom spelling score reads the same as any other failed score. Code that must
    // treat them differently needs more than the popup's text to go by.
    static constexpr std::string_view CUSTOM_SPELLING_SAVE_SCORE_ERROR = ZD_SAVE_SCORE_PROXY_ERROR;
    static constexpr std::string_view ZD_PRACTICE_GAME_PROXY_SAVE_ERROR =
        "Could not add your game to the community's total game count.";
    static constexpr std::string_view LOBBY_URL_MONITOR_TIMEOUT_ERROR =
        "Timed out while trying to detect an Internet connection. \nPlease check your Internet connection then restart "
        "this app.";
    static constexpr std::string_view JSON_WEB_TOKEN_LOAD_ERROR =
        "Could not load the JWT.\nCheck your Internet connection or ask your school network administrator for help.";
    // Ends in line breaks so that whatever is appended starts on a line of its own. The full popup
    // text is then longer than this constant and differs with each appended value.
    static constexpr std::string_view ASSET_BUILDER_MISSING_SWF_ERROR = "Could not load the Asset Builder file: \n \n";
    static constexpr std::string_view ASSET_BUILDER_DEFAULT_ERROR = "Could not create assets for this screen.";
    static constexpr std::string_view ACCOMPLISHMENT_DATA_SEND_ERROR =
        "Could not save accomplishment data.\n \n Please try again later.";
    static constexpr std::string_view SPEND_CREDITS_ERROR =
        "Could not deduct your credits.\n \n Please try again later.";
    static constexpr std::string_view REQUEST_USER_DATA_ERROR =
        "Could not load user data.\n \n Please try again later.";
    static constexpr std::string_view SAVE_USER_DATA_ERROR = "Could not save user data\n \n Please try again later.";
    static constexpr std::string_view ASSET_LOAD_FROM_LOCAL_STORAGE_ERROR =
        "Could not load the required assets from local storage.\n \n Please try again later.";

    // File texts.
    static constexpr std::string_view MISSING_FILE_ERROR = "Could not load: \n \n";
    // The first half of a text that goes around a file: this part, the file, then
    // BLOCKED_FILE_ERROR_PART2. The break at the end puts the file on its own line.
    static constexpr std::string_view BLOCKED_FILE_ERROR_PART1 = "It appears the following file is being blocked. \n";
    // The setting stands between "*." and ". ", so it should hold the bare domain: a value D gives
    // "from *.D. " and a value that already began with "*." would show the wildcard twice. Its own
    // leading breaks separate it from the file above.
    static inline const std::string BLOCKED_FILE_ERROR_PART2 =
        "\n \n Please make sure that you are able to access files, including mp3s, from *." +
        buildSetting("FILE_DOMAIN") + ". \n Please note the *. as a subdomain wildcard.";
    static constexpr std::string_view CORRUPT_LOCAL_FILE_ERROR_PART_1 =
        "It appears the following local file is corrupt. \n";
    // Follows the file named after part 1. The breaks at its start end the file's line, so the
    // file needs no break of its own.
    static constexpr std::string_view CORRUPT_LOCAL_FILE_ERROR_PART_2 =
        "\n \n You may experience unexpected behaviour. \n We have been informed of this error.";

    // Queries.
    static constexpr std::string_view QUIT_APP_QUERY = "Are you sure you want to quit?";
    // A yes or no click carries the same event type for whichever query was open, so the text in
    // the body is what says which question was answered. Two queries must therefore never share a
    // wording.
    static constexpr std::string_view QUIT_ZENDRILL_QUERY =
        "Current progress will not be saved! \nAre you sure you want to exit the game?";
    static constexpr std::string_view LOGOUT_ZENDRILL_USER = "Are you sure you want to sign out?";
    static constexpr std::string_view ZD_PRACTICE_GAME_PARENT_QUERY =
        "Great game! Your children in Years 1-6 can play for free and win prizes.\nRegister now?";
    static constexpr std::string_view ZD_PRACTICE_GAME_STUDENT_QUERY =
        "Great game! Students can register to win great prizes and challenge your friends. Register now?";

    // Waiting texts.
    static constexpr std::string_view LOBBY_URL_MONITOR_CHECKING_INTERNET_CONNECTION =
        "Checking Internet connection...";
    static constexpr std::string_view ZD_LOADING_MIN_APP_VERSION = "Checking Zendrill version number\n Please wait.";
    static constexpr std::string_view SIGNING_IN_MSG = "Signing in...";
    static constexpr std::string_view SIGNING_OUT_MSG = "Signing out...";
    static constexpr std::string_view LOADING_DATA_MSG = "Loading data.\n Please wait.";
    static constexpr std::string_view SAVING_SCORES_MSG = "Saving score.\n Please wait.";
    static constexpr std::string_view SAVING_DATA_MSG = "Saving data.\n Please wait.";
    // Purchases show the general saving text, so the two waiting popups can't be told apart by
    // their message.
    static constexpr std::string_view SAVING_PURCHASE = SAVING_DATA_MSG;

    // Award texts.
    static constexpr std::string_view LOBBY_CREDITS_SUCCESS_PART_1 = "You have earned ";
    static constexpr std::string_view LOBBY_CREDITS_SUCCESS_PART_2 = " credits!";
    // The badge's name goes on a middle line of its own, since part 1 ends with a break and part 2
    // starts with one.
    static constexpr std::string_view LOBBY_BADGE_SUCCESS_PART_1 = "You have unlocked the \n";
    static constexpr std::string_view LOBBY_BADGE_SUCCESS_PART_2 = "\n badge!";
    // Differs from the badge's first part by lacking "the", so neither is a prefix of the other
    // and a test on the beginning can separate the two awards.
    static constexpr std::string_view LOBBY_UNLOCK_SUCCESS_PART_1 = "You have unlocked \n";
    static constexpr std::string_view LOBBY_UNLOCK_SUCCESS_PART_2 = "!";
    static constexpr std::string_view LOBBY_GIFT_SUCCESS_PART_1 = "You have received the\n";
    // The same single character as the unlock's second part, so only the first part shows which
    // award a joined text belongs to.
    static constexpr std::string_view LOBBY_GIFT_SUCCESS_PART_2 = "!";
    // Joined like the credits text: 20 gives "and have earned 20 bonus credits!". The word "bonus"
    // and the longer opening keep it distinct from an ordinary credits award with the same amount.
    static constexpr std::string_view TASKS_MENU_BONUS_CREDITS_SUCCCESS_PART_1 =
        "Congratulations! \nYou have completed all of the exercises for this task and have earned ";
    static constexpr std::string_view TASKS_MENU_BONUS_CREDITS_SUCCCESS_PART_2 = " bonus credits!";

    // Tips.
    static constexpr std::string_view DEVELOPMENT_HTML_ACCOMPLISHMENT_TIP =
        "Normally we'd make a call to /api/accomplishments.json here, but we won't because "
        "flashVarsVO.isDevelopmentHTML is TRUE.";
};

} // namespace zd
