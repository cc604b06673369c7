#pragma once

#include "platform/core/Singleton.h"
#include "platform/events/EventDispatcher.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace zd {

using Milliseconds = std::chrono::duration<double, std::milli>;
using Seconds = std::chrono::duration<double>;

/// The app's only source of time and of frames. It stands still until the host moves it: by the real time in a
/// window, by a frame's length in the driver and in tests.
class Clock : public EventDispatcher, public Singleton<Clock> {
public:
    static constexpr int FRAME_RATE = 60;
    static constexpr Milliseconds FRAME_LENGTH{1000.0 / FRAME_RATE};

    /// The three events of every frame, in order. Tweens move in the first and the app works in the second.
    static constexpr std::string_view BEGIN_FRAME = "beginFrame";
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view EXIT_FRAME = "exitFrame";

    /// The time since the app started.
    Milliseconds now() const { return _now; }
    /// The calendar time, in milliseconds since 1970.
    int64_t epochMillis() const;
    /// The time from the previous frame to this one.
    Milliseconds frameTime() const { return _frameTime; }

    /// Calls back once after the delay, unless the owner has gone by then.
    void callLater(const Object* owner, Milliseconds delay, std::function<void()> callback);
    /// Calls back once the frame under way, or else the next, has been drawn, before the one after it; unless the owner
    /// has gone by then. For work that can wait a frame, so that it does not add to one that is busy already: a host
    /// with time to spare makes the call as soon as the frame has been shown.
    void callAfterFrame(const Object* owner, std::function<void()> callback);

    /// For the host: says what the calendar time is now.
    void setEpochMillis(int64_t millis);
    /// For the host: moves on, making each call that falls due at its own time.
    void advanceTo(Milliseconds time);
    /// For the host: raises the events of one frame.
    void runFrame();
    /// For the host: makes the calls put off until a frame that has now been drawn. Moving on makes them too.
    void runCallsAfterFrame();
    /// For the host: when the next delayed call falls due.
    std::optional<Milliseconds> nextCallTime() const;

private:
    friend Singleton;
    Clock() = default;

    struct DelayedCall {
        Weak<const Object> owner;
        std::function<void()> callback;
    };

    Milliseconds _now{};
    Milliseconds _lastFrame{};
    Milliseconds _frameTime{};
    Milliseconds _epochAtStart{1'800'000'000'000.0};
    std::multimap<Milliseconds, DelayedCall> _calls;
    std::vector<DelayedCall> _afterFrame;
    std::vector<DelayedCall> _afterDrawnFrame;
};

/// A moment as the calendar and the app's clock both have it. The calendar goes on while the computer sleeps, when the
/// app's clock stands still, but it can also be set back; so the time since is whichever of the two has gone further.
struct Moment {
    int64_t epochMillis = 0;
    Milliseconds uptime{};

    static Moment now();
    Milliseconds elapsed() const;
};

/// Sixty frame lengths add up to a hair less than a second, which must not put anything off by a frame.
constexpr Milliseconds CLOCK_TOLERANCE{0.001};

} // namespace zd
