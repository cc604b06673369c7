/*
 * Checks how long fetched tokens are reused and what happens when fetching fails. An OAuth token
 * takes two requests, one that grants it and one that checks it, and is handed over only after
 * both succeed; a web token takes one. Tokens and error statuses land in the same list, so its
 * length tells how many calls have been answered, and the request count tells cached answers from
 * fetched ones.
 */
#include "ApiTest.h"
#include "common/api/tokens/JsonWebTokenMonitor.h"
#include "common/api/tokens/OAuthTokenMonitor.h"

namespace zd {
namespace {

using namespace testing;

struct ProductTokens : OAuthTokenMonitor {
    std::string tokenCheckAddress() const override { return Settings::getInstance().assetServer + "/check"; }
};

class Tokens : public ApiTest {
protected:
    Tokens() {
        // The plus and the ampersand would change meaning in a query, so the check request must
        // carry the token escaped, as a%2Bb%26c.
        server.on("/oauth/token", {.body = R"({"access_token": "a+b&c"})"});
        server.on("/check", {.body = R"({"errors": ["any object will do"]})"});
    }

    void retrieve() { cache->retrieveOAuthToken("ann", "p\"w", onToken, onError); }

    std::shared_ptr<ProductTokens> cache = make<ProductTokens>();
    Texts outcomes;
    TokenCallback onToken = [this](const std::string& token) { outcomes.push_back(token); };
    TokenErrorCallback onError = [this](const TokenError& error) {
        outcomes.push_back(std::to_string(error.httpStatus));
    };
};

TEST_F(Tokens, ATokenIsGrantedCheckedAndKeptFor118Minutes) {
    retrieve();
    settle();
    const auto sent = server.requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_THAT(sent[0], FieldsAre("POST", "/oauth/token", "timestamp=" + NOW, "application/json",
                                   R"({"grant_type":"password","username":"ann","password":"p\"w"})", _));
    EXPECT_THAT(sent[1], FieldsAre("GET", "/check", "auth_token=a%2Bb%26c&timestamp=" + NOW, "", "", _));

    // The limit is 7,080,000 milliseconds. One before it, the token is answered at once, without
    // settling. At the limit, two calls in a row each fetch for themselves: 2 + 2 * 2 = 6
    // requests.
    pass(Milliseconds(7'079'999));
    retrieve();
    EXPECT_THAT(outcomes, ElementsAre("a+b&c", "a+b&c"));
    pass(Milliseconds(1));
    retrieve();
    retrieve();
    settle();
    EXPECT_EQ(outcomes.size(), 4u);
    EXPECT_EQ(server.requests().size(), 6u);
}

TEST_F(Tokens, ATokenAgesByTheCalendarOrTheAppsClockWhicheverHasGoneFurther) {
    Clock& clock = Clock::getInstance();
    const auto moveCalendar = [&clock](std::chrono::minutes change) {
        clock.setEpochMillis(clock.epochMillis() + std::chrono::milliseconds(change).count());
    };
    retrieve();
    settle();
    // Set back meanwhile, the calendar makes a token of 119 minutes only 29 minutes old.
    pass(std::chrono::minutes(60));
    moveCalendar(std::chrono::minutes(-90));
    pass(std::chrono::minutes(59));
    retrieve();
    settle();
    EXPECT_EQ(server.requests().size(), 4u);

    // The app's clock stands still while the computer sleeps, and the calendar goes on.
    moveCalendar(std::chrono::minutes(120));
    // The app's clock has not moved since the last fetch, so the calendar's 120 minutes alone make
    // the token too old.
    retrieve();
    settle();
    EXPECT_EQ(server.requests().size(), 6u);
    EXPECT_EQ(outcomes.size(), 3u);
}

// The first three cases fail at the check and cost two requests each, the others fail at the grant
// and cost one: 3 * 2 + 3 = 9. A stored token would save requests and lower that number. A
// senseless answer is reported with its own status, 200.
TEST_F(Tokens, ARefusalOrASenselessAnswerIsAnErrorAndStoresNothing) {
    const std::pair<const char*, LoopbackServer::Answer> cases[] = {
        {"/check", {500, "{}"}},       {"/check", {200, " "}},      {"/check", {200, "<html>"}},
        {"/oauth/token", {401, "{}"}}, {"/oauth/token", {200, ""}}, {"/oauth/token", {200, R"({"access_token": 5})"}}};
    for (const auto& [path, answer] : cases) {
        server.on(path, answer);
        retrieve();
        settle();
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(std::to_string(answer.status))) << path << answer.body;
    }
    EXPECT_EQ(server.requests().size(), 9u);
}

TEST_F(Tokens, AResetOrphansAFetchAndForgetsTheToken) {
    retrieve();
    cache->resetVO();
    settle();
    EXPECT_THAT(outcomes, IsEmpty());

    retrieve();
    settle();
    cache->resetVO();
    // Nothing settles after this call, so a second outcome could only come from a token that
    // survived the reset.
    retrieve();
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(Tokens, AWebTokenIsKeptForFourMinutes) {
    server.on("/api/users/7/jwt", {.body = R"({"token": "jwt"})"});
    // The waits add up to 0, 239,999 and 240,000 milliseconds. The second call is answered from
    // the cache and the third fetches again, hence two requests.
    for (const double wait : {0, 239'999, 1}) {
        pass(Milliseconds(wait));
        JsonWebTokenMonitor::getInstance().retrieveJsonWebToken(7, onToken, onError);
        settle();
    }
    EXPECT_THAT(outcomes, ElementsAre("jwt", "jwt", "jwt"));
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[0].query, "timestamp=" + NOW);
}

} // namespace
} // namespace zd
