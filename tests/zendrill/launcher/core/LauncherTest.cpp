#include "common/keyboard/KeyboardMediator.h"
#include "common/model/Settings.h"
#include "common/tools/PopupConsts.h"
#include "common/tools/PopupEvent.h"
#include "platform/host/Application.h"
#include "support/ShellTest.h"
#include "support/StandInServer.h"
#include "support/VirtualNetwork.h"
#include "zendrill/api/ZDOAuthTokenMonitor.h"
#include "zendrill/launcher/buddies/ZDChallengePopupView.h"
#include "zendrill/launcher/core/NotificationBodies.h"
#include "zendrill/launcher/core/ZDLauncher.h"
#include "zendrill/launcher/core/ZDLauncherFacade.h"
#include "zendrill/launcher/menus/ZDDecommissionedMenuView.h"
#include "zendrill/launcher/menus/ZDLoginMenuView.h"
#include "zendrill/launcher/menus/ZDMainMenuView.h"
#include "zendrill/launcher/popups/ZDFinePrintPopupView.h"
#include "zendrill/launcher/popups/ZDLoginPopupView.h"
#include "zendrill/launcher/popups/ZDOptionsPopupView.h"
#include "zendrill/launcher/popups/ZDScoresPopupView.h"
#include "zendrill/model/ZDConfig.h"
#include "zendrill/model/ZDUserVO.h"
#include "zendrill/model/ZendrillVO.h"

namespace zd {
namespace {

using Notes = ZDLauncherFacade;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What no player can reach or see, tried on the real root inside this process.
class Launcher : public ShellTest {
protected:
    // The root isn't made here, so that a test can first change the device, as the one for tablets
    // does. The address opener is replaced by a list, so a click opens nothing on the machine that
    // runs the tests.
    Launcher() {
        installSecretStore();
        ZDConfig::getInstance().useServer(server.url());
        Application::getInstance().setAddressOpener([this](const std::string& address) { opened.push_back(address); });
        server.addUser("mia", "Tadpole-42");
    }

    void start() {
        // The stage owns the launcher; root merely points to it and is null until this has run.
        root = stage().addChild(make<ZDLauncher>()).get();
        runFrames(2);
    }

    /// The spaces are not part of the login.
    void signIn() {
        root->showLoginPopup();
        // The event goes straight to the popup, without typing. at(0) throws if the popup didn't
        // open.
        findAll<ZDLoginPopupView>().at(0)->dispatchEvent(
            PopupEvent(ZDLoginPopupView::LOGIN_CLICK, LoginDetails{" mia ", " Tadpole-42 "}));
        runFrames(2);
        ASSERT_EQ(screen(), ZDMainMenuView::VIEW_NAME);
    }

    static Facade& core() { return ZDLauncherFacade::getInstance(); }
    // "none" lets a check compare names even while no view is shown.
    std::string_view screen() const { return root->curView() ? root->curView()->viewName() : "none"; }

