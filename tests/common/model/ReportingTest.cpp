/*
 * Follows error notices and tracking events from the call to what leaves the program. QLAirbrake
 * posts through the real curl backend to a loopback server, so the tests can compare the request
 * itself with the expected text. AirbrakeVO is checked for the environment name it derives from
 * the selected project and server, and QLTracker for when an event is merely logged and when it is
 * handed on.
 */
#include "common/model/AirbrakeVO.h"
#include "common/model/QLAirbrake.h"
#include "common/model/QLTracker.h"
#include "common/tools/QLJson.h"
#include "platform/host/native/CurlBackend.h"
#include "support/LoopbackServer.h"
#include "support/ModelTest.h"

namespace zd {
namespace {

using testing::HasSubstr;
using testing::Not;

class QLAirbrakeTest : public ModelTest {
protected:
    // Settings must point at the loopback server before a notifier sends anything; makerAddress
    // comes back as the notifier's url in the posted notice.
    QLAirbrakeTest() {
        Settings::getInstance().useServer(server.url());
        Settings::getInstance().makerAddress = "https://maker.example";
    }

    void send(QLAirbrake& notifier, const QLError& error, const LogValues& params = {}) {
        notifier.sendError(error, params);
        // Sending is asynchronous. Without this wait, of at most a minute, the assertions could
        // run before the request or its answer had arrived.
        http->settle(Seconds(60));
    }

    LoopbackServer server;
    std::shared_ptr<CurlBackend> http = CurlBackend::install();
};

TEST_F(QLAirbrakeTest, ANoticeIsPostedWholeAndItsAddressIsAnnounced) {
    // The path contains the project id and the key travels in the query, so a notice for another
    // project would miss this answer.
    server.on("/api/v3/projects/123456/notices", {201, R"({"url":"https://errors.example/1"})"});
    QLAirbrake notifier("123456", "abc", "2.0", "staging - IOS", {{"userId", "7"}, {"userName", ""}}, {{"OS", "iOS"}});
    send(notifier, QLError("Oops", {"src/Board.cpp", "mark", 12}));

    const auto request = server.requests().at(0);
    EXPECT_EQ(request.method + " " + request.query + " " + request.contentType, "POST key=abc application/json");
    // The backtrace keeps only the file name, "Board.cpp" from "src/Board.cpp". An empty userName
    // stays "" in the session but becomes null in the context.
    EXPECT_EQ(
        request.body,
        R"({"notifier":{"name":"QL Airbrake Notifier","version":"1.0","url":"https://maker.example"},)"
        R"("errors":[{"type":"Error","message":"Oops",)"
        R"("backtrace":[{"file":"Board.cpp","line":12,"function":"mark"}]}],)"
        R"("params":null,"environment":{"OS":"iOS"},"session":{"userId":"7","userName":""},)"
        R"("context":{"language":"C++","environment":"staging - IOS","version":"2.0","userId":"7","userName":null}})");
    EXPECT_THAT(console, HasSubstr(std::string(73, '=') + "\nhttps://errors.example/1\n"));
}

TEST_F(QLAirbrakeTest, SecretsAreMaskedAndARefusalIsSilent) {
    QLAirbrake notifier("123456", "abc");
    // The secret appears twice, inside the message text and as a named parameter, and both must be
    // masked while the harmless name stays. No answer is set up for this path, so the notice is
    // refused.
    send(notifier, QLError("Failed: /a?auth_token=hunter2"),
         Json{{"request", {{"password", "hunter2"}, {"name", "mia"}}}});
    EXPECT_THAT(server.requests().at(0).body, testing::AllOf(HasSubstr("mia"), Not(HasSubstr("hunter2"))));
    EXPECT_EQ(console, "");
}

TEST_F(QLAirbrakeTest, NothingIsPostedWithoutAProjectAndAKey) {
    send(*make<QLAirbrake>("", "abc"), QLError("Oops"));
    send(*make<QLAirbrake>("123456", ""), QLError("Oops"));
    EXPECT_THAT(server.requests(), testing::IsEmpty());
}

using ReportingTest = ModelTest;

TEST_F(ReportingTest, TheEnvironmentFollowsTheServerOfTheProject) {
    launch(1024, 768, Device::TOUCH);
    Settings& settings = Settings::getInstance();
    settings.mainAppErrorProject.id = "1";
    settings.tabletErrorProject.id = "2";
    settings.platformServer.setCurrent(settings.platformServer.production());
    AirbrakeVO& airbrake = AirbrakeVO::getInstance();
    // AirbrakeVO is given a pointer to this local, so `product` must live until the last
    // environment() call.
    ServerBase product("p", "s");
    product.setCurrent("s");
    airbrake.setProductServer(&product);
    // The main project follows the platform server, here in production; the product server is
    // already on staging and has no influence yet.
    EXPECT_EQ(airbrake.environment(), "production - Android");

    airbrake.projectId = AirbrakeVO::KV_AU_TABLET_PROJECT_ID();
    EXPECT_EQ(airbrake.environment(), "staging - Android");
    // A server that is neither production nor staging counts as development, and so does an
    // unknown project id, which is noted on the console as well.
    product.setCurrent("elsewhere");
    EXPECT_EQ(airbrake.environment(), "development - Android");

    airbrake.projectId = "3";
    EXPECT_EQ(airbrake.environment(), "development - Android");
    EXPECT_THAT(console, HasSubstr("Switch not found: projectId 3"));
}

TEST_F(ReportingTest, EventsAreAlwaysLoggedAndReachTheTrackerOnlyOnTablets) {
    const QLTrackEvent event("Anonymous", "Login Failed", "Invalid Details");
    QLTracker::init("id");
    QLTracker::trackEvent(event);
    EXPECT_THAT(console, HasSubstr("false " + event.toString()));

    setUpDevice(1024, 768, Device::TOUCH);
    // Turning the device into a tablet is not enough: the tracker decides in init(), so events
    // reach it only after the second call.
    QLTracker::trackEvent(event);
    EXPECT_THAT(console, Not(HasSubstr("ANALYTICS")));
    QLTracker::init("id");
    QLTracker::trackEvent(event);
    EXPECT_THAT(console, HasSubstr("ANALYTICS (not sent) " + event.toString()));
}

} // namespace
} // namespace zd
