/*
 * Checks the API calls from tables: a `Call` row holds what goes out, what is heard after a good
 * answer and which texts follow a bad one. `EveryCall` runs all rows, and the other suites run the
 * groups that behave differently when something fails. Game calls wait for a retry when the
 * connection is lost, launcher calls give up unless they were offline from the start, and the save
 * and the challenge report also outlast a refusal. Tests script the server, make the call and let
 * `heard()` settle it before looking at requests, running proxies or errors.
 */
#include "Proxies.h"
#include "common/model/NetworkStatusVO.h"
#include "common/model/RunningProxiesVO.h"
#include "common/tools/QLJson.h"
#include "common/tools/QLNotifications.h"
#include "platform/host/Application.h"
#include "platform/net/Url.h"
#include "platform/time/Clock.h"

#include <atomic>

namespace zd {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

/// One call of the product: what it sends, and how it goes on after a good answer and a bad one.
struct Call {
    // Becomes part of the test's name through `PrintTo`, so it must be unique across the tables
    // and made of letters, digits or underscores.
    const char* name;
    std::function<void()> make;

    // Compared exactly, down to the order of query parameters and JSON keys. The path is also
    // where `answered` scripts the server.
    std::string method, path, query, contentType, body;

    LoopbackServer::Answer goodAnswer;
    // The order counts: the last entry is taken as the sign of success, and for launcher calls the
    // first is the popup that opens the call.
    Texts heardOnSuccess;

