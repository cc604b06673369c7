/*
 * Drives a clock from a QLTimer that ticks once a second and whose cycle count is the clock's
 * total time. Each tick moves the counter, checks the limit on unbroken running and then refreshes
 * the text.
 */
#include "common/tools/TimeTool.h"

#include "common/tools/NumberDigitFormatter.h"
#include "common/tools/QLLogger.h"
#include "platform/core/Numbers.h"

namespace zd {
namespace {

constexpr int SECONDS_PER_MINUTE = 60;

} // namespace

// The counter's start value is read from the timer, so `_timer` must stay declared before
// `_counter`.
TimeTool::TimeTool(int min, int sec, std::string_view dir, TextTarget targetTextField, int minuteTimeout,
                   int secondTimeout)
    : _timer(Seconds(1), min * SECONDS_PER_MINUTE + sec, [this] { onTick(); }),
      _direction(dir),
      _target(std::move(targetTextField)),
      _counter(dir == COUNT_DOWN ? getTimeTotal() : 0),
      _uptimeLimit(minuteTimeout * SECONDS_PER_MINUTE + secondTimeout) {
    if (dir != COUNT_DOWN && dir != COUNT_UP) QLLogger::switchNotFound(dir, "dir");
}

std::string TimeTool::formatTotalSecondsToString(int seconds) {
    const int minutes = seconds / SECONDS_PER_MINUTE;
    return NumberDigitFormatter::formatNumberToTens(minutes) + ":" +
           NumberDigitFormatter::formatNumberToTens(seconds % SECONDS_PER_MINUTE);
}

void TimeTool::start() {
    _uptime = 0;
    // A total of 0 never starts, which matters because QLTimer would take 0 cycles as endless. A
    // finished clock stays stopped too.
    if (!running() && !_timer.hasBeenCleared() && getTimeLoaded() < getTimeTotal()) _timer.start();
}

void TimeTool::pause() {
    _uptime = 0;
    _timer.stop();
}

int TimeTool::getProg() const {
    // The check avoids dividing by zero; 45 of 180 seconds give 25.
    return getTimeTotal() == 0 ? 0 : toInt(100.0 * getTimeLoaded() / getTimeTotal());
}

int TimeTool::getNumOfSecondsElapsed() const {
    return _direction == COUNT_DOWN ? getTimeTotal() - _counter : _counter;
}

int TimeTool::getNumOfSecondsRemaining() const {
    return _direction == COUNT_UP ? getTimeTotal() - _counter : _counter;
}

std::optional<std::string> TimeTool::getTimeText() const {
    return _target.owner ? _target.text() : _timeText;
}

void TimeTool::onTick() {
    ++_uptime;
    _counter += _direction == COUNT_UP ? 1 : -1;
    // Pausing or starting sets `_uptime` back to 0, so only unbroken running counts towards the
    // limit.
    if (_direction == COUNT_UP && _uptimeLimit != 0 && _uptime >= _uptimeLimit) {
        pause();
        dispatchEvent(Event::bubbling(MAX_CONTINUOUS_UPTIME_REACHED));
    }
    _timeText = formatTotalSecondsToString(_counter);
    if (_target.owner) _target.setText(*_timeText);
}

} // namespace zd
