/*
 * Plays whole games through the module, from its start data to its exit, and checks what leaves it
 * on the way: requests to the server, tracked events, popups and exits. A test first scripts the
 * server's answers, then starts a module directly, under a launcher's messages or inside a
 * PageLoader, and moves it on by clicking art by name and letting frames pass. The shared record
 * outlives a single game, so several tests play two games in a row to see what carries over and
 * what starts again. Scripted answers stay in force until they are replaced, which decides the
 * order of some case tables.
 */
#include "common/model/AirbrakeVO.h"
#include "common/model/FlashVarsVO.h"
#include "common/tools/PipeAwareModuleConsts.h"
#include "common/tools/PopupConsts.h"
#include "platform/host/Application.h"
#include "zendrill/module/ModuleTest.h"
#include "zendrill/module/core/PageLoader.h"
#include "zendrill/module/core/ZendrillModuleFacade.h"
#include "zendrill/module/core/ZendrillModuleMediator.h"

#include <fmt/core.h>

namespace zd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Pipes = PipeAwareModuleConsts;

class GameFlow : public ModuleTest {
protected:
    void acknowledge(std::string_view message) {
        // ASSERT_EQ returns from this helper alone, so a wrong message skips the click while the
        // calling test runs on and fails at its next expectations.
        ASSERT_EQ(root->curPopupMsg(), message);
        clickArt("okBtn");
    }
};

TEST_F(GameFlow, APracticeGameOnlyReportsThatItWasPlayed) {
    startPractice();
    EXPECT_EQ(record().letters.size(), 15u);
    playToEnd();
    clickArt(CONTINUE_BUTTON);

    EXPECT_EQ(exits(), 1);
    // ElementsAre compares the whole list in order, so this also shows that no game was requested,
    // activated or finalised. The fifteen letters above were therefore dealt without the server.
    EXPECT_THAT(requestedPaths(), ElementsAre("/api/games/practice"));
    EXPECT_EQ(record().practiceCount(), 0);
    EXPECT_EQ(record().practiceGamesPopupCount(), 1);
    EXPECT_FALSE(record().madeItToEndView);
    EXPECT_THAT(tracked(), IsEmpty());
}

TEST_F(GameFlow, AChallengeGoesThroughTheServerAndThenReportsEarlierPractice) {
    // Leaves one practice game unreported, so that its report has to follow the challenge's own
    // requests as the last path below.
    record().incrementPracticeCount();
    start({{"challengeId", "5"}});
    playToEnd();
    clickArt(CONTINUE_BUTTON);

    EXPECT_EQ(record().letters, SERVER_LETTERS);
    // Each step waits for the one before it: the 41 in the later paths is the id that the server
    // gave to the new game, and 7 is the player's.
    EXPECT_THAT(requestedPaths(), ElementsAre("/api/games", "/api/games/41/activate", "/api/games/41/finalise",
                                              "/api/users/7/challenges/play", "/api/games/practice"));
    EXPECT_EQ(record().practiceGamesPopupCount(), 0);
    EXPECT_EQ(exits(), 1);
    EXPECT_THAT(tracked(), ElementsAre("Game Start", "Game Complete"));
}

TEST_F(GameFlow, WhereTheInternetIsNotAllowedACompetitionGameStaysLocal) {
    FlashVarsVO::getInstance().internetConnectionAllowed = false;
    record().incrementPracticeCount();
    start();
    playToEnd();

    // Not even the practice game counted above is reported, and without an answer from the server
    // the game has no id.
    EXPECT_THAT(requestedPaths(), IsEmpty());
    EXPECT_FALSE(record().gameId);
    EXPECT_THAT(console, HasSubstr("ZD Host: Offline"));
}

