#include "common/tools/QLTimer.h"

#include "platform/core/Console.h"

namespace zd {

void QLTimer::start() {
    _timer.startRepeating(_duration, [this] { onTick(); });
}

void QLTimer::reset() {
    stop();
    _currentCount = 0;
}

void QLTimer::clearTimer() {
    stop();
    _onCycle = _onComplete = nullptr;
    _hasBeenCleared = true;
}

void QLTimer::onTick() {
    ++_currentCount;
    // The callbacks run as copies because they may drop the originals. One that throws must not make the timer endless.
    const Weak<QLTimer> self(this);
    if (const Callback onCycle = _onCycle) runTurn(onCycle);
    if (!self || !running() || _repeatCount == 0 || _currentCount < _repeatCount) return;
    stop();
    if (const Callback onComplete = _onComplete) onComplete();
}

} // namespace zd