    StandInServer server;
    ZDLauncher* root = nullptr;
    Lines opened;
};

TEST_F(Launcher, HasNoOnScreenKeyboard) {
    start();
    EXPECT_FALSE(root->keyboardView());
    EXPECT_FALSE(core().retrieveMediator(KeyboardMediator::NAME));
}

TEST_F(Launcher, TheDecommissionedMenuOpensItsLinkAndStartsAPracticeGameAtOnce) {
    start();
    root->createDecommissionedMenuView();
    // Only the web address may be opened. The file address is clicked in the same way and must
    // leave no trace in the list.
    for (const char* address : {"https://maker.example/games", "file:///etc/passwd"}) {
        ZDConfig::getInstance().decommissionedAddress = address;
        clickButton("ZDDecommissionedMenuView.goToQLBtn");
    }
    EXPECT_THAT(opened, ElementsAre("https://maker.example/games"));
    EXPECT_EQ(screen(), ZDDecommissionedMenuView::VIEW_NAME);

    clickButton("ZDDecommissionedMenuView.PlayBtn");
    // No frame has run since the click, so the game has to be there at once, unlike the one from
    // the login menu, which takes three frames.
    ASSERT_TRUE(root->curModule());
    EXPECT_TRUE(ZendrillVO::getInstance().practiceMode);
    // The start view and its back button need some time to appear.
    runFrames(120);
    clickButton("ZDStartView.BackBtn");
    // Back leads to the login menu, although the game was started from the decommissioned menu.
    EXPECT_EQ(screen(), ZDLoginMenuView::VIEW_NAME);
}

TEST_F(Launcher, PractiseHidesTheMenuAndAsksForOneGameOnTheThirdFrame) {
    start();
    const auto requests = record(core(), {Notes::LOAD_ZENDRILL_MODULE, Notes::CLEAR_WEB_VIEW_MANAGER});
    clickButton("ZDLoginMenuView.practiseBtn");
    EXPECT_FALSE(root->curView()->visible());
    // Two frames pass without a request and the third brings both. The ten frames after that show
    // that the wait doesn't begin again and ask for a second game.
    runFrames(2);
    EXPECT_THAT(requests->take(), IsEmpty());
    runFrames(1);
    EXPECT_THAT(requests->take(),
                testing::UnorderedElementsAre(Notes::LOAD_ZENDRILL_MODULE, Notes::CLEAR_WEB_VIEW_MANAGER));
    runFrames(10);
    EXPECT_THAT(requests->take(), IsEmpty());
}

TEST_F(Launcher, EitherWayOfSigningOutForgetsThePlayerAndEveryCopyOfThePassword) {
    start();
    const std::function<void()> ways[] = {
        [&] {
            // The menu's own button asks first, so the question has to be confirmed. The popup for
            // a lost connection signs out with a single click.
            root->curView()->sendEvent(ZDMainMenuView::SIGN_OUT_BTN_CLICKED);
            clickButton("yesBtn");
        },
        [&] {
            root->showNoConnectionPopup();
            clickButton("logoutBtn");
        },
    };
    for (const auto& signOut : ways) {
        signIn();
        // signIn typed spaces around the password, and they are gone here.
        EXPECT_EQ(root->password(), "Tadpole-42");
        // A third copy, put there by hand, so that signing out has to clear this place too.
        ZendrillVO::getInstance().prepopulatedPassword = "Tadpole-42";
        signOut();
        runFrames(2);
        EXPECT_EQ(screen(), ZDLoginMenuView::VIEW_NAME);
        EXPECT_EQ(ZDUserVO::getInstance().zdUserId, 0);
        // The three copies are joined, so one that is left over is enough to fail the check.
        EXPECT_EQ(root->password() + ZDUserVO::getInstance().password + ZendrillVO::getInstance().prepopulatedPassword,
                  "");
    }
}

TEST_F(Launcher, WhileLeavingLosesWorkEitherWayOfSigningOutAsksFirstAndNoLeavesEverythingAsItWas) {
    start();
    // Each way comes with the popups that must remain after "no": none for the menu's button, and
    // for the other the connection popup that lay beneath the question.
    const std::pair<std::function<void()>, Lines> ways[] = {
        {[&] { root->curView()->sendEvent(ZDMainMenuView::SIGN_OUT_BTN_CLICKED); }, {}},
        {[&] {
             root->showNoConnectionPopup();
             clickButton("logoutBtn");
         },
         {std::string(PopupConsts::NETWORK_STATUS_NO_INTERNET_CONNECTION_ALERT)}},
    };
    // As long as this object lives, leaving counts as a loss of work. That is what makes the
    // connection popup ask too, which it doesn't do in the test before.
    const LeavingHold hold;
    for (const auto& [signOut, covered] : ways) {
        signIn();
        signOut();
        EXPECT_EQ(popups().back(), PopupConsts::QUIT_ZENDRILL_QUERY);
        clickButton("noBtn");
        runFrames(2);
        EXPECT_EQ(popups(), covered);
        EXPECT_EQ(screen(), ZDMainMenuView::VIEW_NAME);

        // The second way opens the connection popup again although it is still up from the first
        // try. After "yes" nothing of either may remain.
        signOut();
        clickButton("yesBtn");
        runFrames(2);
        EXPECT_THAT(popups(), IsEmpty());
        EXPECT_EQ(screen(), ZDLoginMenuView::VIEW_NAME);
    }
}

TEST_F(Launcher, ScoresThatAreStillOnTheirWayGoWithThePlayerWhoSignsOut) {
    start();
    signIn();
    Milliseconds delay = Seconds(1);
    VirtualNetwork::install([](const HttpRequest&) { return HttpAnswer{200, "[321]"}; }, [&] { return delay; });
    root->curView()->sendEvent(ZDMainMenuView::SCORES_BTN_CLICKED);
    // Closes the loading popup but leaves the request under way, which is the case under test.
    clickButton("cancelBtn");
    delay = {};
    core().sendNotification(Notes::LOGOUT_USER);
    // Longer than the delay of one second, so the scores would have shown up by now.
    runFor(Seconds(2));
    EXPECT_EQ(screen(), ZDLoginMenuView::VIEW_NAME);
    EXPECT_THAT(findAll<ZDScoresPopupView>(), IsEmpty());
}

TEST_F(Launcher, ScoresThatAreStillOnTheirWayStayWithTheMainMenu) {
    start();
    const std::shared_ptr<HttpBackend> realNetwork = HttpClient::getInstance().backend;
    // Into a game, whose board they would cover, or back to the login menu.
    for (const std::string_view away : {Notes::LOAD_ZENDRILL_MODULE, Notes::LOAD_LOGIN_MENU}) {
        HttpClient::getInstance().backend = realNetwork;
        signIn();
        Milliseconds delay = Seconds(1);
        VirtualNetwork::install(
            [](const HttpRequest& wire) {
                // A competition's new game is the only call that posts.
                if (wire.method == "POST") return HttpAnswer{201, R"({"id":7,"letters":"CATDOGSBIRHENUM"})"};
                return HttpAnswer{200, "[321]"};
            },
            [&] { return delay; });
        root->curView()->sendEvent(ZDMainMenuView::SCORES_BTN_CLICKED);
        clickButton("cancelBtn");
        delay = {};
        core().sendNotification(away);
        runFor(Seconds(2));
        // Confirms that the main menu was really left; otherwise the missing scores popup would
        // prove nothing.
        EXPECT_NE(screen(), ZDMainMenuView::VIEW_NAME) << away;
        EXPECT_THAT(findAll<ZDScoresPopupView>(), IsEmpty()) << away;
        EXPECT_THAT(popups(), IsEmpty()) << away;
    }
}

TEST_F(Launcher, ABuddyListThatIsStillOnItsWayCannotEndTheGameThatFollows) {
    start();
    const std::shared_ptr<HttpBackend> realNetwork = HttpClient::getInstance().backend;
    // With the token at hand, and with one that is still to come.
    for (const bool newToken : {false, true}) {
        HttpClient::getInstance().backend = realNetwork;
        signIn();
        // Drops the stored token, so the list must wait for a new one. The token then takes the
        // one second, and the list would be asked for while the game is already running.
        if (newToken) ZDOAuthTokenMonitor::getInstance().resetVO();
        Milliseconds delay = Seconds(1);
        VirtualNetwork::install(
            [](const HttpRequest& wire) {
                // Matched by address before the method is looked at, so that a token request can't
                // be given the new game's answer.
                if (wire.url.find("/oauth/token") != std::string::npos)
                    return HttpAnswer{200, R"({"access_token":"t"})"};
                if (wire.method == "POST") return HttpAnswer{201, R"({"id":7,"letters":"CATDOGSBIRHENUM"})"};
                // The list has to fail here, since it is the failure that would bring up a popup
                // and end the game.
                if (wire.url.find("/friends") != std::string::npos) return HttpAnswer{500, ""};
                return HttpAnswer{200, "{}"};
            },
            [&] { return delay; });
        core().sendNotification(Notes::SHOW_CHALLENGE_POPUP);
        clickButton("cancelBtn");
        delay = {};
        core().sendNotification(Notes::LOAD_ZENDRILL_MODULE);
        runFor(Seconds(2));
        // Its failure would have offered only the way back to the login menu.
        EXPECT_THAT(popups(), IsEmpty()) << newToken;
        EXPECT_TRUE(root->curModule()) << newToken;
    }
}

TEST_F(Launcher, AFailureThatEndsAChallengeLeavesNothingOfItForTheNextGame) {
    start();
    const int leo = server.addUser("leo", "Newt-7");
    ZendrillVO& game = ZendrillVO::getInstance();
    // Both failures are shown directly, without a server that causes them. What counts is what the
    // ok button does with a challenge that is under way.
    for (const auto failure :
         {PopupConsts::ZD_CHALLENGE_COMPLETE_PROXY_SAVE_ERROR, PopupConsts::UNAUTHORIZED_REQUEST_ERROR}) {
        signIn();
        game.createChallenge(leo);
        core().sendNotification(Notes::LOAD_ZENDRILL_MODULE);
        runFrames(2);
        // The game must have its number before it fails, or the check that the number is gone
        // would pass without any cleaning up.
        ASSERT_TRUE(game.gameId);

        root->showErrorPopup(failure);
        clickButton("okBtn");
        EXPECT_EQ(screen(), ZDLoginMenuView::VIEW_NAME);
        EXPECT_FALSE(root->curModule());
        EXPECT_FALSE(game.challengeMode());
        EXPECT_FALSE(game.gameId);
    }
}

TEST_F(Launcher, ABuddyCallWithoutATokenFailsAndReturnsToTheLoginMenu) {
    start();
    signIn();
    // Both steps are needed: with a stored token the search itself would be sent, and with a
    // running server a new token would be fetched.
    server.stop();
    ZDOAuthTokenMonitor::getInstance().resetVO();
    core().sendNotification(Notes::SEARCH_FOR_FRIEND, "leo");
    // The loading popup is up at once. Two frames later the failure has taken its place, not
    // joined it.
    EXPECT_THAT(popups(), ElementsAre(PopupConsts::LOADING_DATA_MSG));
    runFrames(2);
    EXPECT_THAT(popups(), ElementsAre(PopupConsts::ZD_SEARCH_FRIEND_LOAD_ERROR));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("OAUTH")));
    clickButton("okBtn");
    EXPECT_EQ(screen(), ZDLoginMenuView::VIEW_NAME);
}

