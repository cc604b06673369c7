/*
 * Puts proxies through refusals, lost connections, the background and removal, and compares the
 * popups heard, the errors reported and the requests sent. CallProxy makes a call in two steps, a
 * token and then a POST, and the fixture gives both steps a good answer until a test replaces it.
 * A test usually sets the server and the probe, sends a notification, lets the transfers settle
 * and takes what was heard. Taking empties the record, so each list covers just what happened
 * since the one before.
 */
#include "ApiTest.h"
#include "common/api/proxies/APIProxy.h"
#include "common/api/proxies/QLProxy.h"
#include "common/model/ErrorVO.h"
#include "common/model/NotificationStackTraceVO.h"
#include "common/model/RunningProxiesVO.h"
#include "platform/host/Application.h"

namespace zd {
namespace {

using namespace testing;

/// A call as the product's proxies make it: a waiting popup, a token, then a POST.
class CallProxy : public APIProxy {
public:
    using APIProxy::APIProxy;
    using APIProxy::holdUntilAnswered;
    using APIProxy::keepThroughEveryFailure;
    using APIProxy::leaveOutLogoutButton;

    // The popup comes first, then the token, and the POST waits for the token to arrive. Tests
    // that call post() directly skip both early steps, which is why their lists have no WAIT.
    void call() {
        showSavingPopup("wait");
        fetchJsonWebToken([this](const std::string&) { post(); });
    }
    void post() { send(make<APIPostRequest>("", Settings::getInstance().assetServer + "/call")); }

protected:
    // Disposal takes the proxy out of its core and out of the running list, so the tests can use
    // its name again.
    void onRequestSuccess(QLRequestEvent&) override {
        hideSavingPopup();
        dispose();
    }
    // The two texts let a test tell the channels apart: the QLError text turns up among the
    // reported errors, and "sorry" in the popup.
    void onRequestError(QLRequestEvent& event) override { handleRequestError(event, QLError("call"), "sorry"); }
    void onJsonWebTokenLoadError(const TokenError& failure) override {
        handleTokenLoadError(failure, QLError("token"), "sorry");
    }
};

const std::string TOKEN_PATH = "/api/users/0/jwt";
// These texts have the form in which the recorder gives notifications back: the short name, then
// the text or flag if there is one.
const std::string WAIT = "showSavingPopup: wait";
const std::string DONE = "hideSavingPopup";
const std::string SORRY = "showErrorPopup: sorry";
const std::string SORRY_TRY_AGAIN = "showRetryErrorPopup: sorry";
const std::string LOGGED_OUT_TEXT = "You are no longer logged in. \n Please log in again.";
const std::string LOGGED_OUT = "showErrorPopup: " + LOGGED_OUT_TEXT;
const std::string LOGGED_OUT_TRY_AGAIN = "showRetryErrorPopup: " + LOGGED_OUT_TEXT;
const std::string NO_CONNECTION = "showNoConnectionPopup";
const LoopbackServer::Answer TOKEN{.body = R"({"token": "t"})"};
// Breaks off part-way, so the request ends without a usable status. A held call takes that for a
// lost connection; an ordinary one shows its error while the probe says online.
const LoopbackServer::Answer BROKEN{.body = "cut short", .fault = LoopbackServer::Answer::Fault::BreakOff};

class Proxies : public ApiTest {
protected:
    Proxies() {
        server.on(TOKEN_PATH, TOKEN);
        server.on("/call", {});
    }

    // The proxy is built with a core name that is not the owner's, so the popups heard in the
    // owner show that registration decides where they go. The returned pointer lets a test examine
    // the proxy after its disposal.
    static std::shared_ptr<CallProxy> add(Facade& owner, std::string_view name = "call") {
        const auto proxy = make<CallProxy>(name, "another core");
        owner.registerProxy(proxy);
        return proxy;
    }

    void callHeld() {
        const auto proxy = add(core);
        proxy->holdUntilAnswered();
        proxy->call();
    }

    // The order matters: the notification may start transfers, settling lets them end, and then
    // the result is taken. Without a name it serves to settle and collect.
    Texts heardAfter(std::string_view name = {}) {
        core.sendNotification(name);
        settle();
        return takeHeard();
    }

