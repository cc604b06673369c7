#include "platform/time/Timer.h"

namespace zd {

/// One start of a timer. The clock refers to it weakly, so letting go of it cancels the next call.
struct Timer::Run : Object {
    Run(Milliseconds interval, bool repeats, std::function<void()> callback)
        : interval(interval), repeats(repeats), callback(std::move(callback)) {
        schedule();
    }

    void schedule() {
        Clock::getInstance().callLater(this, interval, [this] {
            finished = !repeats;
            if (repeats) schedule();
            callback();
        });
    }

    Milliseconds interval;
    bool repeats;
    bool finished = false;
    std::function<void()> callback;
};

void Timer::startOnce(Milliseconds delay, std::function<void()> callback) {
    _run = make<Run>(delay, false, std::move(callback));
}

void Timer::startRepeating(Milliseconds interval, std::function<void()> callback) {
    _run = make<Run>(interval, true, std::move(callback));
}

bool Timer::running() const {
    return _run && !_run->finished;
}

} // namespace zd
