#pragma once

#include "platform/events/EventDispatcher.h"

namespace zd {

/// The connectivity probe, as NetworkStatusVO sees it. It changes its status before it reports the end of its set-up.
class URLMonitor : public EventDispatcher {
public:
    static constexpr std::string_view STATUS_CHANGE = "QLURLMonitor.statusChange";
    static constexpr std::string_view INITIAL_SETUP_COMPLETE = "QLURLMonitor.initialSetupComplete";
    static constexpr std::string_view INITIAL_SETUP_TIMEOUT = "QLURLMonitor.initialSetupTimeout";

    static constexpr std::string_view STATUS_UNSET = "unset";
    static constexpr std::string_view STATUS_ONLINE = "online";
    static constexpr std::string_view STATUS_OFFLINE = "offline";

    virtual void startInitialSetup() = 0;
    virtual void deactivate() = 0;
    virtual void reactivate() = 0;

    virtual std::string_view currentStatus() const = 0;
    bool isStatusUnset() const { return currentStatus() == STATUS_UNSET; }
    bool isStatusOnline() const { return currentStatus() == STATUS_ONLINE; }
    bool isStatusOffline() const { return currentStatus() == STATUS_OFFLINE; }
};

} // namespace zd
