#pragma once

#include "support/Driver.h"
#include "support/StandInServer.h"

namespace zd {

/// Someone at the whole app who knows their way round the launcher, by pointer and typing alone.
///     Player mia(server);
///     mia.signIn("mia", "secret");
///     mia.clickOn(Player::PLAY);
class Player : public Driver {
public:
    // The login menu and its popup.
    static inline const Query LOGIN = art("ZDLoginMenuView.loginBtn");
    static inline const Query PRACTISE = art("ZDLoginMenuView.practiseBtn");
    static inline const Query SUBMIT_LOGIN = art("ZDLoginPopupView.LoginBtn");
    static inline const Query REMEMBER_ME = art("ZDLoginPopupView.RememberMeToggle");

    // The main menu and its popups.
    static inline const Query PLAY = art("ZDMainMenuView.playBtn");
    static inline const Query CHALLENGE = art("ZDMainMenuView.challengeBtn");
    static inline const Query SCORES = art("ZDMainMenuView.scoresBtn");
    static inline const Query OPTIONS = art("ZDMainMenuView.optionsBtn");
    static inline const Query MAIN_APP = art("ZDMainMenuView.goToQLBtn");
    static inline const Query COPYRIGHT = art("CopyRightBtn");
    static inline const Query SIGN_OUT = art("SignOutBtn");
    static inline const Query CLOSE = art("CloseBtn");

    // The game's screens.
    static inline const Query START_GAME = art("ZDStartView.StartBtn");
    static inline const Query BACK_TO_MENU = art("ZDStartView.BackBtn");
    static inline const Query MARK_WORD = art("MarkBtnName");
    static inline const Query LEAVE_GAME = art("UIBackBtnName");
    static inline const Query CONTINUE = art("ZDEndView.EndPopupContinueButtonName");

    // Notification popups.
    static inline const Query NOTIFICATION = ofClass("NotificationPopupView");
    static inline const Query OK = art("okBtn");
    static inline const Query YES = art("yesBtn");
    static inline const Query NO = art("noBtn");
    static inline const Query RETRY = art("retryBtn");
    static inline const Query LOGOUT = art("logoutBtn");

    /// Starts the app against the server, with any further options.
    explicit Player(const StandInServer& server, std::vector<std::string> options = {}, Environment environment = {});
    /// Starts it against any other server.
    explicit Player(const std::string& serverUrl) : Driver({"--server", serverUrl}) {}

    /// Waits until no notification popup is in the way.
    void settle() { waitUntilGone(NOTIFICATION); }
    /// Waits for the popup whose text holds these words, and clicks its button.
    void answer(const std::string& words, const Query& button);
    /// Replaces whatever a text field holds.
    void retype(const Node& field, const std::string& text);

    /// From the login menu, once the start-up checks are over.
    void openLoginPopup();
    /// Replaces whatever the login popup's two fields hold.
    void fillInLogin(const std::string& name, const std::string& password);
    /// Goes from the login menu as far as the click that sends the login.
    void tryToSignIn(const std::string& name, const std::string& password);
    /// Goes from the login menu to the main menu, over which a tip may come.
    void signIn(const std::string& name, const std::string& password);
    /// Goes from the main menu to the login menu.
    void signOut();
};

} // namespace zd
