#pragma once

#include "common/model/URLMonitor.h"
#include "platform/net/HttpTransfer.h"

namespace zd {

/// Decides whether the app is online by loading a small file again and again. If its first attempts all fail, it
/// gives up and stays offline for good.
class QLURLMonitor : public URLMonitor {
public:
    static constexpr int MAX_INITIAL_TIMEOUTS = 4;
    static constexpr Milliseconds REQUEST_TIMEOUT_DURATION{4000};
    static constexpr Milliseconds NEXT_POLL_TIMER_ONLINE{10000};
    static constexpr Milliseconds NEXT_POLL_TIMER_OFFLINE{5000};

    /// Makes this the kind of probe that NetworkStatusVO sets up.
    static void install();

    explicit QLURLMonitor(std::string url);

    void startInitialSetup() override { startNextRequest(); }
    /// Stops the timer. A probe under way goes on.
    void deactivate() override { _timer.stop(); }
    /// A timer that was stopped waits its full delay again.
    void reactivate() override;

    std::string_view currentStatus() const override { return _currentStatus; }

private:
    using Step = void (QLURLMonitor::*)();

    void startNextRequest();
    void onSuccess();
    void onFailure();
    void updateStatus(std::string_view status);
    void schedule(Milliseconds delay, Step step);

    std::string _url;
    std::shared_ptr<HttpTransfer> _loader = make<HttpTransfer>();
    std::string_view _currentStatus = STATUS_UNSET;
    int _initialTimeoutsCount = 0;
    /// Times either the probe under way or the wait for the next one.
    Timer _timer;
    Milliseconds _delay{};
    /// What the timer is meant to do; null before the start and after giving up.
    Step _nextStep = nullptr;
};

} // namespace zd
