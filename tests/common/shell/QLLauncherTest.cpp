/*
 * Drives the launcher's root through its life on the platform: waiting for the connection probe,
 * pausing in the background, turning, being opened by an address and opening other apps. The tests
 * act on the application, the stage or a loopback server, let frames or time pass, and then read
 * popups, hooks, recorded notifications and the console. Settings are put in place before the
 * launcher starts. The last two tests use bare classes and check what is reported when a product
 * fills in nothing.
 */
#include "common/model/ExternalAppURIObject.h"
#include "common/model/Settings.h"
#include "common/tools/CustomEvent.h"
#include "common/tools/PopupConsts.h"
#include "common/tools/QLJson.h"
#include "platform/host/Application.h"
#include "support/LoopbackServer.h"
#include "support/ShellTest.h"

namespace zd {
namespace {

using namespace testing;

class Launcher : public ShellTest {
protected:
    Application& app = Application::getInstance();
};

TEST_F(Launcher, WaitsForTheProbeAndThenFollowsIt) {
    LoopbackServer server;
    server.on("/probe", {.body = "ok"});
    Settings::getInstance().urlMonitorTestAddress = server.url() + "/probe";
    startLauncher();
    const auto heard = record(launcherCore(), {QLFacade::SET_TO_ONLINE_MODE, QLFacade::SET_TO_OFFLINE_MODE});
    EXPECT_THAT(popups(), ElementsAre("Checking Internet connection..."));

    runFrames(1);
    // The probe has answered by now. A second setup must not bring the waiting popup back or
    // report readiness again, so one "ready online" is all that the hooks hold at the end.
    launcher->setupURLMonitor();
    EXPECT_THAT(popups(), IsEmpty());

    server.stop();
    // Within this time the monitor has to probe again and notice that the server is gone.
    runFor(Seconds(11));
    EXPECT_FALSE(FlashVarsVO::getInstance().isOnline);
    EXPECT_THAT(heard->take(), ElementsAre("QLFacade.setToOnlineMode", "QLFacade.setToOfflineMode"));
    EXPECT_THAT(launcher->hooks, ElementsAre("ready online"));
}

TEST_F(Launcher, StopsWaitingWhenTheProbeGivesUp) {
    const LoopbackServer server;
    // No route is set for this address, so the probe fails although the server runs, and the
    // launcher must stop waiting and go on offline.
    Settings::getInstance().urlMonitorTestAddress = server.url() + "/missing";
    startLauncher();
    runFrames(10);
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_THAT(launcher->hooks, ElementsAre("timeout offline"));
}

TEST_F(Launcher, StaysPausedAfterTheBackgroundUntilThePlayerResumes) {
    startOfflineLauncher();
    const auto heard = record(launcherCore(), {QLFacade::DEACTIVATE_APP, QLFacade::REACTIVATE_APP});
    // Activating an app that was never in the background must not pause it.
    app.activate();
    EXPECT_THAT(popups(), IsEmpty());

    // Two trips without a click on OK count as one pause: one popup and one deactivateApp.
    for (int i = 0; i < 2; ++i) {
        app.deactivate();
        app.activate();
    }
    EXPECT_THAT(popups(), ElementsAre("Paused. \nClick OK to resume."));
    EXPECT_THAT(heard->take(), ElementsAre("QLFacade.deactivateApp"));

    clickButton("okBtn");
    EXPECT_THAT(popups(), IsEmpty());
    app.deactivate();
    // Only the click sends reactivateApp, and after it the next trip to the background is
    // announced again.
    EXPECT_THAT(heard->take(), ElementsAre("QLFacade.reactivateApp", "QLFacade.deactivateApp"));
}

TEST_F(Launcher, TurnsOnlyBetweenItsLandscapePositions) {
    using enum Orientation;
    stage().turnTo(RotatedLeft);
    startOfflineLauncher();
    // Each pair holds the orientation asked for and the one expected. Starting from RotatedLeft,
    // Default is refused and changes nothing, RotatedRight is taken, and UpsideDown is refused, so
    // RotatedRight stays.
    const std::pair<Orientation, Orientation> turns[] = {
        {Default, RotatedLeft}, {RotatedRight, RotatedRight}, {UpsideDown, RotatedRight}};
    for (const auto& [wanted, reached] : turns) {
        stage().turnTo(wanted);
        EXPECT_EQ(stage().orientation(), reached);
    }
}

TEST_F(Launcher, TakesOnlyAJsonObjectFromALaunchAddressAndNeverLogsIt) {
    struct Root : TestLauncher {
        // Each accepted address leaves its JSON in hooks, so a refused one shows by its absence.
        void handleOnInvoke(const Json& parameters) override { hooks.push_back(QLJson::stringify(parameters)); }
    };
    startOfflineLauncher<Root>();

    app.invoke({});
    // Only the last address carries a JSON object. Decoded it reads {"pin":"sesame//?"}, with the
    // separator once more inside the value, so the address must be cut at the first one. The
    // array, the null and the broken text are refused.
    for (const char* address : {"", R"(xx{"pin":"sesame"})", "app://?", "app://?[1]", "app://?null", "app://?{sesame",
                                "app://?%7B%22pin%22:%22sesame//?%22%7D"})
        app.invoke({address});

    EXPECT_THAT(launcher->hooks, ElementsAre(R"({"pin":"sesame//?"})"));
    // The word occurs in refused addresses and in the accepted one, so neither kind may reach the
    // console.
    EXPECT_THAT(console, Not(HasSubstr("sesame")));
}

TEST_F(Launcher, OpensAnotherAppsStorePageOnlyIfThatAppDidNotComeUp) {
    Lines opened;
    app.setAddressOpener([&](const std::string& address) { opened.push_back(address); });
    Settings::getInstance().appSchemes = {"other"};
    startOfflineLauncher();
    const ExternalAppURIObject other("other://", "https://store.invalid/other");

    launcherCore().sendNotification(QLFacade::LAUNCH_EXTERNAL_APP, other);
    // Going to the background is the sign that the other app came up, so no store page may follow.
    app.deactivate();
    runFor(Seconds(5));
    // The exchange empties the list, so the second half starts from nothing.
    EXPECT_THAT(std::exchange(opened, {}), ElementsAre(other.installedAppURL()));

    // No deactivate() follows this time, so within five seconds the store page has to be opened
    // after the app's own address.
    launcherCore().sendNotification(QLFacade::LAUNCH_EXTERNAL_APP, other);
    runFor(Seconds(5));
    EXPECT_THAT(opened, ElementsAre(other.installedAppURL(), "https://store.invalid/other"));
}

TEST_F(Launcher, RunsWithNoHookFilledAndSaysWhichAreMissing) {
    FlashVarsVO::getInstance().internetConnectionAllowed = false;
    // This is QLLauncher itself and not the TestLauncher, so no hook is overridden.
    const auto root = stage().addChild(make<QLLauncher>("Bare"));
    Facade& core = Facade::obtain<Facade>("bare");
    core.registerMediator(make<QLLauncherMediator>("root", *root));
    for (const auto event :
         {QLLauncher::URL_MONITOR_INITIAL_SETUP_COMPLETE, QLLauncher::URL_MONITOR_TIMEOUT, QLLauncher::MODULE_LOADED,
          QLLobby::REGISTER_CUR_VIEW_MEDIATOR, QLLobby::POPUP_LOGOUT_CLICK})
        root->dispatchEvent(CustomEvent(event, "Bare"));
    core.sendNotification(QLFacade::POPUP_OK_CLICK, PopupConsts::UNAUTHORIZED_REQUEST_ERROR);
    app.invoke({"app://?{}"});

    // Three of the gaps come out as errors, in this order; the hooks listed below are looked for
    // by name in the console. None of them may stop the run.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Function needs"), HasSubstr("Function needs"),
                                          HasSubstr("resetDataAndReturnToLoginMenu")));
    for (const char* hook : {"setupFacade()", "setupTrackingCodes()", "loadFirstView()", "onModuleAdded()",
                             "onRegisterCurViewMediator()", "onPopupLogoutClick()", "handleOnInvoke()"})
        EXPECT_THAT(console, HasSubstr(hook));
}

TEST_F(Launcher, KeepsItsFirstNameAndReportsWhatAProductLeftOut) {
    const auto root = make<QLLobby>("");
    // The name is asked for while it is still empty, and only then set twice; the first one given
    // stays.
    root->lobbyName();
    root->setLobbyName("First");
    root->setLobbyName("Second");
    EXPECT_EQ(root->lobbyName(), "First");

    auto& core = Facade::obtain<QLFacade>("bare");
    core.startup(*root);
    core.retrieveFacadeKey();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("_lobbyName"), HasSubstr("startup()"), HasSubstr("FacadeKey()")));
}

} // namespace
} // namespace zd
