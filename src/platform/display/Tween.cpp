/*
 * Steps the tween on each BEGIN_FRAME of the shared Clock. to() merges in new targets and
 * registers step(), which adds up elapsed time, turns it into an eased share and has apply() write
 * the values. The last step goes through end(), which sets the final values, unregisters through
 * cancel() and only then calls the handler, so a handler that calls to() is not undone.
 */
#include "platform/display/Tween.h"

#include <cmath>

namespace zd {
namespace {

struct Property {
    std::optional<double> TweenValues::*value;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

constexpr Property PROPERTIES[] = {
    {&TweenValues::x, &DisplayObject::x, &DisplayObject::setX},
    {&TweenValues::y, &DisplayObject::y, &DisplayObject::setY},
    {&TweenValues::scaleX, &DisplayObject::scaleX, &DisplayObject::setScaleX},
    {&TweenValues::scaleY, &DisplayObject::scaleY, &DisplayObject::setScaleY},
    {&TweenValues::alpha, &DisplayObject::alpha, &DisplayObject::setAlpha},
};

} // namespace

Tween::Tween(DisplayObject& target, Seconds duration, Easing ease)
    : _target(&target), _duration(duration), _ease(ease) {}

void Tween::to(const TweenValues& targets) {
    for (const Property& property : PROPERTIES)
        if (targets.*property.value) _to.*property.value = targets.*property.value;
    // With the start values empty, the next apply() reads them from the target, so changes made
    // before the first step count.
    _from = {};
    _elapsed = {};
    _startedAt = Clock::getInstance().now();
    _paused = false;
    if (!std::exchange(_active, true)) Clock::getInstance().addEventListener(Clock::BEGIN_FRAME, this, &Tween::step);
}

void Tween::step() {
    if (!_target) return cancel();
    if (_paused) return;
    // A tween that a timer started between two frames has had only a part of the first.
    const Clock& clock = Clock::getInstance();
    _elapsed += std::min(clock.frameTime(), clock.now() - _startedAt);
    // A zero duration ends here, before the division below.
    if (_elapsed + CLOCK_TOLERANCE >= _duration * _runs) return end();
    // With a duration of 2 s and three runs, 3 s gives phase 1.5, so the ease gets 0.5 on the way
    // back.
    const double phase = std::fmod(_elapsed / _duration, 2);
    apply(_ease(phase <= 1 ? phase : 2 - phase));
}

void Tween::apply(double share) {
    DisplayObject* target = _target.get();
    for (const Property& property : PROPERTIES) {
        const std::optional<double>& to = _to.*property.value;
        std::optional<double>& from = _from.*property.value;
        if (!to || !target) continue;
        if (!from) from = (target->*property.get)();
        (target->*property.set)(share == 1 ? *to : *from + (*to - *from) * share);
    }
}

void Tween::end() {
    if (!_active) return;
    // An odd number of runs ends on the targets, an even one back at the start values.
    apply(_runs % 2);
    cancel();
    // A copy is called, because the handler may replace itself or destroy the tween.
    if (const auto onComplete = _onComplete) onComplete();
}

void Tween::cancel() {
    _to = {};
    if (std::exchange(_active, false)) Clock::getInstance().removeEventListeners(this);
}

} // namespace zd
