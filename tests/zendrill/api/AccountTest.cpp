/*
 * Runs tokens, the version check, sign-in, user info, sign-out and the status poll against a
 * scripted loopback server. A test scripts an answer, starts a proxy and calls `heard()` or
 * `settle()`, which carries the call to its end before the stored user, the remembered logins or
 * the errors are looked at. Both fixtures start with Mia signed in as user 5; `Account` adds the
 * store of remembered logins, and `StatusPoll` moves the clock and counts requests.
 */
#include "Proxies.h"
#include "common/model/LocalLoginStoreVO.h"
#include "common/model/UserVO.h"
#include "common/tools/QLJson.h"
#include "zendrill/api/account/AccountRequests.h"

namespace zd {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class Account : public ScriptedApiTest {
protected:
    /// As the login popup does before a sign-in.
    void rememberMia() {
        // The login is saved before it is marked; the mark then singles it out as the one a
        // refused sign-in removes and a successful one keeps.
        logins.addUser("mia", PASSWORD);
        logins.save();
        logins.setTempUser("mia");
    }

    bool miaIsRemembered() {
        logins.load();
        return logins.doesUserExist("mia");
    }

    LocalLoginStoreVO& logins = LocalLoginStoreVO::getInstance();
    ZDUserVO& user = ZDUserVO::getInstance();
};

// A token costs two requests, the grant and the check after it. 118 minutes are 118 × 60,000 =
// 7,080,000 ms: one millisecond earlier the cache still serves and the count stays at 2, while at
// exactly that time both requests go out again and make 4.
TEST_F(Account, TheTokenIsGrantedThenCheckedAndKeptFor118Minutes) {
    cacheToken();
    const auto sent = server.requests();
    ASSERT_THAT(sent, SizeIs(2));
    const auto wire = [](const auto& r) { return Texts{r.method, r.path, r.query, r.contentType, r.body}; };
    EXPECT_THAT(wire(sent[0]), ElementsAre("POST", "/oauth/token", "timestamp=1800000000000", "application/json",
                                           R"({"grant_type":"password","username":"mia","password":"pa\"ss w0rd"})"));
    EXPECT_THAT(wire(sent[1]),
                ElementsAre("GET", "/tokens/setup", "auth_token=t0k%2Fen%2B%26%3D&timestamp=1800000000000", "", ""));

    Clock::getInstance().advanceTo(7079999ms);
    cacheToken();
    EXPECT_THAT(server.requests(), SizeIs(2));
    Clock::getInstance().advanceTo(7080000ms);
    cacheToken();
    EXPECT_THAT(server.requests(), SizeIs(4));
}

// The saving popup appears at once, but the token arrives during `heard()`, after the dispose. It
// must then neither send the scores request nor raise another notification.
TEST_F(Account, ADisposedProxyIgnoresItsToken) {
    const auto late = proxy<ZDTopScoresProxy>();
    late->load();
    late->dispose();
    EXPECT_THAT(heard(), ElementsAre(StartsWith("showSavingPopup")));
    EXPECT_THAT(requestsTo("/api/users/5/top_scores"), IsEmpty());
}

// MacOS and Windows are sent as Android. An unknown system gives a null type and one error report;
// as the list of errors holds a single entry, the three known names reported nothing.
TEST_F(Account, TheVersionRequestNamesTheKindOfApp) {
    const std::pair<const char*, Json> cases[] = {
        {"iOS", "iOS"}, {"MacOS", "Android"}, {"Windows", "Android"}, {"Plan 9", nullptr}};
    for (const auto& [os, osType] : cases)
        EXPECT_EQ(QLJson::parse(*make<ZDMinAppVersionRequest>(os, "2.1")->requestBody()),
                  (Json{{"osType", osType}, {"version", "2.1"}}));
    EXPECT_THAT(takeErrors(), ElementsAre("Switch not found"));
}

TEST_F(Account, TheVersionsVerdictDecidesThePopup) {
    const std::pair<std::string, std::string> cases[] = {
        {"REQUEST_UPGRADE", "showAlertPopup: A new version of this app is now available!"},
        {"FORCE_UPGRADE", "showNonCloseablePopup: An important update to this app has been released."},
        {"MAYBE", "hideSigningInPopup"}};
    for (const auto& [code, last] : cases) {
        server.on("/api/app_version/validate", {200, R"({"code":")" + code + R"("})"});
        proxy<ZDMinAppVersionProxy>()->loadMinVersionNum();
        EXPECT_THAT(heard().back(), StartsWith(last));
    }
    EXPECT_THAT(takeErrors(), ElementsAre("Switch not found"));
}

// A 401 or 503 at the token removes the marked login, whereas a redirect or a broken connection
// leaves it. In the last case the probe says offline, so even a 401 ends in the connection popup
// and Mia stays. Wrong details are not reported as an error, but the other failures met online
// are.
TEST_F(Account, OnlyARefusedSignInForgetsTheUser) {
    const struct {
        LoopbackServer::Answer answer;
        bool staysOnline;
        const char* popup;
        bool remembered;
        size_t reports;
    } cases[] = {
        {{401}, true, "showAlertPopup: Incorrect username or password.", false, 0},
        {{503}, true, "showErrorPopup: Login failed!", false, 1},
        {{302}, true, "showErrorPopup: Login failed!", true, 1},
        {{.body = "{}", .fault = LoopbackServer::Answer::Fault::BreakOff},
         true,
         "showErrorPopup: Login failed!",
         true,
         1},
        {{401}, false, "showNoConnectionPopup: false", true, 0},
    };
    user.reset();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.answer.status);
        rememberMia();
        server.on("/oauth/token", each.answer);
        proxy<ZDLoginProxy>()->login("mia", PASSWORD);
        // Set after `login` has started and before `heard()` lets it finish, so the call begins
        // online and the new value counts when the answer is judged.
        online = each.staysOnline;

