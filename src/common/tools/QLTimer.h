#pragma once

#include "platform/time/Timer.h"

namespace zd {

/// A repeating timer with a callback for each cycle and one for the end. It stops when destroyed, and a callback may
/// stop, clear or destroy it.
class QLTimer : public Object {
public:
    using Callback = std::function<void()>;

    /// With 0 cycles it repeats without end.
    explicit QLTimer(Milliseconds duration, int numCycles = 0, Callback onCycle = {}, Callback onComplete = {})
        : _duration(duration),
          _repeatCount(numCycles),
          _onCycle(std::move(onCycle)),
          _onComplete(std::move(onComplete)) {}

    /// Begins a whole cycle now, and goes on with the cycles that are left.
    void start();
    void stop() { _timer.stop(); }
    /// Stops, and forgets the cycles run so far.
    void reset();
    /// Stops, and drops both callbacks for good.
    void clearTimer();

    int currentCount() const { return _currentCount; }
    int repeatCount() const { return _repeatCount; }
    bool running() const { return _timer.running(); }
    bool hasBeenCleared() const { return _hasBeenCleared; }

private:
    void onTick();

    Timer _timer;
    Milliseconds _duration;
    int _repeatCount;
    int _currentCount = 0;
    Callback _onCycle;
    Callback _onComplete;
    bool _hasBeenCleared = false;
};

} // namespace zd
