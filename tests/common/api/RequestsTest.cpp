/*
 * Tests requests and loaders directly, without proxies: how answers are sorted and read, how
 * misuse is reported, and what a failure report may quote. The push helper leaves a request
 * waiting in the fixture's loader, while answered runs one by itself until it has ended. Settling
 * comes before the checks on answers, as transfers do not end until frames run.
 */
#include "ApiTest.h"
#include "common/api/requests/FailureReport.h"
#include "common/api/requests/MultiRequest.h"
#include "common/api/requests/TypedLoader.h"
#include "common/api/tokens/QLOAuthTokenRequest.h"
#include "common/tools/QLJson.h"

namespace zd {
namespace {

using namespace testing;

class Requests : public ApiTest {
protected:
    std::shared_ptr<APIRequest> push(const std::string& path) {
        const auto request = make<APIRequest>("", server.url() + path);
        loader->pushRequest(request);
        return request;
    }

    // The request comes back finished, so its answer can be read but its address and method can no
    // longer be changed.
    std::shared_ptr<APIRequest> answered(const std::string& body) {
        server.on("/a", {.body = body});
        const auto request = make<APIRequest>("", server.url() + "/a");
        request->start();
        settle();
        return request;
    }

    std::shared_ptr<APILoader> loader = make<APILoader>();
};

TEST_F(Requests, AnAnswerIsSortedByItsStatusAndThenReleased) {
    using E = QLRequestEvent;
    Texts events;
    // The listeners write to one list, which makes the order part of the test: the exact status
    // first, then its class, then the general event.
    for (const auto type : {E::STATUS_SUCCESS, E::STATUS_REDIRECTION, E::STATUS_CLIENT_ERROR, E::STATUS_SERVER_ERROR,
                            QLLoader::RECEIVED_RESPONSE})
        loader->addEventListener(type, this, [&](E& event) { events.push_back(event.type()); });
    loader->addStatusListeners({-1, 404}, this, [&] { events.emplace_back("exact"); });

    const std::string last(QLLoader::RECEIVED_RESPONSE);
    const std::pair<LoopbackServer::Answer, Texts> cases[] = {
        {{.status = 204}, {"QLApiEvent.STATUS_SUCCESS", last}},
        {{.status = 302}, {"QLApiEvent.STATUS_REDIRECTION", last}},
        {{.status = 404}, {"exact", "QLApiEvent.STATUS_CLIENT_ERROR", last}},
        {{.status = 503}, {"QLApiEvent.STATUS_SERVER_ERROR", last}},
        {{.body = "cut short", .fault = LoopbackServer::Answer::Fault::BreakOff}, {last}},
    };
    for (const auto& [answer, expected] : cases) {
        // A broken answer has no status class, so its row expects the general event alone.
        server.on("/a", answer);
        const std::string id = push("/a")->id();
        EXPECT_TRUE(APILoader::getRequest(id));
        loader->start();
        settle();
        // Taking the list by exchange leaves it empty for the next row.
        EXPECT_EQ(std::exchange(events, {}), expected);
        // The request could be found by its id before the start; once answered, it is released.
        EXPECT_FALSE(QLLoader::getRequest(id));
    }
    EXPECT_THAT(console, HasSubstr("Received Unknown Status Code: 0 - Looks like your statusCode is 0."));
}

TEST_F(Requests, APausedRequestIsSentAgainWithItsFirstTimeStamp) {
    const auto request = push("/a");
    EXPECT_FALSE(request->isLoading());
    loader->start();
    QLLoader::pauseAll();
    // A minute goes by during the pause, so a time stamp made at the retry would no longer be NOW.
    pass(Seconds(60));
    EXPECT_FALSE(request->finished());
    loader->retry();
    settle();
    EXPECT_FALSE(loader->hasRequestsRemaining());
    EXPECT_EQ(server.requests().back().query, "timestamp=" + NOW);
}

TEST_F(Requests, AStatusListenerThatWasRemovedHearsNoMore) {
    struct Counter : Object {
        void count() { ++heard; }
        int heard = 0;
    } counter;
    loader->addStatusListener(404, &counter, &Counter::count);
    // The first round raises the count to 1 and removes the listener. The second gets another 404,
    // and the count must still be 1.
    for (int round = 0; round < 2; ++round) {
        push("/absent");
        QLLoader::resumeAll();
        settle();
        EXPECT_EQ(counter.heard, 1);
        loader->removeStatusListener(404, &counter, &Counter::count);
    }
}

TEST_F(Requests, ASubtypeThatIsRegisteredAgainIsReplacedWithAWarning) {
    struct Twice : MultiRequest {
        explicit Twice(const std::string& url) : MultiRequest("kind") {
            // Would fail the test if it ran; the second registration under the same name has to
            // take its place, method included.
            registerSubtype("kind", [] { ADD_FAILURE(); });
            registerSubtype(
                "kind", [this, url] { setUrl(url); }, "POST");
        }
    };
    loader->pushRequest(make<Twice>(server.url()));
    loader->start();
    settle();
    EXPECT_EQ(server.requests().at(0).method, "POST");
    EXPECT_THAT(console, HasSubstr("Overwriting the request subtype: kind"));
}

TEST_F(Requests, MisuseIsReportedAndSendsNothing) {
    // The errors come in the order of the steps: the same request twice, an asset request in an
    // API loader, a second loader with a used id, and an API request in an asset loader. After the
    // abort, start() and retry() together add one more.
    const auto request = push("/a");
    loader->pushRequest(request);
    loader->pushRequest(make<AssetRequest>());
    make<AssetLoader>(loader->id())->pushRequest(make<APIRequest>());
    QLLoader::abortAll();
    request->start();
    request->retry();
    // An unknown subtype is written to the console and not to the reported errors.
    make<MultiRequest>("odd")->start();
    settle();

    EXPECT_THAT(takeErrors(),
                ElementsAre("Request already exists", "Tried to push a non APIRequest", "Loader ID conflict",
                            "Tried to push a non AssetRequest", "Tried to load a null _loader or _request."));
    EXPECT_THAT(console, HasSubstr("Request subtype \"odd\" is undefined."));
    EXPECT_THAT(server.requests(), IsEmpty());
    // The abort takes the loader out of the lookup even though the fixture still holds it.
    EXPECT_FALSE(QLLoader::getLoader(loader->id()));
}

TEST_F(Requests, OnlyAnUnfinishedRequestCanBeChangedAndOnlyToAKnownMethod) {
    // An unknown method falls back to GET.
    EXPECT_EQ(make<APIRequest>("", "", "PATCH")->method(), "GET");
    const auto request = answered("");
    request->setMethod("PUT");
    request->setUrl("elsewhere");
    EXPECT_EQ(request->method() + " " + request->url(), "GET " + server.url() + "/a");

    const auto post = make<APIPostRequest>("", server.url() + "/a");
    post->setRequestBody("{}");
    post->start();
    settle();
    // Comes after the request has ended, so the body set before the start stays.
    post->setRequestBody("[]");
    EXPECT_EQ(post->requestBody(), "{}");
}

TEST_F(Requests, AnAnswerIsReadAsJsonOrXml) {
    EXPECT_EQ(answered("[1]")->responseJSON().value().dump(), "[1]");
    // A blank answer reads as JSON null, not as a failure. As XML, further down, it gives nothing.
    EXPECT_TRUE(answered("   ")->responseJSON().value().is_null());
    EXPECT_FALSE(answered("<html>")->responseJSON());

    const XmlElement root =
        answered("<?xml version='1.0'?><a x='1&amp;2'><b>3 &lt; 4</b><c/></a>")->responseXML().value();
    EXPECT_EQ(root.attributes.at("x"), "1&2");
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].text, "3 < 4");
    // Nothing but a space, no markup, an element left open, the wrong closing tag and two roots:
    // none is a whole document.
    for (const char* text : {" ", "words", "<a>", "<a></b>", "<a/><a/>"})
        EXPECT_FALSE(answered(text)->responseXML()) << text;
}

