#pragma once

#include "common/model/URLMonitor.h"
#include "platform/core/Singleton.h"

namespace zd {

/// Owns the connectivity probe, passes on its events, and says whether a request is worth sending.
class NetworkStatusVO : public EventDispatcher, public Singleton<NetworkStatusVO> {
public:
    static constexpr std::string_view URL_MONITOR_INITIAL_SETUP_COMPLETE =
        "NetworkStatusVO.urlMonitorInitialSetupComplete";
    static constexpr std::string_view URL_MONITOR_CHANGED_TO_ONLINE = "NetworkStatusVO.urlMonitorChangedToOnline";
    static constexpr std::string_view URL_MONITOR_CHANGED_TO_OFFLINE = "NetworkStatusVO.urlMonitorChangedToOffline";
    static constexpr std::string_view URL_MONITOR_TIMEOUT = "NetworkStatusVO.urlMonitorTimeout";

    /// Makes a probe of the file at that address.
    using MonitorFactory = std::function<std::shared_ptr<URLMonitor>(const std::string& url)>;

    /// Start-up hands this in before `setupURLMonitor`.
    void setMonitorFactory(MonitorFactory factory) { _makeMonitor = std::move(factory); }
    void setupURLMonitor();
    /// Null until it has been set up.
    URLMonitor* qlUrlMonitor() const { return _monitor.get(); }

    /// For a module started by a web page, which has no probe: from now on it counts as connected.
    void assumeOnline() { _assumedOnline = true; }
    bool isAssumedOnline() const { return _assumedOnline; }

    /// Asking before the probe's first answer is a programming error, and is reported.
    bool isConnectedToInternet() const;
    bool isStatusUnset() const { return !_assumedOnline && (!_monitor || _monitor->isStatusUnset()); }

private:
    friend Singleton;
    NetworkStatusVO() = default;

    void onStatusChange();

    MonitorFactory _makeMonitor;
    std::shared_ptr<URLMonitor> _monitor;
    bool _assumedOnline = false;
};

} // namespace zd
