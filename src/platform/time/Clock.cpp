/*
 * Keeps a time that moves only when told to, and the calls that wait on it. Timed calls lie in a
 * map sorted by due time. Calls for after a frame wait in one list until runFrame has raised its
 * events, and then in a second, which advanceTo empties before it moves on.
 */
#include "platform/time/Clock.h"

#include "platform/core/Console.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <iterator>

namespace zd {

int64_t Clock::epochMillis() const {
    return toInt<int64_t>((_epochAtStart + _now).count());
}

Moment Moment::now() {
    const Clock& clock = Clock::getInstance();
    return {clock.epochMillis(), clock.now()};
}

Milliseconds Moment::elapsed() const {
    const Moment present = now();
    return std::max(Milliseconds(static_cast<double>(present.epochMillis - epochMillis)), present.uptime - uptime);
}

void Clock::setEpochMillis(int64_t millis) {
    // Keeps what the calendar read at time zero: setting 10,500 when the clock is at 500 stores
    // 10,000.
    _epochAtStart = Milliseconds(static_cast<double>(millis)) - _now;
}

void Clock::callLater(const Object* owner, Milliseconds delay, std::function<void()> callback) {
    // Even a call without a delay lies ahead, so one that keeps renewing itself cannot hold the clock up.
    _calls.emplace(_now + std::max(Milliseconds(1), delay), DelayedCall{owner, std::move(callback)});
}

void Clock::advanceTo(Milliseconds time) {
    runCallsAfterFrame();
    while (!_calls.empty() && _calls.begin()->first <= time + CLOCK_TOLERANCE) {
        // Taken out before it runs, because the callback may add calls; one that falls due by
        // `time` is made in this same loop.
        const auto due = _calls.extract(_calls.begin());
        _now = std::max(_now, due.key());
        if (due.mapped().owner) runTurn(due.mapped().callback);
    }
    // A call within the tolerance may have moved the clock a hair past `time`, and it must not go
    // back.
    _now = std::max(_now, time);
}

void Clock::callAfterFrame(const Object* owner, std::function<void()> callback) {
    _afterFrame.push_back({owner, std::move(callback)});
}

void Clock::runFrame() {
    _frameTime = _now - std::exchange(_lastFrame, _now);
    for (const std::string_view phase : {BEGIN_FRAME, ENTER_FRAME, EXIT_FRAME}) broadcast(phase);
    // The host draws the frame next, and only then makes these calls, or moves the clock on.
    std::move(_afterFrame.begin(), _afterFrame.end(), std::back_inserter(_afterDrawnFrame));
    _afterFrame.clear();
}

void Clock::runCallsAfterFrame() {
    // The list is emptied first, so a callback that moves the clock on cannot set off the same
    // calls again.
    for (const DelayedCall& call : std::exchange(_afterDrawnFrame, {}))
        if (call.owner) runTurn(call.callback);
}

std::optional<Milliseconds> Clock::nextCallTime() const {
    if (!_afterDrawnFrame.empty()) return _now;
    if (_calls.empty()) return std::nullopt;
    return _calls.begin()->first;
}

} // namespace zd
