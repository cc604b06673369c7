#pragma once

#include "support/Driver.h"
#include "support/StandInServer.h"

namespace zd {

/// Someone at the whole app who knows their way round it, by pointer and typing alone.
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

    // The buddies' popup.
    static inline const Query BUDDIES_TAB = art("ChallengeTabLeftTitleName");
    static inline const Query REQUESTS_TAB = art("ChallengeTabRightTitleName");
    static inline const Query ADD_BUDDY = art("addBuddyBtn");
    static inline const Query ACCEPT = art("acceptBtn");
    static inline const Query DECLINE = art("declineBtn");
    static inline const Query PLAY_BUDDY = art("playBtn");
    static inline const Query YOUR_TURN = art("yourTurnBtn");
    static inline const Query REMATCH = art("rematchBtn");

    // The game's screens.
    static inline const Query START_GAME = art("ZDStartView.StartBtn");
    static inline const Query BACK_TO_MENU = art("ZDStartView.BackBtn");
    static inline const Query MARK_WORD = art("MarkBtnName");
    static inline const Query CLEAR_WORD = art("ClearBtnName");
    static inline const Query LEAVE_GAME = art("UIBackBtnName");
    static inline const Query CONTINUE = art("ZDEndView.EndPopupContinueButtonName");

    // Notification popups.
    static inline const Query NOTIFICATION = ofClass("NotificationPopupView");
    static inline const Query OK = art("okBtn");
    static inline const Query YES = art("yesBtn");
    static inline const Query NO = art("noBtn");
    static inline const Query CANCEL = art("cancelBtn");
    static inline const Query RETRY = art("retryBtn");
    static inline const Query LOGOUT = art("logoutBtn");

    /// Starts the app against the server, with any further options.
    explicit Player(const StandInServer& server, std::vector<std::string> options = {}, Environment environment = {});
    /// Starts it against any other server.
    explicit Player(const std::string& serverUrl, std::vector<std::string> options = {});
    explicit Player(std::unique_ptr<Link> link) : Driver(std::move(link)) {}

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

    /// Goes from the start screen through the countdown, until the tiles can be picked up.
    void startGame();
    /// The letters on the board, row by row. The tile under a power-up is left out.
    std::string boardLetters();
    /// The letter of the gold or diamond tile, if there is one.
    std::optional<char> powerupLetter();
    /// The tiles in the tray from left to right, and the word that they make.
    std::vector<Node> trayTiles();
    std::string trayWord();
    /// Drags each letter to the end of the tray, using the gold or diamond tile if the word has its letter.
    void spell(const std::string& word);
    /// Spells the word, marks it and clears the tray.
    void playWord(const std::string& word);
    /// Lets the clock run out, and stops within a second of that.
    void sitOutGame();
    /// Waits for the end screen's parchment to come to rest.
    void waitForResults();
};

} // namespace zd