        EXPECT_THAT(heard().back(), StartsWith(each.popup));
        EXPECT_EQ(miaIsRemembered(), each.remembered);
        EXPECT_THAT(takeErrors(), SizeIs(each.reports));
        EXPECT_EQ(user.password, "");
        EXPECT_FALSE(core().hasProxy(ZDLoginProxy::NAME));
    }
    EXPECT_THAT(console, HasSubstr("Invalid Details"));
    EXPECT_THAT(console, HasSubstr("Login Proxy Request Error"));
}

TEST_F(Account, ASignInNeverUsesThePreviousPlayersToken) {
    cacheToken();
    server.on("/oauth/token", {200, R"({"access_token":"leos"})"});
    server.on("/tokens/setup", {200, R"({"id":6,"currentCompetition":4,"currentRoundNumber":2})"});
    proxy<ZDLoginProxy>()->login("leo", "secret");
    settle();
    rememberMia();
    proxy<ZDUserInfoProxy>()->requestUserInfo();

    EXPECT_EQ(heard().back(), "LoadMainMenu");
    EXPECT_THAT(server.requests().back().query, HasSubstr("auth_token=leos"));
    EXPECT_EQ(std::tie(user.userName, user.password, user.zdUserId, user.competitionId, user.currentRoundNum),
              std::make_tuple("leo", "secret", 6, 4, 2));
    EXPECT_EQ(UserVO::getInstance().id(), 6);
    // The user info that arrived should have cleared the mark, so this deletes nobody; a mark left
    // behind would take Mia's login with it.
    logins.deleteTempUser();
    EXPECT_TRUE(logins.doesUserExist("mia")) << "The mark should have been cleared";
}

// The text "6" is read as the number 6, and a list of errors keeps a player out only when it has
// entries.
TEST_F(Account, NumbersWrittenAsTextsAndAnEmptyListOfErrorsKeepNobodyOut) {
    server.on("/tokens/setup", {200, R"({"id":"6","currentCompetition":"4","currentRoundNumber":"2","errors":[]})"});
    proxy<ZDUserInfoProxy>()->requestUserInfo();
    EXPECT_EQ(heard().back(), "LoadMainMenu");
    EXPECT_EQ(std::tie(user.zdUserId, user.competitionId, user.currentRoundNum), std::make_tuple(6, 4, 2));
}

// The first entry of `errors` picks the popup, and "Other" after it changes nothing. The refusal
// also forgets the marked login and leaves the stored user at 5, although the answer says 9.
TEST_F(Account, APlayerWhoCannotTakePartIsToldWhy) {
    const std::pair<std::string, std::string> cases[] = {
        {"Competition not running", "showAlertPopup: There aren't any Zendrill competitions currently running."},
        {"Missing mandatory fields in user record returned from Quorlane.",
         "showAlertPopup: To enter the competition, please select your\nYear Level"},
        {"Odd " + TOKEN, "showErrorPopup: Could not load your user info."}};
    for (const auto& [reason, popup] : cases) {
        rememberMia();
        server.on("/tokens/setup", {200, R"({"id":9,"currentCompetition":1,"errors":[")" + reason + R"(","Other"]})"});
        proxy<ZDUserInfoProxy>()->requestUserInfo();
        EXPECT_THAT(heard(), ElementsAre(StartsWith("showSavingPopup"), "hideSavingPopup", StartsWith(popup)));
        EXPECT_FALSE(miaIsRemembered());
        EXPECT_EQ(user.zdUserId, 5);
    }
    EXPECT_THAT(console, HasSubstr("Null Year Level Popup"));
    // Only the unknown reason is reported, and the token quoted in it is masked: "Odd t0k/en+&="
    // becomes "Odd ***".
    ASSERT_THAT(errors, SizeIs(1));
    EXPECT_EQ(errors[0].extraParams.json().at("sw"), "Odd ***");
    EXPECT_THAT(takeErrors(), ElementsAre("Switch not foundUnexpected ZD Error message"));
}