    std::string requestError;
    /// Empty for a call without a token.
    std::string tokenError;
    std::string popup;
    /// Successful answers that make no sense. There are none where the body is not read.
    Texts nonsense;
};

void PrintTo(const Call& call, std::ostream* out) {
    *out << call.name;
}

template <class P, class... Parameters, class... Arguments>
std::function<void()> calling(void (P::*operation)(Parameters...), Arguments... arguments) {
    // The arguments are copied into the closure, but the proxy is obtained anew at each run: the
    // tables are built before a test has a core, and a proxy that ended with one failure has to be
    // created again for the next.
    return [=] { std::invoke(operation, ApiTest::proxy<P>(), arguments...); };
}

const std::string JSON = "application/json";
// The clock stands still, so the timestamp can be written out. In a query the token "t0k/en+&="
// has %2F for the slash, %2B for the plus, %26 for the ampersand and %3D for the equals sign; JSON
// bodies carry it as it is.
const std::string APP_QUERY = "timestamp=1800000000000&app=true&auth_token=t0k%2Fen%2B%26%3D";
const std::string BUDDY_QUERY = "timestamp=1800000000000&auth_token=t0k%2Fen%2B%26%3D";
const std::string LATER = "\n \n Please try again later.";
const std::string LOADING = "showSavingPopup: Loading data.\n Please wait.";
const std::string SAVING_DATA = "showSavingPopup: Saving data.\n Please wait.";
const std::string SAVING_SCORE = "showSavingPopup: Saving score.\n Please wait.";
const std::string HIDE = "hideSavingPopup";
const std::string LOGGED_OUT_TEXT = "You are no longer logged in. \n Please log in again.";
const std::string LOGGED_OUT = "showErrorPopup: " + LOGGED_OUT_TEXT;
// Broken JSON, an object and a number are refused as lists. An empty or blank body and null are
// accepted, as the good answers of Search, Buddies and BuddyRequests show.
const Texts NO_LISTS = {"<html>", "{}", "7"};

// A new game needs a numeric id and exactly fifteen capital letters: "ABCDEFGHIJKLMNZ" passes,
// whereas 14 or 16 letters, a small "o" in fifteenth place or the id "8" as a text are turned
// down. The other rows list no nonsense, as they succeed even with "<html>". The figures in the
// Save row come from `playGame`.
const std::vector<Call> GAME_CALLS = {
    {"NewGame",
     calling(&ZDGameProxy::load),
     "POST",
     "/api/games",
     "",
     JSON,
     R"({"auth_token":"t0k/en+&=","competition_id":3,"user_id":5})",
     {201, R"({"id":8,"letters":"ABCDEFGHIJKLMNZ"})"},
     {HIDE, "GameIdAndLettersAreReady"},
     "Zendrill - Error loading Zendrill game data",
     "Zendrill - OAUTH - Error loading Zendrill game data.",
     "Could not load data for this game" + LATER,
     {"", "<html>", R"({"id":8})", R"({"id":"8","letters":"ABCDEFGHIJKLMNO"})",
      R"({"id":8,"letters":"ABCDEFGHIJKLMN"})", R"({"id":8,"letters":"ABCDEFGHIJKLMNOP"})",
      R"({"id":8,"letters":"ABCDEFGHIJKLMNo"})"}},
    {"Activation",
     calling(&ZDActivateProxy::activate),
     "POST",
     "/api/games/900001/activate",
     "",
     JSON,
     R"({"auth_token":"t0k/en+&="})",
     {200, "<html>"},
     {"GameActivated"},
     "Zendrill - Could not activate game.",
     "Zendrill - OAUTH - Could not activate game.",
     "Could not activate your current game." + LATER},
    {"Save",
     calling(&ZDSaveScoreProxy::saveScore),
     "POST",
     "/api/games/900001/finalise",
     "",
     JSON,
     R"({"auth_token":"t0k/en+&=","score":21,"gtc":1,"dtc":0,"top_word":["max",9],"words_right":["cat","max"],)"
     R"("log":"W3sidyI6ImNhdCIsImMiOjEsInQiOjR9LHsiZSI6ImciLCJsIjoieCJ9LHsidyI6Im1heCIsImMiOjEuNSwidCI6OX1d",)"
     R"("checksum":"f1b6e","pretzel":"Mzc0"})",
     {200, "<html>"},
     {SAVING_SCORE, HIDE, "ScoreSaved"},
     "Zendrill - Could not save score.",
     "Zendrill - OAUTH - Could not save score.",
     "Could not save your score." + LATER},
    {"ChallengeReport",
     calling(&ZDChallengeCompleteProxy::completeChallenge, 6, 44),
     "POST",
     "/api/users/5/challenges/play",
     "",
     JSON,
     R"({"challenge":{"challengee_id":6,"game_id":44},"auth_token":"t0k/en+&="})",
     {200, "<html>"},
     {SAVING_SCORE, HIDE},
     "Zendrill - Could not send challenge complete.",
     "Zendrill - OAUTH - Could not send challenge complete.",
     "Could not save your challenge score." + LATER},
};

// Version and SignIn go out without a token, hence their empty token errors. In Search the name
// "Zoë &co" is escaped as UTF-8, so ë becomes the two bytes %C3%AB, the space %20 and the
// ampersand %26.
const std::vector<Call> LAUNCHER_CALLS = {
    {"Version",
     calling(&ZDMinAppVersionProxy::loadMinVersionNum),
     "POST",
     "/api/app_version/validate",
     "",
     JSON,
     R"({"osType":"Android","version":"1.0.0"})",
     {200, R"({"code":"OK"})"},
     {"showSigningInPopup: Checking Zendrill version number\n Please wait.", "hideSigningInPopup", "CheckForAutoLogin"},
     "Zendrill - Could not load minAppVersion",
     "",
     "Could not connect to Quorlane.\nCheck your Internet connection or ask your school network administrator for "
     "help.",
     {"", "<html>", "[]", R"({"code":1})"}},
    {"SignIn",
     [] { ApiTest::proxy<ZDLoginProxy>()->login("mia", ScriptedApiTest::PASSWORD); },
     "POST",
     "/oauth/token",
     "timestamp=1800000000000",
     JSON,
     R"({"grant_type":"password","username":"mia","password":"pa\"ss w0rd"})",
     {200, "<html>"},
     {"showSigningInPopup: Signing in...", "hideSigningInPopup", "ZendrillRequestUserInfo"},
     "Zendrill - Unable to log user in",
     "",
     "Login failed! \n Please try again..."},
    {"UserInfo",
     calling(&ZDUserInfoProxy::requestUserInfo),
     "GET",
     "/tokens/setup",
     APP_QUERY,
     "",
     "",
     {200, R"({"id":5,"currentCompetition":3,"currentRoundNumber":2})"},
     {LOADING, HIDE, "LoadMainMenu"},
     "Zendrill - Could not load request for user info",
     "Zendrill - OAUTH - Could not load request for user info.",
     "Could not load your user info." + LATER,
     {"", "<html>", R"({"id":"x","currentCompetition":4})", R"({"id":6})",
      R"({"errors":"No","id":6,"currentCompetition":4})"}},
    {"SignOut",
     calling(&ZDLogoutProxy::logout),
     "GET",
     "/tokens/reset",
     APP_QUERY,
     "",
     "",
     {200, "<html>"},
     {"showSavingPopup: Signing out...", HIDE, "ZendrillLogoutUserSuccessful"},
     "Zendrill - Unable to log user out",
     "Zendrill - OAUTH - Unable to log user out",
     "Could not log you out." + LATER},
    {"TopScores",
     calling(&ZDTopScoresProxy::load),
     "GET",
     "/api/users/5/top_scores",
     APP_QUERY,
     "",
     "",
     {200, "[120]"},
     {LOADING, HIDE, "ShowScoresPopup"},
     "Zendrill - Error loading Zendrill top scores data",
     "Zendrill - OAUTH - Error loading Zendrill top scores data.",
     "Could not load your top scores." + LATER},
    {"Buddies",
     [] { buddyCall(Launcher::LOAD_FRIENDS_LIST, &ZDFriendProxy::getFriends); },
     "GET",
     "/api/users/5/friends",
     BUDDY_QUERY,
     JSON,
     "",
     {200, " "},
     {LOADING, HIDE, "LoadedFriendsList"},
     "Zendrill - Error loading friends",
     "Zendrill - OAUTH - Error loading friends",
     "Could not load your list of Rere Zovaviz." + LATER,
     NO_LISTS},
    {"BuddyRequests",
     [] { buddyCall(Launcher::LOAD_FRIEND_REQUESTS, &ZDFriendProxy::getFriendRequests); },
     "GET",
     "/api/users/5/friend_requests",
     BUDDY_QUERY,
     JSON,
     "",
     {200, "null"},
     {LOADING, HIDE, "LoadedFriendRequests"},
     "Zendrill - Error loading requests",
     "Zendrill - OAUTH - Error loading requests",
     "Could not load your list of Reru Zevid requests." + LATER,
     NO_LISTS},
    {"Search",
     [] { buddyCall(Launcher::SEARCH_FOR_FRIEND, &ZDFriendProxy::searchForFriend, "Zoë &co"); },
     "GET",
     "/api/users/",
     "timestamp=1800000000000&username=Zo%C3%AB%20%26co&auth_token=t0k%2Fen%2B%26%3D",
     JSON,
     "",
     {200, ""},
     {LOADING, HIDE, "SearchedForFriend"},
     "Zendrill - Error searching for friend",
     "Zendrill - OAUTH - Error searching for friend",
     "Could not locate that user." + LATER,
     NO_LISTS},
    {"Add",
     [] { buddyCall(Launcher::ADD_FRIEND_REQUEST, &ZDFriendProxy::sendFriendRequest, 6); },
     "POST",
     "/api/users/5/friend_requests",
     "",
     JSON,
     R"({"friend_id":6,"auth_token":"t0k/en+&="})",
     {201, "<html>"},
     {SAVING_DATA, HIDE, "AddedFriendRequest"},
     "Zendrill - Error adding a friend",
     "Zendrill - OAUTH - Error adding a friend",
     "Could not add that user." + LATER},
    {"Accept",
     [] { buddyCall(Launcher::ACCEPT_FRIEND_REQUEST, &ZDFriendProxy::acceptFriendRequest, 6); },
     "PUT",
     "/api/users/5/friend_requests/6",
     "",
     JSON,
     R"({"auth_token":"t0k/en+&="})",
     {200, "<html>"},
     {SAVING_DATA, HIDE, "AcceptedFriendRequest"},
     "Zendrill - Error accepting a friend",
     "Zendrill - OAUTH - Error accepting a friend",
     "Could not accept that Reru Zevid request." + LATER},
    {"Decline",
     [] { buddyCall(Launcher::DECLINE_FRIEND_REQUEST, &ZDFriendProxy::declineFriendRequest, 6); },
     "DELETE",
     "/api/users/5/friend_requests/6",
     "auth_token=t0k%2Fen%2B%26%3D&timestamp=1800000000000",
     "",
     "",
     {204, ""},
     {SAVING_DATA, HIDE, "DeclinedFriendRequest"},
     "Zendrill - Error declining a friend",
     "Zendrill - OAUTH - Error declining a friend",
     "Could not decline that Reru Zevid request." + LATER},
    {"Challenges",
     calling(&ZDChallengeProxy::requestChallenges),
     "GET",
     "/api/users/5/challenges",
     APP_QUERY,
     JSON,
     "",
     {200, "[]"},
     {LOADING, HIDE, "RequestedChallenges"},
     "Zendrill - Could not load challenge data.",
     "Zendrill - OAUTH - Could not load challenge data.",
     "Could not load your list of challenges." + LATER,
     NO_LISTS},
};

