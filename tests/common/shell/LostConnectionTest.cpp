/*
 * Checks what becomes of a module's save while its server is down and a second server still
 * answers the connection probe. The fixture's constructor starts launcher and module, sends the
 * save and runs a frame, so each test begins with the request already failed. The tests then click
 * retry, go through the background and back, or log out, and look at the server's requests, the
 * module's proxies and the popups.
 */
#include "common/api/proxies/APIProxy.h"
#include "common/api/requests/APIRequest.h"
#include "common/model/Settings.h"
#include "platform/host/Application.h"
#include "support/LoopbackServer.h"
#include "support/ShellTest.h"

namespace zd {
namespace {

using namespace testing;

class SaveProxy : public APIProxy {
public:
    static constexpr std::string_view NAME = "SaveProxy";

    SaveProxy() : APIProxy(NAME) { holdUntilAnswered(); }

    void save(const std::string& url) { send(make<APIPostRequest>("save", url)); }

private:
    // The proxy disposes itself on success, so after a retry a missing proxy shows that the save
    // was answered.
    void onRequestSuccess(QLRequestEvent&) override { dispose(); }
};

/// A module's save has got no answer, while the probe still finds the app online.
class LostConnection : public ShellTest {
protected:
    LostConnection() {
        _probed.on("/probe", {.body = "ok"});
        Settings::getInstance().urlMonitorTestAddress = _probed.url() + "/probe";
        server.on("/save", {.body = "{}"});
        // The route is set but the server is down when the save goes out; a later start() lets the
        // same address answer.
        server.stop();
        startLauncher();
        runFrames(1);
        startModule();

        const auto proxy = make<SaveProxy>();
        moduleCore().registerProxy(proxy);
        proxy->save(server.url() + "/save");
        runFrames(1);
    }

    // True only if exactly one popup is open and its text begins this way.
    static bool asksForRetry() { return Matches(ElementsAre(StartsWith("No Internet connection")))(popups()); }

    void expectSavedOnce() {
        runFrames(1);
        // One request in all: the failed attempts left none here, and the retry was not sent
        // twice.
        EXPECT_THAT(server.requests(), SizeIs(1));
        EXPECT_FALSE(moduleCore().hasProxy(SaveProxy::NAME));
        EXPECT_THAT(popups(), IsEmpty());
    }

    LoopbackServer server;

private:
    LoopbackServer _probed;
};

TEST_F(LostConnection, RetryReachesTheModuleUntilTheSaveGetsThrough) {
    ASSERT_TRUE(asksForRetry());
    clickButton("retryBtn");
    runFrames(1);
    // The server is still down, so the first retry has to end in the same question again.
    ASSERT_TRUE(asksForRetry());

    server.start();
    clickButton("retryBtn");
    expectSavedOnce();
}

TEST_F(LostConnection, ASaveDoesNotWaitUnseenAfterTheBackground) {
    const auto leaveAndResume = [this] {
        Application::getInstance().deactivate();
        Application::getInstance().activate();
        // This answers the pause popup that coming back from the background puts up.
        clickButton("okBtn");
        runFrames(1);
    };
    leaveAndResume();
    ASSERT_TRUE(asksForRetry());

    server.start();
    leaveAndResume();
    expectSavedOnce();
}

TEST_F(LostConnection, LogoutCanEndTheCallsOfBothCores) {
    // Gives the launcher's core a call of its own, so that logging out has one to end on either
    // side.
    launcherCore().registerProxy(make<NetProxy>("poll"));
    clickButton("logoutBtn");
    EXPECT_FALSE(launcherCore().hasProxy("poll"));
    EXPECT_FALSE(moduleCore().hasProxy(SaveProxy::NAME));
    EXPECT_THAT(popups(), IsEmpty());
}

} // namespace
} // namespace zd
