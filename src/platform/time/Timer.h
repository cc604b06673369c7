#pragma once

#include "platform/time/Clock.h"

namespace zd {

/// Calls back once or at an interval. It stops when destroyed, so as a member it ends with its owner. The callback
/// may stop, restart or destroy the timer.
class Timer {
public:
    Timer() = default;
    Timer(Timer&&) = default;
    Timer& operator=(Timer&&) = default;

    /// Each of these replaces what the timer was doing.
    void startOnce(Milliseconds delay, std::function<void()> callback);
    void startRepeating(Milliseconds interval, std::function<void()> callback);

    void stop() { _run.reset(); }
    bool running() const;

private:
    struct Run;

    std::shared_ptr<Run> _run;
};

} // namespace zd