// These rows run in `EveryCall` only. The practice report is silent on success. Status names no
// operation, because creating the proxy is enough to send the first poll.
const std::vector<Call> BACKGROUND_CALLS = {
    {"PracticeReport",
     calling(&ZDPracticeGameProxy::reportGames),
     "POST",
     "/api/games/practice",
     "",
     JSON,
     R"({"practice":{"competition_id":3},"count":2})",
     {201, "<html>"},
     {},
     "Zendrill - Unable to record practice game complete",
     "",
     "Could not add your game to the community's total game count."},
    {"Status",
     [] { ApiTest::proxy<ZDUserStatusProxy>(); },
     "GET",
     "/api/users/5/user_status",
     APP_QUERY,
     "",
     "",
     {200, R"({"friendRequests":0,"requestedChallenges":0})"},
     {"UserStatusUpdate"},
     "Zendrill - Could not load user status",
     "Zendrill - OAUTH - Could not load user status.",
     "Could not load your user status." + LATER,
     {"", "<html>", R"({"friendRequests":1})", R"({"friendRequests":1,"requestedChallenges":"2"})"}},
};

/// A finished game's save and its challenge report outlast a refusal, to be tried again.
bool isKeptThroughRefusals(const Call& call) {
    // The `std::string` makes this a comparison of texts; two `const char*` would be compared by
    // address.
    return call.name == std::string("Save") || call.name == std::string("ChallengeReport");
}