TEST_F(Launcher, TheTipCountsWhatIsNew) {
    start();
    // Challenges are named before requests, and both share one popup. One and three are written as
    // words but 12 in digits, and the noun follows the number. An update with nothing new shows no
    // popup.
    const std::pair<UserStatusUpdate, Lines> cases[] = {
        {{}, {}},
        {{.challenges = 1}, {"You have one pending challenge.\n"}},
        {{.friends = 1, .challenges = 3},
         {"You have three pending challenges.\nYou have one pending Reru Zevid request."}},
        {{.friends = 12}, {"You have 12 pending Reru Zevid requests."}},
    };
    for (const auto& [update, tips] : cases) {
        core().sendNotification(Notes::USER_STATUS_UPDATE, update);
        // Comparing the whole list also shows that a new tip replaces the last one instead of
        // lying on top of it.
        EXPECT_EQ(popups(), tips);
    }
}

TEST_F(Launcher, TheRoadsToRegisteringAreTrackedAndLeadToTheRightPage) {
    start();
    const auto pages =
        record(core(), {Notes::SHOW_ADULT_REGISTRATION_WEB_VIEW, Notes::SHOW_STUDENT_REGISTRATION_WEB_VIEW});
    root->curView()->sendEvent(ZDLoginMenuView::SIGN_UP_BTN_CLICKED);
    // Two questions with two answers each, yet only "yes" opens a page: the student question leads
    // to the student page, the parent question to the adult one. With the sign-up button before
    // them that makes three pages.
    for (const auto query : {PopupConsts::ZD_PRACTICE_GAME_STUDENT_QUERY, PopupConsts::ZD_PRACTICE_GAME_PARENT_QUERY}) {
        for (const char* answer : {"noBtn", "yesBtn"}) {
            root->showQueryPopup(query);
            clickButton(answer);
        }
    }
    EXPECT_THAT(pages->take(),
                ElementsAre(Notes::SHOW_ADULT_REGISTRATION_WEB_VIEW, Notes::SHOW_STUDENT_REGISTRATION_WEB_VIEW,
                            Notes::SHOW_ADULT_REGISTRATION_WEB_VIEW));
    // Answers of "no" are tracked as well, though they open nothing.
    for (const char* tracked :
         {"Clicked Parent Register", "Student Practice Popup, label: No", "Parent Practice Popup, label: Yes"})
        EXPECT_THAT(console, HasSubstr(tracked));
}