TEST_F(Account, ASignOutForgetsTheSessionButNotTheRememberedLogin) {
    rememberMia();
    user.numFriendRequests = 2;
    ZendrillVO::getInstance().createChallenge(6);
    server.on("/tokens/reset", {200});
    proxy<ZDLogoutProxy>()->logout();
    settle();

    // Texts are emptied and counts go to zero, but the competition falls back to 1.
    EXPECT_EQ(std::tie(user.userName, user.password, user.zdUserId, user.competitionId, user.numFriendRequests),
              std::make_tuple("", "", 0, 1, 0));
    EXPECT_FALSE(ZendrillVO::getInstance().challengeMode());
    EXPECT_TRUE(miaIsRemembered());
    // The clock has not moved, so a token still in the cache would spare this request. A second
    // one, after the sign-out's own, shows that the cache was emptied.
    cacheToken();
    EXPECT_THAT(requestsTo("/oauth/token"), SizeIs(2));
}

class StatusPoll : public ScriptedApiTest {
protected:
    StatusPoll() { answer(0, 0); }

    void answer(int friends, int challenges) {
        server.on(PATH, {200, QLJson::stringify({{"friendRequests", friends}, {"requestedChallenges", challenges}})});
    }

    // Counts from the start of the test and not from the last call, so the expected numbers add
    // up.
    size_t pollsAfter(Seconds time) {
        runFor(time);
        return requestsTo(PATH).size();
    }

    const std::string PATH = "/api/users/5/user_status";
};

// Creating the proxy polls once and starting it polls again, hence 2. The next poll falls at 19 +
// 1 = 20 seconds. A later start finds the proxy already there and adds just one.
TEST_F(StatusPoll, PollsTwiceAtItsFirstStartThenEveryTwentySecondsUntilStopped) {
    proxy<ZDUserStatusProxy>()->startStatusPoll();
    EXPECT_EQ(pollsAfter(19s), 2u);
    EXPECT_EQ(pollsAfter(1s), 3u);
    proxy<ZDUserStatusProxy>()->stopStatusPoll();
    EXPECT_EQ(pollsAfter(60s), 3u);
    proxy<ZDUserStatusProxy>()->startStatusPoll();
    EXPECT_EQ(pollsAfter(0s), 4u);
}

// An answer is compared with the one before it, not with the highest so far. Friends go 0, 3, 3,
// 1, 2 and are told as 3, 0, 0, 1, since a fall is told as 0.
TEST_F(StatusPoll, TellsOnlyOfRises) {
    const auto poll = proxy<ZDUserStatusProxy>();
    settle();
    const std::pair<UserStatusUpdate, UserStatusUpdate> steps[] = {
        {{3, 1}, {3, 1}}, {{3, 1}, {0, 0}}, {{1, 2}, {0, 1}}, {{2, 0}, {1, 0}}};
    for (const auto& [waiting, rise] : steps) {
        answer(waiting.friends, waiting.challenges);
        poll->requestUserStatus();
        EXPECT_EQ(bodyOf<UserStatusUpdate>(Launcher::USER_STATUS_UPDATE), rise);
    }
}

TEST_F(StatusPoll, AStopDropsThePollsUnderWay) {
    const auto poll = proxy<ZDUserStatusProxy>();
    poll->stopStatusPoll();
    EXPECT_EQ(pollsAfter(0s), 0u) << "while it waited for the token";

    poll->startStatusPoll();
    poll->stopStatusPoll();
    EXPECT_THAT(heard(), IsEmpty()) << "while it waited for the answer";

    // Without this the cached token would serve, and the 500 would never be met.
    ZDOAuthTokenMonitor::getInstance().resetVO();
    server.on("/oauth/token", {500});
    poll->startStatusPoll();
    poll->stopStatusPoll();
    EXPECT_THAT(heard(), IsEmpty()) << "while its token was being refused";
}

TEST_F(StatusPoll, GoesOnInSilenceWithoutAnAnswerButEndsAtARefusal) {
    server.stop();
    proxy<ZDUserStatusProxy>()->startStatusPoll();
    EXPECT_THAT(heard(), IsEmpty());

    server.start();
    server.on(PATH, {302});
    EXPECT_EQ(pollsAfter(20s), 1u);
    EXPECT_THAT(heard(), IsEmpty());

    server.on(PATH, {500});
    // Three polls would fall within these 60 seconds. The total rises only from 1 to 2, because
    // the 500 ends the polling, unlike the redirect before it.
    EXPECT_EQ(pollsAfter(60s), 2u);
    EXPECT_THAT(takeErrors(), SizeIs(1));
}

TEST_F(StatusPoll, AsksNothingWhenNobodyIsSignedIn) {
    ZDLogoutProxy::resetSession();
    proxy<ZDUserStatusProxy>()->startStatusPoll();
    runFor(20s);
    EXPECT_THAT(server.requests(), IsEmpty());
}

} // namespace
} // namespace zd