TEST_F(GameFlow, AFailedStepLeavesTheModuleOnceAcknowledged) {
    // The cases run from the last step back to the first, because each 500 stays in force for the
    // rounds after it. Were "/api/games" refused first, the later rounds would stop there and
    // never reach activation or finalising.
    const std::pair<std::string, std::string_view> cases[] = {
        {"/api/games/41/finalise", PopupConsts::ZD_SAVE_SCORE_PROXY_ERROR},
        {"/api/games/41/activate", PopupConsts::ZD_ACTIVATE_PROXY_LOAD_ERROR},
        {"/api/games", PopupConsts::ZD_GAME_PROXY_LOAD_ERROR},
    };
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path);
        server.on(path, {.status = 500});
        // Exits and tracked events are counted for each round, so what the round before left has
        // to go first.
        sent.clear();
        console.clear();
        start();
        // A refused game has no start screen, so there is no button to press in that round.
        if (path != "/api/games") clickArt(START_BUTTON);
        // Eight seconds take in the countdown and the whole game, so that even the finalise step
        // has been tried.
        runFor(Seconds(8));
        EXPECT_EQ(exits(), 0);
        acknowledge(message);
        EXPECT_EQ(exits(), 1);
        // A game played to its end still counts as aborted when its score could not be saved.
        EXPECT_THAT(tracked(), ElementsAre("Game Start", "Game Abort"));
        EXPECT_EQ(takeErrors().size(), 1u);
    }
}

// A page cannot sign its player in again, and a school site's session may lapse during a game.
TEST_F(GameFlow, InAPageA401IsNoDeadEndAsAFinishedGameWaitsForRetryAndOkLeadsOn) {
    const std::tuple<std::string, bool, bool> cases[] = {
        // What is refused, whether it is kept for Retry, and whether its OK leaves the end screen to Continue.
        {"/api/games/41/finalise", true, false},
        {"/api/users/7/challenges/play", true, true},
        {"/api/games", false, false},
    };
    const Application& app = Application::getInstance();
    for (const auto& [path, isKept, endsOnTheEndScreen] : cases) {
        SCOPED_TRACE(path);
        server.on(path, {.status = 401});
        sent.clear();
        start({{"challengeId", "5"}});
        if (path != "/api/games") clickArt(START_BUTTON);
        runFor(Seconds(8));
        EXPECT_EQ(root->curPopupMsg(), PopupConsts::UNAUTHORIZED_REQUEST_ERROR);
        EXPECT_EQ(static_cast<bool>(findArt("retryBtn")), isKept);
        // Leaving loses work just as long as a finished result waits for Retry. A refused new game
        // has nothing to lose, and pressing OK gives up a waiting result, which clears the flag
        // below.
        EXPECT_EQ(app.leavingLosesWork(), isKept);

        clickArt("okBtn");
        EXPECT_FALSE(app.leavingLosesWork());
        // When the challenge report is refused, the game itself has already been finalised, so OK
        // returns to the end screen and Continue makes the exit. In the other two cases OK is
        // itself the exit.
        EXPECT_EQ(exits(), endsOnTheEndScreen ? 0 : 1);
        if (endsOnTheEndScreen) {
            clickArt(CONTINUE_BUTTON);
            EXPECT_EQ(exits(), 1);
        }
        // Lifts the refusal before the next round. Finalising comes before the challenge report,
        // so a 401 left on it would end the second round too early.
        server.on(path, {.body = "{}"});
        takeErrors();
    }
}