std::vector<Call> keptCalls() {
    std::vector<Call> kept;
    std::copy_if(GAME_CALLS.begin(), GAME_CALLS.end(), std::back_inserter(kept), isKeptThroughRefusals);
    return kept;
}

std::vector<Call> allCalls() {
    std::vector<Call> calls;
    for (const auto* group : {&GAME_CALLS, &LAUNCHER_CALLS, &BACKGROUND_CALLS})
        calls.insert(calls.end(), group->begin(), group->end());
    return calls;
}

// A broken connection and a redirect are treated alike, as a lost connection rather than a
// refusal. Game calls wait for a retry after either, and launcher calls fail.
const LoopbackServer::Answer NO_ANSWERS[] = {
    {.body = "{}", .fault = LoopbackServer::Answer::Fault::BreakOff},
    {.status = 302, .headers = {{"Location", "/elsewhere"}}},
};

class EveryCall : public ScriptedApiTest, public testing::WithParamInterface<Call> {
protected:
    // The rows repeat these values: 900001 stands in the paths of Activation and Save, and the two
    // practice games are the `"count":2` of PracticeReport. A change here needs the same change
    // there.
    EveryCall() {
        playGame();
        game.gameId = 900001;
        game.incrementPracticeCount();
        game.incrementPracticeCount();
    }

    /// Makes the call, and gives what is heard once the server has answered so.
    Texts answered(LoopbackServer::Answer answer) {
        server.on(call.path, std::move(answer));
        call.make();
        return heard();
    }

