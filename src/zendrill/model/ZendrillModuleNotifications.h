/*
 * Names the notifications of the game's core. They have a prefix of their own, so a name such as
 * "startup" can be used here and in the launcher without the two being equal.
 */
#pragma once

#include <string_view>

namespace zd {

/// The key of the game's core and the names of its notifications, in the order in which a game sends them.
struct ZendrillModuleNotifications {
    // Each name below repeats this prefix in full, so a change here does not carry over to them.
    static constexpr std::string_view NOTIFICATION_KEY = "ZendrillModuleFacade.";
    static constexpr std::string_view FACADE_KEY = "ZendrillModuleFacade.ZendrillModule";

    static constexpr std::string_view STARTUP = "ZendrillModuleFacade.startup";
    static constexpr std::string_view STARTUP_DATA_RECEIVED = "ZendrillModuleFacade.startupDataReceived";
    static constexpr std::string_view LOAD_GAME_ID_AND_LETTERS = "ZendrillModuleFacade.LoadGameIdAndLetters";
    static constexpr std::string_view GAME_ID_AND_LETTERS_ARE_READY = "ZendrillModuleFacade.GameIdAndLettersAreReady";
    // The text says "Updating" where the constant says UPDATE, so use the constant and do not
    // derive the text from its name.
    static constexpr std::string_view UPDATE_LOADING_MESSAGE = "ZendrillModuleFacade.UpdatingLoadingMessage";
    static constexpr std::string_view SHOW_START_VIEW = "ZendrillModuleFacade.ShowStartView";
    static constexpr std::string_view ACTIVATE_AND_START_GAME = "ZendrillModuleFacade.ActivateAndStartGame";
    static constexpr std::string_view CLEAR_START_VIEW = "ZendrillModuleFacade.ClearStartView";
    // The text of CLEAR_START_VIEW is the beginning of this one, so the two are told apart only by
    // comparing whole names.
    static constexpr std::string_view CLEAR_START_VIEW_MEDIATOR = "ZendrillModuleFacade.ClearStartViewMediator";
    static constexpr std::string_view GAME_ACTIVATED = "ZendrillModuleFacade.GameActivated";
    static constexpr std::string_view SAVE_SCORE = "ZendrillModuleFacade.SaveScore";
    static constexpr std::string_view SCORE_SAVED = "ZendrillModuleFacade.ScoreSaved";
    static constexpr std::string_view LOAD_END_VIEW = "ZendrillModuleFacade.LoadEndView";
    // The text has the word "Offline", which the constant's name leaves out.
    static constexpr std::string_view CHECK_AND_REPORT_PRACTICE_GAMES =
        "ZendrillModuleFacade.CheckAndReportOfflinePracticeGames";
};

} // namespace zd