TEST_F(GameFlow, AFailedPracticeReportKeepsItsCountAndTheEndScreen) {
    server.on("/api/games/practice", {.status = 500});
    startPractice();
    playToEnd();
    acknowledge(PopupConsts::ZD_PRACTICE_GAME_PROXY_SAVE_ERROR);

    EXPECT_EQ(exits(), 0);
    // A successful report brings the count back to 0. After a failure the game stays counted, so
    // that a later report can still include it.
    EXPECT_EQ(record().practiceCount(), 1);
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(GameFlow, UnderALauncherTheStartUpMessageStartsItAndPopupsGoThroughThePipes) {
    launch();
    configureFinal();
    // No page parameters arrive under a launcher, so the test fills the record by hand before the
    // start-up message is sent.
    record().practiceMode = true;
    record().grandFinalRoundName = "Quarter-Final";
    addModule();
    // Being on the stage is not enough to start: building begins with the start-up message, not
    // with addModule.
    EXPECT_FALSE(findArt("LoadingImage"));
    sendToModule(Pipes::S2M_ZENDRILL_MODULE_SEND_STARTUP_DATA);
    runFrames(30);

    EXPECT_THAT(sent, ElementsAre(Pipes::M2S_CLEAR_VIEWS_FROM_PARENT_LAUNCHER, Pipes::M2S_SHOW_ERROR_POPUP));
    EXPECT_TRUE(findArt("LoadingImage"));
    EXPECT_THAT(visibleTexts(), IsEmpty()) << "A game that the final does not have is not built";
    // The test plays the launcher here. It hands back the popup's message with the OK, and the
    // module answers that with its exit.
    sendToModule(Pipes::S2M_POPUP_OK_CLICK, PopupConsts::ZD_GAME_PROXY_LOAD_ERROR);
    EXPECT_EQ(exits(), 1);
}

TEST_F(GameFlow, TheBuildTypeChoosesTheLetters) {
    const Texts fixed{"IHYEPGNWCTOLARS", "GCYEPLIWTSNROAH", "EGSPOHLNCIYRAWT", "TANCROLEWYGPHSI", "NWGPELARISTOHCY"};
    record().setBuildType(ZendrillVO::LIVE_TV_BUILD);
    // The first live game deals fixed[1], GCYEPLIWTSNROAH, and the second fixed[2], so counting
    // here starts at the second entry of the list.
    for (const int set : {1, 2}) {
        startPractice();
        EXPECT_EQ(record().letters, fixed[set]);
    }

    record().setBuildType(ZendrillVO::SHOWCASE_BUILD);
    // Without this, letters left from the live game above would satisfy the check below even if no
    // new ones were dealt.
    record().letters.clear();
    startPractice();
    EXPECT_THAT(fixed, testing::Contains(record().letters));

    configureFinal();
    // The second pass shows that a new game deals the same letters again and takes its golds from
    // the first entry of the order, not from where the last game stopped.
    for (int game = 0; game < 2; ++game) {
        startPractice();
        EXPECT_EQ(record().letters, "UQYEGMZCTOLISBP");
        EXPECT_EQ(record().retrieveNextGoldIndex(), record().grandFinalOrigGoldOrderAr.at(0));
    }
}

TEST_F(GameFlow, OnlyTheRegularBuildIsTracked) {
    record().setBuildType(ZendrillVO::SHOWCASE_BUILD);
    // One game is left from the start screen and the other is played out, so both ways of ending
    // are covered.
    start();
    clickArt(BACK_BUTTON);
    start();
    playToEnd();

    EXPECT_TRUE(record().madeItToEndView);
    EXPECT_THAT(tracked(), IsEmpty());
}

TEST_F(GameFlow, AModuleRemovedAtAnyMomentLeavesNothingBehind) {
    // The stage is itself a display object, so a count of 1 means that everything the module made
    // has been destroyed.
    const size_t stageAlone = 1;
    // Building, the start screen, the countdown, play, and each stage of the end screen's opening.
    const std::pair<std::string_view, int> moments[] = {
        {"LoadingImage", 9},   {START_BUTTON, 250},  {"", 30}, {"", 210}, {CONTINUE_BUTTON, 5},
        {CONTINUE_BUTTON, 18}, {CONTINUE_BUTTON, 85}};
    for (const auto& [art, frames] : moments) {
        startPractice();
        // The countdown, play and end screen moments all lie beyond the start screen. The frames
        // of each row are counted from the moment its art is found.
        if (art.empty() || art == CONTINUE_BUTTON) clickArt(START_BUTTON);
        waitForArt(art);
        runFrames(frames);
        sendToModule(Pipes::S2M_CLEAR_CUR_MODULE_DATA);
        // The test gives up its own pointer in the same statement. Kept in root, it would hold the
        // module alive and the count could not fall to 1.
        std::exchange(root, nullptr)->removeFromParent();
        // Time for timers, tweens or answers that were still under way to show themselves after
        // the removal.
        runFor(Seconds(6));
        EXPECT_EQ(DisplayObject::liveCount(), stageAlone) << art << frames;
    }
    // Three of the seven rows reach the end screen, and just those games are counted.
    EXPECT_EQ(record().practiceGamesPopupCount(), 3);
}

TEST_F(GameFlow, ALateAnswerNeverReachesTheNextGame) {
    start();
    // The second module takes over while the first one's request is still unanswered. The frames
    // that follow give the answer time to arrive, and it must fill neither the shared record nor
    // the new module's view.
    addModule();
    runFrames(30);

    EXPECT_THAT(record().letters, IsEmpty());
    EXPECT_FALSE(root->curView());
}

TEST_F(GameFlow, AClearedRootMediatorNoLongerAsksForLetters) {
    addModule();
    ZendrillModuleFacade::getInstance()
        .retrieveMediator<ZendrillModuleMediator>(ZendrillModuleMediator::NAME)
        ->clearMediatorData();
    // These parameters would normally start a practice game and deal its letters, so the empty
    // letters below show that the mediator no longer reacts.
    root->initFromBrowserPreloader({{"baseURL", ""}, {"localTesting", "1"}});

    EXPECT_THAT(record().letters, IsEmpty());
}

TEST_F(GameFlow, AClearedRootTakesItsStartScreenAndItsCoreWithIt) {
    // The using declaration makes clearLobby public in this subclass, so that the test can call it
    // directly.
    struct ClearableModule : ZendrillModule {
        using ZendrillModule::clearLobby;
    };
    const auto clearable = stage().addChild(make<ClearableModule>());
    clearable->initFromBrowserPreloader({{"baseURL", ""}, {"localTesting", "1"}});
    waitForArt(START_BUTTON);
    clearable->clearLobby();

    EXPECT_FALSE(findArt(START_BUTTON));
    EXPECT_FALSE(Facade::find(ZendrillModuleFacade::FACADE_KEY));
}

TEST_F(GameFlow, APageStartsAfreshAfterTheExit) {
    stage()
        .addChild(make<PageLoader>(Parameters{{"baseURL", ""}, {"localTesting", "1"}, {"gameLength", "1"}}))
        ->startModule();
    playToEnd();
    clickArt(CONTINUE_BUTTON);

    EXPECT_FALSE(findArt(CONTINUE_BUTTON));
    // In a page the exit does not end anything: the loader puts a fresh module in place of the old
    // one at once. The final count of 2 shows that the record lives on between them.
    EXPECT_TRUE(findArt("LoadingImage"));
    playToEnd();
    EXPECT_EQ(record().practiceGamesPopupCount(), 2);
}

TEST_F(GameFlow, APageGameTakesThePagesSizeUntilStartIsPressed) {
    PixelRect page{0, 0, 1024, 768};
    // Returns true once for each change of the page's size, after fitting the stage to it, and
    // false while the two agree. The loader takes true as the sign to draw the game again.
    const auto fitStage = [&] {
        if (stage().stageWidth() == page.width && stage().stageHeight() == page.height) return false;
        setUpDevice(page.width, page.height);
        return true;
    };
    stage()
        .addChild(make<PageLoader>(Parameters{{"baseURL", ""}, {"localTesting", "1"}, {"gameLength", "1"}}, fitStage))
        ->startModule();
    const auto startButtonWidth = [&] { return waitForArt(START_BUTTON).globalBounds().width; };
    const double smallButton = startButtonWidth();
    const std::string letters = record().letters;

    // Turned while the start screen shows: the same game is drawn again for the new size.
    page = {0, 0, 2048, 1536};
    runFrames(1);
    EXPECT_TRUE(findArt("LoadingImage"));
    // The page went from 1024 to 2048 wide, so the button doubles, give or take a pixel. The
    // letters must stay the same, since this is the same game redrawn and not a new one.
    EXPECT_NEAR(startButtonWidth(), 2 * smallButton, 1);
    EXPECT_EQ(FlashVarsVO::getInstance().screenResolutionX(), 2048);
    EXPECT_EQ(record().letters, letters);

    // Turned during the game: it keeps its size to the end, and the next game takes the new one.
    clickArt(START_BUTTON);
    page = {0, 0, 1024, 768};
    waitForArt(CONTINUE_BUTTON);
    // The page is already back at 1024, yet the stage is not refitted while a game is being
    // played.
    EXPECT_EQ(stage().stageWidth(), 2048);
    runFor(Seconds(2.2));
    clickArt(CONTINUE_BUTTON);
    EXPECT_NEAR(startButtonWidth(), smallButton, 1);
    // One game was finished, and the redrawing did not count as another.
    EXPECT_EQ(record().practiceGamesPopupCount(), 1);
}

TEST_F(GameFlow, APageAnswersItsChallengeWithItsFirstGameAlone) {
    const auto newGames = [this] {
        Texts bodies;
        for (const auto& request : server.requests())
            if (request.path == "/api/games") bodies.push_back(request.body);
        return bodies;
    };
    bool reshaped = false;
    const auto openPage = [&] {
        const Parameters onAChallenge{{"baseURL", ""}, {"challengeId", "5"}, {"gameLength", "1"}, {"userId", "7"}};
        // As a page that is opened again, with nothing of the game before.
        stage().removeChildren();
        record().resetVO();
        // std::exchange hands out true once and resets the flag, so setting reshaped asks for
        // exactly one redraw.
        stage().addChild(make<PageLoader>(onAChallenge, [&] { return std::exchange(reshaped, false); }))->startModule();
    };
    const auto answered = HasSubstr(R"("challenge_id":5)");
    const auto ordinary = Not(HasSubstr("challenge_id"));

    // A challenge that is no longer waiting is refused, and OK goes on to an ordinary game rather than back to it.
    server.on("/api/games", {.status = 404, .body = R"({"error": "No such challenge is waiting"})"});
    openPage();
    waitForArt("okBtn");
    EXPECT_THAT(visibleTexts(), testing::Contains(HasSubstr("Could not load data for this game")));
    // The new answer must be in place before OK is clicked, because OK leads straight on to a
    // request for the next game.
    server.on("/api/games", {.body = fmt::format(R"({{"id": 41, "letters": "{}"}})", SERVER_LETTERS)});
    clickArt("okBtn");
    waitForArt(START_BUTTON);
    EXPECT_FALSE(findArt("okBtn"));
    EXPECT_FALSE(record().challengeMode());
    EXPECT_THAT(newGames(), ElementsAre(answered, ordinary));
    EXPECT_EQ(takeErrors().size(), 1u);

    // A waiting one keeps the game that the server dealt for it through a new shape, and is asked for once.
    console.clear();
    openPage();
    waitForArt(START_BUTTON);
    reshaped = true;
    runFrames(1);
    EXPECT_TRUE(findArt("LoadingImage"));
    waitForArt(START_BUTTON);
    EXPECT_TRUE(record().challengeMode() && record().gameId == 41);
    // The game was drawn twice but started once, so the redraw adds no second event.
    EXPECT_THAT(tracked(), ElementsAre("Game Start"));
    clickArt(BACK_BUTTON);
    waitForArt(START_BUTTON);
    EXPECT_FALSE(record().challengeMode());
    // Two requests belong to each page opened. The redraw added none, and Back from the challenge
    // led to an ordinary game.
    EXPECT_THAT(newGames(), ElementsAre(answered, ordinary, answered, ordinary));
}

TEST_F(GameFlow, OnAPageTheErrorsOfALaterGameAreReportedToo) {
    // Error notices go to the test's own server, where they show up among the requested paths,
    // with the project id as part of the path.
    Settings::getInstance().errorServer = server.url();
    AirbrakeVO::getInstance().projectId = "1";
    AirbrakeVO::getInstance().apiKey = "key";
    server.on("/api/games", {.status = 500});
    stage().addChild(make<PageLoader>(Parameters{{"baseURL", ""}}))->startModule();

    for (int game = 1; game <= 2; ++game) {
        waitForArt("okBtn");
        // The requests add up over both games, so the second pass expects 2. Reporting that
        // stopped after the first game would leave it at 1.
        EXPECT_THAT(requestedPaths(), testing::Contains("/api/v3/projects/1/notices").Times(game));
        clickArt("okBtn");
    }
    takeErrors();
}

TEST_F(GameFlow, ARefusedChallengeReportIsSentAgainOnEveryRetry) {
    server.on("/api/users/7/challenges/play", {.status = 500});
    start({{"challengeId", "5"}});
    playToEnd();
    for (int retry = 1; retry <= 2; ++retry) {
        waitForArt("retryBtn");
        clickArt("retryBtn");
        runFor(Seconds(2));
    }
    waitForArt("retryBtn");
    // The first report and two retries make three, and a further refusal still offers Retry.
    EXPECT_THAT(requestedPaths(), testing::Contains("/api/users/7/challenges/play").Times(3));
    takeErrors();
}

} // namespace
} // namespace zd
