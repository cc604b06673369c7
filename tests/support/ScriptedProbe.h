#pragma once

#include "common/model/NetworkStatusVO.h"

namespace zd {

/// A connectivity probe that asks no server: the app is online for as long as the test's flag says so.
class ScriptedProbe : public URLMonitor {
public:
    static void install(const bool& online) {
        NetworkStatusVO& network = NetworkStatusVO::getInstance();
        network.setMonitorFactory([&online](const std::string&) { return make<ScriptedProbe>(online); });
        network.setupURLMonitor();
    }

    explicit ScriptedProbe(const bool& online) : _online(online) {}

    void startInitialSetup() override {}
    void deactivate() override {}
    void reactivate() override {}
    std::string_view currentStatus() const override { return _online ? STATUS_ONLINE : STATUS_OFFLINE; }

private:
    const bool& _online;
};

} // namespace zd
