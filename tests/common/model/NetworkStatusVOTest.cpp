/*
 * Drives the connection status with a scripted probe in place of a real one. NetworkStatusVO
 * obtains its monitor from a factory when setupURLMonitor() runs, then translates the monitor's
 * events into its own and answers isConnectedToInternet(). The tests also cover the answer before
 * any probe exists, and the device conditions that can overrule an online probe.
 */
#include "common/model/NetworkStatusVO.h"

#include "common/model/FlashVarsVO.h"
#include "common/model/Settings.h"
#include "platform/host/Application.h"
#include "support/ModelTest.h"

namespace zd {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Does no probing of its own: starting it only sets a flag, and a test moves the status by calling
// become().
struct ScriptedMonitor : URLMonitor {
    void startInitialSetup() override { started = true; }
    void deactivate() override {}
    void reactivate() override {}
    std::string_view currentStatus() const override { return status; }

    void become(std::string_view next) {
        // The status changes before the event goes out, so a listener that asks currentStatus()
        // sees the new value.
        status = next;
        dispatchEvent(Event::bubbling(STATUS_CHANGE));
    }

    bool started = false;
    // Only a view, so the text given to become() must outlive the monitor's use of it; the tests
    // pass the URLMonitor constants.
    std::string_view status = STATUS_UNSET;
};

class NetworkStatusVOTest : public ModelTest {
protected:
    NetworkStatusVOTest() {
        // The factory runs later, inside setupURLMonitor(). It captures the fixture, notes the
        // address asked for and hands out the monitor the test controls.
        network.setMonitorFactory([this](const std::string& url) {
            probed = url;
            return monitor;
        });
    }

    NetworkStatusVO& network = NetworkStatusVO::getInstance();
    std::shared_ptr<ScriptedMonitor> monitor = make<ScriptedMonitor>();
    std::string probed;
};

TEST_F(NetworkStatusVOTest, TheProbesEventsArePassedOn) {
    launch();
    std::vector<std::string> heard;
    for (const auto type :
         {NetworkStatusVO::URL_MONITOR_CHANGED_TO_ONLINE, NetworkStatusVO::URL_MONITOR_CHANGED_TO_OFFLINE,
          NetworkStatusVO::URL_MONITOR_INITIAL_SETUP_COMPLETE, NetworkStatusVO::URL_MONITOR_TIMEOUT})
        network.addEventListener(type, this, [&](Event& event) { heard.push_back(event.type()); });
    // The server must be chosen before the setup, because the probe's address is built from it
    // there.
    Settings::getInstance().useServer("http://localhost:1");
    network.setupURLMonitor();
    EXPECT_TRUE(monitor->started);
    EXPECT_THAT(probed, StartsWith("http://localhost:1/support2/global/1point7/"));

    // A change to the unset status is not passed on, so five dispatched events leave four in
    // `heard`.
    monitor->become(URLMonitor::STATUS_UNSET);
    monitor->become(URLMonitor::STATUS_ONLINE);
    monitor->dispatchEvent(Event(URLMonitor::INITIAL_SETUP_COMPLETE));
    EXPECT_TRUE(network.isConnectedToInternet());
    monitor->become(URLMonitor::STATUS_OFFLINE);
    monitor->dispatchEvent(Event(URLMonitor::INITIAL_SETUP_TIMEOUT));
    EXPECT_FALSE(network.isConnectedToInternet());
    EXPECT_THAT(heard, ElementsAre("NetworkStatusVO.urlMonitorChangedToOnline",
                                   "NetworkStatusVO.urlMonitorInitialSetupComplete",
                                   "NetworkStatusVO.urlMonitorChangedToOffline", "NetworkStatusVO.urlMonitorTimeout"));
}

TEST_F(NetworkStatusVOTest, AskingTooEarlyIsReportedUnlessAPageStartedTheGame) {
    EXPECT_FALSE(network.isConnectedToInternet());
    EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("Attempted to check isConnectedToInternet before")));

    // This stands in for a probe, so the question is answered without a report. The permission
    // flag is still consulted on each call and can turn the answer to false.
    network.assumeOnline();
    EXPECT_TRUE(network.isConnectedToInternet());
    FlashVarsVO::getInstance().internetConnectionAllowed = false;
    EXPECT_FALSE(network.isConnectedToInternet());
}

TEST_F(NetworkStatusVOTest, ATabletAlsoAsksItsOwnNetworkService) {
    FlashVarsVO::getInstance().populateVO({.capabilities = {.playingOnComputer = false}, .wifiOnly = true});
    network.setupURLMonitor();
    monitor->become(URLMonitor::STATUS_ONLINE);
    EXPECT_TRUE(network.isConnectedToInternet());
    // The probe still says online, but with wifiOnly set a tablet without wifi counts as
    // disconnected.
    Application::getInstance().device.connectedByWifi = false;
    EXPECT_FALSE(network.isConnectedToInternet());
}

} // namespace
} // namespace zd
