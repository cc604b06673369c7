#pragma once

#include "common/tools/QLTimer.h"

namespace zd {

/// A clock that counts whole seconds down or up, and stops by itself when its time has run.
class TimeTool : public EventDispatcher {
public:
    static constexpr std::string_view COUNT_DOWN = "countDown";
    static constexpr std::string_view COUNT_UP = "countUp";
    /// A clock that counts up has paused itself, having run for its time-out without a break.
    static constexpr std::string_view MAX_CONTINUOUS_UPTIME_REACHED = "maxContinuousUptimeReached";

    /// A weak reference to any Object with `text` and `setText`, for the clock to keep up to date.
    struct TextTarget {
        TextTarget(std::nullptr_t = nullptr) {}

        template <class T>
        TextTarget(T* component)
            : owner(component),
              text([component] { return std::string(component->text()); }),
              setText([component](const std::string& text) { component->setText(text); }) {}

        Weak<Object> owner;
        std::function<std::string()> text;
        std::function<void(const std::string&)> setText;
    };

    TimeTool(int min, int sec, std::string_view dir, TextTarget targetTextField = nullptr, int minuteTimeout = 0,
             int secondTimeout = 0);

    /// Minutes and seconds of at least two digits each: "03:00".
    static std::string formatTotalSecondsToString(int seconds);

    void start();
    void pause();
    void resume() { start(); }
    void clearData() { _timer.clearTimer(); }

    bool running() const { return _timer.running(); }
    int getTimeTotal() const { return _timer.repeatCount(); }
    int getTimeLoaded() const { return _timer.currentCount(); }
    /// The share of the time that has run, in whole per cent.
    int getProg() const;
    int getNumOfSecondsElapsed() const;
    int getNumOfSecondsRemaining() const;
    /// The target's text; without a target, the clock's own, which is none before the first tick.
    std::optional<std::string> getTimeText() const;

private:
    void onTick();

    QLTimer _timer;
    std::string _direction;
    TextTarget _target;
    int _counter;
    int _uptimeLimit;
    int _uptime = 0;
    std::optional<std::string> _timeText;
};

} // namespace zd