    /// Expects that the call has ended with that popup, or is kept behind it to be tried again, and that nothing it
    /// logged holds a secret. A kept call is then given up by the popup's OK.
    void expectFailure(const Texts& notes, const std::string& popup, const Texts& reported) {
        // The size is checked first because the next line reads the last entry but one: the
        // waiting popup has to be hidden before the failure is shown.
        ASSERT_GE(notes.size(), 2u);
        EXPECT_THAT(notes[notes.size() - 2], StartsWith("hide"));
        EXPECT_EQ(notes.back(), popup);
        // While the call is kept, its proxy is still registered and leaving the app would lose
        // work. The OK carries the popup's text without its name, and after it nothing may be left
        // running.
        if (popup.starts_with(RETRY_POPUP)) {
            ASSERT_EQ(running().size(), 1u);
            EXPECT_TRUE(Application::getInstance().leavingLosesWork());
            core().sendNotification(QLNotifications::POPUP_OK_CLICK, popup.substr(RETRY_POPUP.size()));
            EXPECT_FALSE(Application::getInstance().leavingLosesWork());
        }
        EXPECT_THAT(running(), IsEmpty());

        std::string written = console;
        for (const ErrorReport& report : errors) written += QLJson::stringify(report.extraParams.json());
        // Looks for fragments, so that escaped forms are caught as well: "t0k" is still there in
        // "t0k%2Fen%2B%26%3D", and "w0rd" in the password as JSON writes it.
        for (const char* secret : {"t0k", "w0rd"}) EXPECT_THAT(written, Not(HasSubstr(secret)));
        EXPECT_EQ(takeErrors(), reported);
    }

    static Texts running() { return RunningProxiesVO::getInstance().runningProxyNamesAr(); }

    bool isKept() const { return isKeptThroughRefusals(call); }

    static inline const std::string RETRY_POPUP = "showRetryErrorPopup: ";
    // Has to be declared before `ownPopup` and `loggedOut`: members are initialised in this order,
    // and both call `isKept()`, which reads `call`.
    const Call& call = GetParam();
    const std::string ownPopup = (isKept() ? RETRY_POPUP : "showErrorPopup: ") + call.popup;
    const std::string loggedOut = isKept() ? RETRY_POPUP + LOGGED_OUT_TEXT : LOGGED_OUT;
    ZendrillVO& game = ZendrillVO::getInstance();
};

class GameCall : public EveryCall {
protected:
    Texts retried() {
        core().sendNotification(QLNotifications::RETRY_REQUEST);
        return heard();
    }
};

class LauncherCall : public EveryCall {};
class KeptCall : public GameCall {};

// A row added to a table runs through the tests of the suites fed by it, with nothing to register
// here. `GameCall` does not repeat the tests of `EveryCall`, although it derives from it, since a
// suite runs only the tests written for its own name.
INSTANTIATE_TEST_SUITE_P(, EveryCall, testing::ValuesIn(allCalls()), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, GameCall, testing::ValuesIn(GAME_CALLS), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, LauncherCall, testing::ValuesIn(LAUNCHER_CALLS), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, KeptCall, testing::ValuesIn(keptCalls()), testing::PrintToStringParamName());

TEST_P(EveryCall, SendsExactlyThisAndTellsOfItsSuccess) {
    // With the token already in the cache, the call adds exactly one request; otherwise the grant
    // and its check would be counted too.
    if (!call.tokenError.empty()) cacheToken();
    const size_t before = server.requests().size();
    EXPECT_EQ(answered(call.goodAnswer), call.heardOnSuccess);

    ASSERT_EQ(server.requests().size(), before + 1);
    const LoopbackServer::Request sent = server.requests().back();
    EXPECT_EQ(sent.method, call.method);
    EXPECT_EQ(sent.path, call.path);
    EXPECT_EQ(sent.query, call.query);
    EXPECT_EQ(sent.contentType, call.contentType);
    EXPECT_EQ(sent.body, call.body);
    // Other proxies must be gone after a success; these two may stay for further calls.
    EXPECT_THAT(running(), testing::Each(testing::AnyOf("ZDFriendProxy", "ZDUserStatusProxy")));
}

