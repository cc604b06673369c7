#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Easing.h"
#include "platform/time/Clock.h"

namespace zd {

/// The properties that a tween moves: `{.x = 10, .alpha = 0}`.
struct TweenValues {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> alpha;
};

/// Moves a display object's properties to target values, a step each frame. It stops when it or its target goes,
/// so it is usually a plain member of its owner.
class Tween : public Object {
public:
    Tween(DisplayObject& target, Seconds duration, Easing ease = easing::linear);

    Seconds duration() const { return _duration; }
    void setDuration(Seconds duration) { _duration = duration; }
    void setEase(Easing ease) { _ease = ease; }
    /// Plays that many runs of the duration, every second one backwards.
    void setReflectedRuns(int runs) { _runs = runs; }
    /// Called each time that the targets are reached. It may restart or destroy the tween. Null removes it.
    void setOnComplete(std::function<void()> onComplete) { _onComplete = std::move(onComplete); }

    /// Starts afresh from the present values, also when paused. Targets not yet reached stay, unless replaced.
    void to(const TweenValues& targets);

    /// Whether there are targets still to reach.
    bool active() const { return _active; }
    bool paused() const { return _paused; }
    void setPaused(bool paused) { _paused = paused; }

    /// Jumps to the end values and completes. Does nothing unless active.
    void end();
    /// Stops where it is and forgets the targets, without completing.
    void cancel();

private:
    void step();
    void apply(double share);

    Weak<DisplayObject> _target;
    Seconds _duration;
    Easing _ease;
    int _runs = 1;
    std::function<void()> _onComplete;
    TweenValues _from;
    TweenValues _to;
    Milliseconds _startedAt{};
    Seconds _elapsed{};
    bool _active = false;
    bool _paused = false;
};

} // namespace zd
