/*
 * Runs the monitor on the virtual clock against a loopback probe address and checks when it asks
 * and which network events follow. The fixture writes the events into one string, so their order
 * is tested too. Tests change the probe's answer, move the clock and compare the total of requests
 * so far.
 */
#include "common/api/QLURLMonitor.h"

#include "ApiTest.h"

namespace zd {
namespace {

using namespace testing;

class Probing : public ApiTest {
protected:
    Probing() {
        Settings::getInstance().urlMonitorTestAddress = server.url() + "/probe";
        QLURLMonitor::install();
        using N = NetworkStatusVO;
        network.addEventListener(N::URL_MONITOR_CHANGED_TO_ONLINE, this, [this] { events += "online "; });
        network.addEventListener(N::URL_MONITOR_CHANGED_TO_OFFLINE, this, [this] { events += "offline "; });
        network.addEventListener(N::URL_MONITOR_INITIAL_SETUP_COMPLETE, this, [this] { events += "ready "; });
        network.addEventListener(N::URL_MONITOR_TIMEOUT, this, [this] { events += "gave-up "; });
    }

    // Returns all the requests since the start of the test, not just the new ones.
    size_t probesAfter(double milliseconds) {
        pass(Milliseconds(milliseconds));
        settle();
        return server.requests().size();
    }

    NetworkStatusVO& network = NetworkStatusVO::getInstance();
    std::string events;
};

TEST_F(Probing, ItAsksEveryTenSecondsOnlineAndEveryFiveOffline) {
    server.on("/probe", {});
    network.setupURLMonitor();
    EXPECT_EQ(probesAfter(0), 1u);
    EXPECT_EQ(server.requests()[0].query, "timestamp=" + NOW);

    server.on("/probe", {.status = 503});
    // One millisecond short of ten seconds brings no probe; the next one does, and its 503 turns
    // the state to offline. From there the wait is five seconds. The second 503 adds no event,
    // since nothing changed.
    EXPECT_EQ(probesAfter(9999), 1u);
    EXPECT_EQ(probesAfter(1), 2u);
    EXPECT_EQ(probesAfter(4999), 2u);
    EXPECT_EQ(probesAfter(1), 3u);
    server.on("/probe", {});
    EXPECT_EQ(probesAfter(5000), 4u);
    EXPECT_EQ(events, "online ready offline online ");
}

TEST_F(Probing, ItGivesUpForGoodAfterFourFailuresAtTheStart) {
    network.setupURLMonitor();
    // The probe has no answer set yet, so four attempts fail one after another without any time
    // passing. Neither a good answer nor a return from the background starts the monitor again.
    EXPECT_EQ(probesAfter(0), 4u);
    server.on("/probe", {});
    core.sendNotification(Names::REACTIVATE_APP);
    EXPECT_EQ(probesAfter(60'000), 4u);
    EXPECT_EQ(events, "offline gave-up ");
}

TEST_F(Probing, AnAttemptThatGetsNoAnswerEndsAfterFourSeconds) {
    server.on("/probe", {.fault = LoopbackServer::Answer::Fault::Stall});
    network.setupURLMonitor();
    // Four attempts of four seconds make 16,000 milliseconds, so one less must still be silent.
    pass(Milliseconds(15'999));
    EXPECT_EQ(events, "");
    pass(Milliseconds(1));
    EXPECT_EQ(events, "offline gave-up ");
}

TEST_F(Probing, AfterTheBackgroundItWaitsItsFullDelayAgain) {
    server.on("/probe", {});
    network.setupURLMonitor();
    settle();
    // Nine of the ten seconds are used up before the background. They do not count afterwards: the
    // next probe takes 10,000 more.
    EXPECT_EQ(probesAfter(9000), 1u);
    core.sendNotification(Names::DEACTIVATE_APP);
    EXPECT_EQ(probesAfter(60'000), 1u);
    core.sendNotification(Names::REACTIVATE_APP);
    EXPECT_EQ(probesAfter(9999), 1u);
    EXPECT_EQ(probesAfter(1), 2u);
}

} // namespace
} // namespace zd