// Takes the failures in the order a call can meet them: the token refused with 500 and with 401,
// the call itself refused with 401, then other statuses and senseless bodies. As `expectFailure`
// demands that nothing is left running, the next round starts afresh.
TEST_P(EveryCall, FailsWithItsOwnTextsAndStoresNothing) {
    const bool hasToken = !call.tokenError.empty();
    if (hasToken) {
        const LoopbackServer::Answer grant{200, R"({"access_token":")" + TOKEN + R"("})"};
        server.on("/oauth/token", {500, "Bad " + PASSWORD});
        expectFailure(answered(call.goodAnswer), ownPopup, {call.tokenError});
        server.on("/oauth/token", {401});
        expectFailure(answered(call.goodAnswer), loggedOut, {});
        EXPECT_THAT(requestsTo(call.path), IsEmpty());

        server.on("/oauth/token", grant);
        cacheToken();
        // Calls without a token skip this, as a 401 has another meaning at sign-in, where it
        // stands for wrong details.
        expectFailure(answered({401}), loggedOut, {call.requestError});
    }

    // Plays a server that repeats the request in its refusal, so the token or password comes back
    // in the answer and must still stay out of the console and the reports.
    const std::string echo = "Refused " + call.query + call.body;
    expectFailure(answered({404, echo}), ownPopup, {call.requestError});
    expectFailure(answered({500, hasToken ? TOKEN + " " + percentEncode(TOKEN) : ""}), ownPopup, {call.requestError});
    for (const std::string& body : call.nonsense) {
        SCOPED_TRACE(body);
        expectFailure(answered({200, body}), ownPopup, {call.requestError});
    }

    const ZDUserVO& user = ZDUserVO::getInstance();
    EXPECT_EQ(std::tie(user.zdUserId, user.competitionId, user.numFriendRequests, user.password),
              std::make_tuple(5, 3, 0, PASSWORD));
    // A failed new game must leave the old id and no letters, and a failed practice report must
    // keep its two games.
    EXPECT_EQ(std::make_tuple(game.gameId, game.letters, game.practiceCount()), std::make_tuple(900001, "", 2));
}

// The moment of the loss decides. A launcher call that started online fails with its own popup and
// is not kept; one that finds the probe offline at its start waits, and a retry completes it.
TEST_P(LauncherCall, FailsWithoutAnAnswerButWaitsForRetryWhenItStartsOffline) {
    cacheToken();
    for (const auto& answer : NO_ANSWERS) expectFailure(answered(answer), ownPopup, {call.requestError});

    online = false;
    const bool signedIn = call.name != std::string("Version") && call.name != std::string("SignIn") &&
                          call.name != std::string("UserInfo");
    EXPECT_THAT(
        answered(call.goodAnswer),
        ElementsAre(call.heardOnSuccess.front(), signedIn ? "showNoConnectionPopup" : "showNoConnectionPopup: false"));
    online = true;
    core().sendNotification(QLNotifications::RETRY_REQUEST);
    EXPECT_THAT(heard(), Contains(call.heardOnSuccess.back()));
}

// Loses the connection at one stage after another: offline from the start, the server gone at the
// token, then both kinds of lost answer. A single call lives through it all, and each retry takes
// it up again.
TEST_P(GameCall, OutlastsEveryKindOfLostConnection) {
    online = false;
    EXPECT_EQ(answered(NO_ANSWERS[0]).back(), "showNoConnectionPopup");
    EXPECT_THAT(retried(), ElementsAre("showNoConnectionPopup"));
    EXPECT_THAT(server.requests(), IsEmpty());

    online = true;
    server.stop();
    EXPECT_EQ(retried().back(), "showNoConnectionPopup") << "at the token";
    server.start();
    for (const auto& answer : NO_ANSWERS) {
        server.on(call.path, answer);
        EXPECT_EQ(retried().back(), "showNoConnectionPopup");
    }

    server.on(call.path, call.goodAnswer);
    EXPECT_EQ(retried(), call.heardOnSuccess);
    EXPECT_THAT(running(), IsEmpty());
    const auto sameBody = testing::Field(&LoopbackServer::Request::body, call.body);
    // The attempts made offline or without a server never got here, so three requests remain: two
    // with lost answers and the good one, with the body unchanged.
    EXPECT_THAT(requestsTo(call.path), ElementsAre(sameBody, sameBody, sameBody));
}

TEST_P(GameCall, ARetryAfterTheTokenHasGoneTakesAFreshOneAndSendsTheRestAsItWas) {
    cacheToken();
    EXPECT_EQ(answered(NO_ANSWERS[0]).back(), "showNoConnectionPopup");

    constexpr Milliseconds TOKEN_KEPT = std::chrono::minutes(118);
    // Moves on by exactly the time the cache keeps a token, so the retry has to fetch another.
    Clock::getInstance().advanceTo(Clock::getInstance().now() + TOKEN_KEPT);
    server.on("/oauth/token", {200, R"({"access_token":"fresh"})"});
    server.on(call.path, call.goodAnswer);
    EXPECT_THAT(retried(), Contains(call.heardOnSuccess.back()));

    Json body = QLJson::parse(call.body);
    // Only the token may differ from the first request; the score, log and checksum of a save go
    // out as they were.
    body["auth_token"] = "fresh";
    const auto sent = requestsTo(call.path);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].body, QLJson::stringify(body));
    EXPECT_THAT(running(), IsEmpty());
}