TEST_F(Requests, AFailureReportHoldsNoSecretEvenWhereTheServerQuotesIt) {
    // Quotes the token as it is and percent-encoded, and the password as it looks inside a JSON
    // string, so each form has to be recognised.
    server.otherwise([](const auto&) { return LoopbackServer::Answer{400, R"(bad s3/cr3t, s3%2Fcr3t or "pa\"ss")"}; });
    const auto get = make<APIRequest>("", server.url() + "/a");
    get->setUrlVariable("auth_token", "s3/cr3t");
    // Here the secret is part of the address itself, already encoded, and not a variable set on
    // the request.
    const auto remove = make<APIRequest>("", server.url() + "/a?auth_token=s3%2Fcr3t", "DELETE");
    const auto grant = make<QLOAuthTokenRequest>("ann", "pa\"ss");
    get->start();
    remove->start();
    grant->start();
    settle();

    const Json expected{{"url", server.url() + "/a"},
                        {"fullURL", server.url() + "/a?timestamp=" + NOW},
                        {"status", 400},
                        {"response", R"(bad ***, *** or "pa\"ss")"},
                        {"request", {{"method", "GET"}, {"contentType", ""}}}};
    // Both forms of this request's token are masked, and the variable is missing from the full
    // address. The password stays, since it belongs to another request.
    EXPECT_EQ(failureReport(*get).json().dump(), expected.dump());
    EXPECT_THAT(failureReport(*remove).json().dump(),
                Not(AnyOf(HasSubstr("cr3t"), HasSubstr("auth_token"), HasSubstr("fullURL"))));
    // The other way round: this request's secret is the password, so the token stays.
    EXPECT_EQ(QLJson::text(failureReport(*grant).json(), "response"), R"(bad s3/cr3t, s3%2Fcr3t or "***")");
}

TEST_F(Requests, AFailureReportQuotesTheStartOfALongAnswerWithNoPartOfASecretWhereItIsCut) {
    const std::string secret = "s3/cr3t";
    // The first secret takes 7 bytes and the filling 2048 - 3 - 7 = 2038, so the second starts at
    // 2045. A cut at 2048 would leave its first three characters, too few to match the whole
    // secret.
    std::string answer = secret + std::string(2048 - 3 - secret.size(), 'x') + secret;
    answer.resize(60 << 10, 'y');
    server.otherwise([answer](const auto&) { return LoopbackServer::Answer{500, answer}; });
    const auto get = make<APIRequest>("", server.url() + "/a");
    get->setUrlVariable("auth_token", secret);
    get->start();
    settle();

    const std::string quoted = QLJson::text(failureReport(*get).json(), "response").value();
    EXPECT_THAT(quoted, StartsWith("***xxx"));
    // The quote ends in the filling, so the piece of the second secret was dropped. The length is
    // that of the whole answer: 60 * 1024 = 61440.
    EXPECT_THAT(quoted, EndsWith("xxx… (61440 bytes in all)"));
    EXPECT_LT(quoted.size(), 2100u);
}

TEST_F(Requests, AFailureReportSaysThatAnAnswerWasRefusedForItsLength) {
    server.otherwise([](const auto&) { return LoopbackServer::Answer{200, std::string(4096, 'x')}; });
    const auto tooLong = make<APIRequest>("", server.url() + "/a");
    // The answer has four times this length. Its status is 200, so the report has to give the
    // length as the reason.
    tooLong->setMaxAnswerBytes(1024);
    tooLong->start();
    settle();
    EXPECT_EQ(QLJson::text(failureReport(*tooLong).json(), "response"),
              "(refused: longer than the 1024 bytes that the call takes)");
}

TEST_F(Requests, AnImageRequestTakesNoMovie) {
    server.on("/a",
              {.body = R"({"clips": {"main": {"layers": [{"box": [0, 0, 8, 8], "fill": "#F00"}]}}, "shapes": {}})"});
    const auto asset = make<AssetRequest>(server.url() + "/a");
    const auto image = make<ImageAssetRequest>(server.url() + "/a");
    asset->start();
    image->start();
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<MovieClip>(asset->responseContent()));
    EXPECT_EQ(image->statusCode(), 200);
    // The transfer itself succeeded with 200. What the image request turns down is the kind of
    // content, which the plain asset request reads as a MovieClip.
    EXPECT_FALSE(image->responseContent());
}

} // namespace
} // namespace zd