TEST_F(Launcher, APopupShownAgainTakesThePlaceOfTheLastOfItsKind) {
    start();
    signIn();
    // The second pass opens the same popups while those of the first are still up.
    for (int time = 0; time < 2; ++time) {
        core().sendNotification(Notes::SHOW_CHALLENGE_POPUP);
        core().sendNotification(Notes::SHOW_OPTIONS_POPUP);
        core().sendNotification(Notes::SHOW_RULES_POPUP);
        findAll<ZDOptionsPopupView>().at(0)->dispatchEvent(PopupEvent(ZDOptionsPopupView::PRIVACY_BTN_CLICKED));
        runFrames(2);
    }
    EXPECT_EQ(findAll<ZDOptionsPopupView>().size(), 1u);
    // The console shows that both the rules and the privacy text were opened, yet one view is
    // left, so the two count as the same kind.
    EXPECT_EQ(findAll<ZDFinePrintPopupView>().size(), 1u);
    EXPECT_THAT(console, testing::AllOf(HasSubstr("Opened Rules Popup"), HasSubstr("Opened Privacy Popup")));
    // The view left on the stage must be the one that root points to, not the one from the first
    // pass.
    ASSERT_THAT(findAll<ZDChallengePopupView>(), ElementsAre(root->challengePopupView()));
    EXPECT_GT(root->challengePopupView()->width(), 0) << "A new mediator builds it";
}

TEST_F(Launcher, ATabletOpensTheMainAppsStorePageIfItsSchemeIsExpected) {
    // Must come before start, so that the launcher is built for a touch device.
    setUpDevice(1280, 800, Device::TOUCH);
    start();
    signIn();
    // The address is read at the time of the click, so one menu can try both. Only the market
    // scheme gets through.
    for (const char* address : {"market://details?id=main.app", "javascript:alert(1)"}) {
        Settings::getInstance().mainAppAndroidStoreAddress = address;
        clickButton("ZDMainMenuView.goToQLBtn");
    }
    EXPECT_THAT(opened, ElementsAre("market://details?id=main.app"));
}

TEST_F(Launcher, AComputerHasNoStorePageToOpen) {
    start();
    signIn();
    clickButton("ZDMainMenuView.goToQLBtn");
    EXPECT_THAT(opened, IsEmpty());
    // The click is still tracked, and the log says why nothing was opened.
    EXPECT_THAT(console, testing::AllOf(HasSubstr("Launched QL App"), HasSubstr("not supported on desktop")));
}

} // namespace
} // namespace zd