// The refusal comes at the token, before the call is sent, so the retry has to go back to fetching
// one. Just one request then reaches the call's path.
TEST_P(KeptCall, AsksForARefusedTokenAgainOnRetry) {
    server.on("/oauth/token", {503});
    EXPECT_EQ(answered(call.goodAnswer).back(), ownPopup);
    EXPECT_THAT(requestsTo(call.path), IsEmpty());
    takeErrors();

    server.on("/oauth/token", {200, R"({"access_token":")" + TOKEN + R"("})"});
    EXPECT_THAT(retried(), Contains(call.heardOnSuccess.back()));
    const auto sameBody = testing::Field(&LoopbackServer::Request::body, call.body);
    EXPECT_THAT(requestsTo(call.path), ElementsAre(sameBody));
    EXPECT_THAT(running(), IsEmpty());
}

// A token can lapse on the server before the cache lets it go, as when a student signs in on another device.
TEST_P(KeptCall, RefusedWith401IsSentOnceMoreWithAFreshTokenAndOnlyThenOffersRetry) {
    cacheToken();
    server.on("/oauth/token", {200, R"({"access_token":"fresh"})"});
    Json renewed = QLJson::parse(call.body);
    renewed["auth_token"] = "fresh";
    std::atomic<bool> takesFreshTokens = true;
    // Answers the call's path, which has no scripted answer here, while the token path keeps its
    // own. The old token gets a 401 and the renewed body the good answer, so the first round takes
    // two requests and shows no failure.
    server.otherwise([&](const LoopbackServer::Request& request) {
        const bool taken = takesFreshTokens && request.body == QLJson::stringify(renewed);
        return taken ? call.goodAnswer : LoopbackServer::Answer{401};
    });
    call.make();
    EXPECT_THAT(heard(), Contains(call.heardOnSuccess.back()));
    EXPECT_THAT(requestsTo(call.path), ElementsAre(Field(&LoopbackServer::Request::body, call.body),
                                                   Field(&LoopbackServer::Request::body, QLJson::stringify(renewed))));
    EXPECT_THAT(running(), IsEmpty());
    EXPECT_THAT(takeErrors(), IsEmpty());

    takesFreshTokens = false;
    call.make();
    expectFailure(heard(), RETRY_POPUP + LOGGED_OUT_TEXT, {call.requestError});
    // In the second round the cached "fresh" is refused, and so is the token fetched after it: 2 +
    // 2 = 4 requests. No third attempt follows by itself.
    EXPECT_THAT(requestsTo(call.path), SizeIs(4));
}

TEST_P(GameCall, ShowsARefusalWhateverTheProbeSays) {
    cacheToken();
    server.on(call.path, {422});
    call.make();
    // Goes offline only once the call has started. The server did answer, so its 422 is shown as a
    // refusal; a lost connection would have left the call waiting for a retry.
    online = false;
    expectFailure(heard(), ownPopup, {call.requestError});
}

// With the network assumed online and no user name, no token is fetched: the body carries null in
// its place, and the single request at the server is the call itself. A broken answer still holds
// the call, and the retry sends the same body, null included.
TEST_P(GameCall, GoesWithoutATokenInAWebPageAndIsHeldThereToo) {
    NetworkStatusVO::getInstance().assumeOnline();
    ZDUserVO::getInstance().userName.clear();
    EXPECT_EQ(answered(call.goodAnswer), call.heardOnSuccess);

    Json body = QLJson::parse(call.body);
    body["auth_token"] = nullptr;
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].body, QLJson::stringify(body));

    EXPECT_EQ(answered(NO_ANSWERS[0]).back(), "showNoConnectionPopup");
    server.on(call.path, call.goodAnswer);
    EXPECT_EQ(retried(), call.heardOnSuccess);
    const auto sameBody = testing::Field(&LoopbackServer::Request::body, QLJson::stringify(body));
    EXPECT_THAT(requestsTo(call.path), ElementsAre(sameBody, sameBody, sameBody));
}

} // namespace
} // namespace zd