    static Texts running() { return RunningProxiesVO::getInstance().runningProxyNamesAr(); }
};

TEST_F(Proxies, EveryFailureOfAnOrdinaryCallEndsInAPopupAndDisposal) {
    // Each row gives the path that fails, its answer, the popup and the errors reported. A 401 on
    // the token is not reported, while a 401 on the call is. A redirect counts as a failure too.
    const std::tuple<std::string, LoopbackServer::Answer, std::string, Texts> cases[] = {
        {TOKEN_PATH, {.status = 401}, LOGGED_OUT, {}},
        {TOKEN_PATH, {.status = 500}, SORRY, {"token"}},
        {TOKEN_PATH, BROKEN, SORRY, {"token"}},
        {"/call", {.status = 401}, LOGGED_OUT, {"call"}},
        {"/call", {.status = 500}, SORRY, {"call"}},
        {"/call", {.status = 302}, SORRY, {"call"}},
        {"/call", BROKEN, SORRY, {"call"}}};
    for (const auto& [path, answer, popup, reports] : cases) {
        SCOPED_TRACE(path + " " + std::to_string(answer.status));
        // An earlier row may have left the token failing, which would keep a row about the call
        // from reaching it. The row's own answer goes in afterwards so that it wins.
        server.on(TOKEN_PATH, TOKEN);
        server.on(path, answer);
        // Registers the same name in every round, relying on the disposal of the round before.
        add(core)->call();
        EXPECT_THAT(heardAfter(), ElementsAre(WAIT, DONE, popup));
        EXPECT_EQ(takeErrors(), reports);
        EXPECT_FALSE(core.hasProxy("call"));
        EXPECT_THAT(running(), IsEmpty());
    }
    EXPECT_EQ(NotificationStackTraceVO::getInstance().getLatest().back(), Names::SHOW_ERROR_POPUP);
}

TEST_F(Proxies, AnOrdinaryCallTimesOutAndWhenOfflineByThenIsNotReported) {
    server.on("/call", {.fault = LoopbackServer::Answer::Fault::Stall});
    add(core)->post();
    // The call went out while online. What counts is the probe when the 30 seconds are over, so
    // the popup is about the connection and not "sorry".
    online = false;
    pass(Seconds(30));
    EXPECT_THAT(takeHeard(), ElementsAre(DONE, NO_CONNECTION));
    // The call was given up, so a retry finds nothing to restart.
    EXPECT_THAT(heardAfter(Names::RETRY_REQUEST), IsEmpty());
}

TEST_F(Proxies, RetryRestartsEveryProxyThatPausedForWantOfAConnection) {
    online = false;
    add(core, "first")->post();
    const auto second = add(core, "second");
    // Shows up as the flag "false" in the second proxy's popup.
    second->leaveOutLogoutButton();
    second->post();
    EXPECT_THAT(heardAfter(), ElementsAre(NO_CONNECTION, NO_CONNECTION + ": false"));
    // The name is that of the latest proxy to fail, yet the retry below restarts both: while still
    // offline, each of the two shows its popup again.
    EXPECT_EQ(ErrorVO::getInstance().curProxyName, "second");
    EXPECT_THAT(heardAfter(Names::RETRY_REQUEST), SizeIs(2));
    // The probe is asked before anything is sent, so an offline retry does not reach the server.
    EXPECT_THAT(server.requests(), IsEmpty());

    online = true;
    EXPECT_THAT(heardAfter(Names::RETRY_REQUEST), ElementsAre(DONE, DONE));
    EXPECT_EQ(ErrorVO::getInstance().curProxyName, "");
}

TEST_F(Proxies, RetryRestartsATransferThatTheBackgroundStopped) {
    add(core)->post();
    // The notification goes out before the transfer has had a chance to settle, so it stops the
    // call midway, and without a popup.
    EXPECT_THAT(heardAfter(Names::DEACTIVATE_APP), IsEmpty());
    online = false;
    EXPECT_THAT(heardAfter(Names::REACTIVATE_APP), ElementsAre(NO_CONNECTION));
    online = true;
    EXPECT_THAT(heardAfter(Names::RETRY_REQUEST), ElementsAre(DONE));
}

TEST_F(Proxies, AHeldCallOutlastsEveryLossAndIsResentUnchanged) {
    online = false;
    callHeld();
    EXPECT_THAT(heardAfter(), ElementsAre(WAIT, NO_CONNECTION));
    EXPECT_THAT(server.requests(), IsEmpty());

    online = true;
    server.on(TOKEN_PATH, BROKEN);
    // The retry gets as far as the token, which breaks off: the first of the two token requests
    // counted at the end.
    EXPECT_THAT(heardAfter(Names::RETRY_REQUEST), ElementsAre(WAIT, NO_CONNECTION));
    server.on(TOKEN_PATH, TOKEN);
    server.on("/call", BROKEN);
    core.sendNotification(Names::DEACTIVATE_APP);
    // Coming back from the background restarts the call by itself. The token now arrives, and the
    // POST is the part that breaks off.
    EXPECT_THAT(heardAfter(Names::REACTIVATE_APP), ElementsAre(WAIT, NO_CONNECTION));
    // Moves the calendar on, so that a time stamp made afresh for the later attempts would differ
    // from NOW.
    pass(Seconds(600));
    core.sendNotification(Names::DEACTIVATE_APP);
    EXPECT_THAT(heardAfter(Names::REACTIVATE_APP), ElementsAre(WAIT, NO_CONNECTION));

    server.on("/call", {});
    EXPECT_THAT(heardAfter(Names::RETRY_REQUEST), ElementsAre(WAIT, DONE));
    Texts sent;
    for (const auto& request : server.requests()) sent.push_back(request.path + " " + request.body);
    const std::string call = "/call timestamp=" + NOW;
    // The token is asked for twice, since its first transfer broke off, and is then kept. The
    // three POSTs are two broken ones and the one that got through, all with the first time stamp.
    EXPECT_THAT(sent, ElementsAre(TOKEN_PATH + " ", TOKEN_PATH + " ", call, call, call));
    EXPECT_THAT(running(), IsEmpty());
}

TEST_F(Proxies, AHeldCallThatIsRefusedShowsItsOwnErrorWhateverTheProbeSays) {
    server.on("/call", {.status = 500});
    const auto proxy = add(core);
    proxy->holdUntilAnswered();
    proxy->post();
    // Set after the request but before its answer is handled. A status from the server proves that
    // it was reached, so even a held call ends with its error and does not wait for a connection.
    online = false;
    EXPECT_THAT(heardAfter(), ElementsAre(DONE, SORRY));
    EXPECT_THAT(takeErrors(), ElementsAre("call"));
    EXPECT_THAT(running(), IsEmpty());
}

TEST_F(Proxies, AnAnswerTooLongForItsCallIsTheCallsFailureAndNotALostConnection) {
    // One byte over the limit is enough to be refused. If that passed for a lost connection, the
    // held call would stay and wait for a retry that meets the same answer.
    server.on("/call", {.body = std::string(APIRequest::MAX_ANSWER_BYTES + 1, '[')});
    const auto proxy = add(core);
    proxy->holdUntilAnswered();
    proxy->post();
    EXPECT_THAT(heardAfter(), ElementsAre(DONE, SORRY));
    EXPECT_THAT(takeErrors(), ElementsAre("call"));
    EXPECT_THAT(running(), IsEmpty());
}

TEST_F(Proxies, OnAWebPageAHeldCallWaitsForRetryAsAnywhere) {
    // The status says online throughout, so the held call has to recognise the loss from the
    // broken answer alone.
    NetworkStatusVO::getInstance().assumeOnline();
    server.on("/call", BROKEN);
    callHeld();
    EXPECT_THAT(heardAfter(), ElementsAre(WAIT, NO_CONNECTION));
    server.on("/call", {});
    EXPECT_THAT(heardAfter(Names::RETRY_REQUEST), ElementsAre(WAIT, DONE));
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(Proxies, ACallKeptThroughEveryFailureOffersRetryUntilItGetsThroughAndSendsTheSameBody) {
    const auto proxy = add(core);
    // Unlike a held call, this one also survives answers with an error status: the popup offers a
    // retry and the proxy stays registered.
    proxy->keepThroughEveryFailure();
    server.on(TOKEN_PATH, {.status = 503});
    proxy->call();
    EXPECT_THAT(heardAfter(), ElementsAre(WAIT, DONE, SORRY_TRY_AGAIN));
    EXPECT_THAT(takeErrors(), ElementsAre("token"));

    server.on(TOKEN_PATH, TOKEN);
    // One proxy goes through these rows in turn, each started by a retry. An error status hides
    // the waiting popup and offers another try; a broken answer goes straight to the connection
    // popup.
    const std::pair<LoopbackServer::Answer, Texts> failures[] = {
        {{.status = 500}, {WAIT, DONE, SORRY_TRY_AGAIN}},
        {{.status = 503}, {WAIT, DONE, SORRY_TRY_AGAIN}},
        {{.status = 404}, {WAIT, DONE, SORRY_TRY_AGAIN}},
        {BROKEN, {WAIT, NO_CONNECTION}},
    };
    for (const auto& [answer, heard] : failures) {
        SCOPED_TRACE(answer.status);
        server.on("/call", answer);
        EXPECT_THAT(heardAfter(Names::RETRY_REQUEST), ElementsAreArray(heard));
        EXPECT_TRUE(core.hasProxy("call"));
    }
    // Four failures but three reports: the broken connection is not reported.
    EXPECT_THAT(takeErrors(), ElementsAre("call", "call", "call"));
    server.on("/call", {});
    EXPECT_THAT(heardAfter(Names::RETRY_REQUEST), ElementsAre(WAIT, DONE));
    EXPECT_THAT(running(), IsEmpty());

    Texts sent;
    for (const auto& request : server.requests())
        if (request.path == "/call") sent.push_back(request.body);
    // Four failed attempts and the last one, with the same body each time.
    EXPECT_THAT(sent, ElementsAre("timestamp=" + NOW, "timestamp=" + NOW, "timestamp=" + NOW, "timestamp=" + NOW,
                                  "timestamp=" + NOW));
}

TEST_F(Proxies, AKeptCallHoldsLeavingFromItsFirstStepUntilOkOnItsRetryPopupGivesItUp) {
    const Application& app = Application::getInstance();
    // The call is refused first at the token and then at the POST, since it must hold leaving
    // during either step.
    for (const std::string& path : {TOKEN_PATH, std::string("/call")}) {
        SCOPED_TRACE(path);
        // The first round leaves a 401 on the token path, which would stop the second before its
        // POST.
        server.on(TOKEN_PATH, TOKEN);
        server.on(path, {.status = 401});
        const auto proxy = add(core);
        proxy->keepThroughEveryFailure();
        EXPECT_FALSE(app.leavingLosesWork());
        proxy->call();
        // Checked before anything settles: the hold begins with call() itself, not with the first
        // answer.
        EXPECT_TRUE(app.leavingLosesWork());
        EXPECT_THAT(heardAfter(), ElementsAre(WAIT, DONE, LOGGED_OUT_TRY_AGAIN));

        // Only the OK of its own popup gives it up.
        core.sendNotification(Names::POPUP_OK_CLICK, "sorry");
        EXPECT_TRUE(core.hasProxy("call") && app.leavingLosesWork());
        // The OK carries the text of its popup, and that text is what ties it to this call.
        core.sendNotification(Names::POPUP_OK_CLICK, LOGGED_OUT_TEXT);
        EXPECT_FALSE(core.hasProxy("call") || app.leavingLosesWork());
        // Empties the reported errors, which are not the subject here, before the next round.
        takeErrors();
    }
}

TEST_F(Proxies, ADisposedProxyIgnoresALateTokenAndReportsFurtherUse) {
    const auto kept = add(core, "kept");
    kept->call();
    add(core, "gone")->call();
    // Both token requests are under way when the proxies are cleared. Had a late token still run
    // its callback, a POST would show up among the requests below.
    EXPECT_THAT(heardAfter(Names::CLEAR_ALL_PROXIES), ElementsAre(WAIT, WAIT));
    EXPECT_THAT(server.requests(), Each(Field(&LoopbackServer::Request::path, TOKEN_PATH)));

    // The test's own pointer keeps this proxy alive after disposal, but its loader is gone, so
    // both calls are reported and send nothing.
    kept->start();
    kept->retry();
    EXPECT_THAT(takeErrors(), ElementsAre("Called start() on a Proxy but _loader is null",
                                          "Called retry() on a Proxy but _loader is null"));
}

TEST_F(Proxies, RemovingACoreEndsItsProxiesButNotTheirNamesakesElsewhere) {
    Facade& module = Facade::obtain<Facade>("module");
    // Both cores have a proxy named "call". Removing the module must end its own and leave the
    // other in the running list.
    const auto ours = add(core);
    const auto theirs = add(module);
    add(module, "other");
    Facade::removeCore("module");
    EXPECT_TRUE(theirs->isDisposed());
    EXPECT_THAT(running(), ElementsAre("call"));
    core.sendNotification(Names::DEACTIVATE_APP);
    // The survivor still answers to the background notification, so it is more than a name left in
    // the list.
    EXPECT_TRUE(ours->isPaused());
}

TEST_F(Proxies, AProxyThatCannotPauseIsReported) {
    core.registerProxy(make<QLProxy2>("plain"));
    // Set by hand, since a proxy of this kind does not put its own name here when it fails. The
    // retry then picks it.
    ErrorVO::getInstance().curProxyName = "plain";
    core.sendNotification(Names::RETRY_REQUEST);
    core.sendNotification(Names::DEACTIVATE_APP);
    EXPECT_THAT(takeErrors(),
                ElementsAre("Tried to retry a Proxy that doesn't extend QLProxy or NetProxy",
                            "Tried to deactivate/activate a Proxy that doesn't extend QLProxy or NetProxy"));
}

TEST_F(Proxies, AFailureThatASubclassDoesNotHandleIsReported) {
    // Overrides neither error handler, so both failures end in the base class, which reports them.
    struct Careless : APIProxy {
        Careless() : APIProxy("careless") {}
        using APIProxy::fetchJsonWebToken;
        using APIProxy::send;
    };
    const auto proxy = make<Careless>();
    server.on(TOKEN_PATH, {.status = 500});
    proxy->fetchJsonWebToken([](const std::string&) { ADD_FAILURE(); });
    proxy->send(make<APIRequest>("", server.url() + "/absent"));
    settle();
    // The two transfers are independent and may end in either order.
    EXPECT_THAT(takeErrors(), UnorderedElementsAre("onJsonWebTokenLoadError was not implemented by child class",
                                                   "onRequestError was not implemented by child class"));
}

TEST_F(Proxies, ABulkProxyWaitsForAConnectionAndThenReloadsTheFileThatFailed) {
    struct FileProxy : QLProxy {
        FileProxy(const std::string& url, std::shared_ptr<BulkLoader> loader) : QLProxy("files", "core") {
            _request = {.url = url};
            _bloader = std::move(loader);
            _bloader->add(url, std::string(BLOADER_ITEM_ID));
            _bloader->start();
        }
    };
    const auto loader = make<BulkLoader>();
    // The constructor has already started the load, and the server has no answer set for this
    // path, so the first attempt fails.
    core.registerProxy(make<FileProxy>(server.url() + "/file", loader));
    settle();
    // Ends in the background on purpose, so that the next return happens offline.
    for (const auto name : {Names::DEACTIVATE_APP, Names::REACTIVATE_APP, Names::DEACTIVATE_APP})
        EXPECT_THAT(heardAfter(name), IsEmpty());
    online = false;
    EXPECT_THAT(heardAfter(Names::REACTIVATE_APP), ElementsAre(NO_CONNECTION));
    EXPECT_THAT(heardAfter(Names::RETRY_REQUEST), ElementsAre(NO_CONNECTION));

    online = true;
    server.on("/file", {.body = "text"});
    // Nothing is heard because success shows no popup here; the loader's count proves that the
    // file was loaded again.
    EXPECT_THAT(heardAfter(Names::RETRY_REQUEST), IsEmpty());
    EXPECT_EQ(loader->itemsLoaded(), 1u);
    core.sendNotification(Names::CLEAR_ALL_PROXIES);
    // Clearing the proxies also empties the loader, although the test still holds a pointer to it.
    EXPECT_EQ(loader->itemsTotal(), 0u);
    EXPECT_THAT(running(), IsEmpty());
}

} // namespace
} // namespace zd
