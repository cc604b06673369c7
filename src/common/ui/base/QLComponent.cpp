/*
 * Gives widgets their life cycle: enabling and disabling pass down the list, animation runs only
 * while enabled, and clearing is final. A widget also owns one tween and a list of timers, both
 * stopped by the clearing. The cleared flag and the tween flag guard the operations, so late calls
 * have no effect.
 */
#include "common/ui/base/QLComponent.h"

#include "common/tools/QLLogger.h"
#include "common/ui/buttons/ButtonComponent.h"
#include "common/ui/sprites/StaticSpriteComponent.h"

#include <algorithm>

namespace zd {

void QLComponent::enableMe() {
    if (isCleared()) return;
    enabled = true;
    enableListed();
}

void QLComponent::disableMe() {
    // There is no check for a cleared component here, because clearing calls this after setting
    // the mark.
    enabled = false;
    disableListed();
}

void QLComponent::animateMe() {
    if (enabled) animateListed();
}

void QLComponent::clearComponentData() {
    if (isCleared()) return;
    // The mark comes first, so that events sent and enabling attempted during the steps below do
    // nothing, and a nested call returns at once.
    markCleared();
    disableMe();
    clearAllQLTimers();
    // The tween still jumps to its end, but nothing of a cleared component may run.
    _tween.setOnComplete(nullptr);
    clearComponents();
    disableTween();
}

void QLComponent::clearComponents() {
    _tween.end();
    clearListed();
}

void QLComponent::setPosition(Point position) {
    if (_tweenEnabled) _tween.end();
    setXY(position);
}

void QLComponent::enableTween(Seconds duration) {
    // A repeated call keeps the duration of the first; a later change goes through tween().
    if (_tweenEnabled || isCleared()) return;
    _tweenEnabled = true;
    _tween.setDuration(duration);
}

void QLComponent::tweenParams(const TweenValues& values) {
    if (_tweenEnabled) _tween.to(values);
}

void QLComponent::onTweenComplete(std::function<void()> handler) {
    if (_tweenEnabled) _tween.setOnComplete(std::move(handler));
}

void QLComponent::sendEvent(std::string_view name, bool lockOverride) {
    if (isCleared()) return;
    // The override passes the lock only; a cleared component stays silent even with it.
    if (_locked && !lockOverride)
        return QLLogger::warning(
            toString() + " tried to call sendEvent(" + std::string(name) +
            ") but it is locked. If you want to send the event you need to send through a lockOverride");
    dispatchEvent(Event::bubbling(name));
}

std::shared_ptr<ButtonComponent> QLComponent::createButton(const SpriteRipperPtr& ripper, std::string_view title,
                                                           const Art& art, double x, double y, bool nudgeIsRequired,
                                                           bool requiresLockedState, bool requiresDeactivatedState) {
    // On a cleared component the button is still built and returned, but adopt neither lists nor
    // shows it.
    return adopt(buildButton(ripper, title, art, translatePoint(x, y, nudgeIsRequired), requiresLockedState,
                             requiresDeactivatedState));
}

std::shared_ptr<StaticSpriteComponent> QLComponent::createStaticSprite(const SpriteRipperPtr& ripper,
                                                                       std::string_view title, const Art& art, double x,
                                                                       double y, bool nudgeIsRequired) {
    return adopt(buildStaticSprite(ripper, title, art, translatePoint(x, y, nudgeIsRequired)));
}

void QLComponent::reorderComponents(const std::vector<ComponentPtr>& components) {
    std::vector<const QLComponent*> present;
    std::vector<size_t> depths;
    for (const ComponentPtr& component : components) {
        // Null entries and components with another parent are skipped, so they take no depth.
        if (!component || component->parent() != this) continue;
        present.push_back(component.get());
        depths.push_back(*getChildIndex(*component));
    }
    std::sort(depths.begin(), depths.end());
    // If C at depth 4 and A at depth 1 are given in that order, the sorted depths 1 and 4 put C at
    // 1 and A at 4.
    for (size_t place = 0; place < present.size(); ++place) setChildIndex(*present[place], depths[place]);
}

std::shared_ptr<QLTimer> QLComponent::createQLTimer(std::shared_ptr<QLTimer> timer, Milliseconds duration,
                                                    int numCycles, QLTimer::Callback onCycle,
                                                    QLTimer::Callback onComplete, bool autoStart) {
    // A replacement is a new object, so the caller must keep the returned pointer and not the one
    // passed in.
    if (!timer || timer->hasBeenCleared())
        timer = make<QLTimer>(duration, numCycles, std::move(onCycle), std::move(onComplete));
    timer->reset();
    // A reused timer is usually listed already, and a second entry would have it cleared twice.
    if (std::find(_timers.begin(), _timers.end(), timer) == _timers.end()) _timers.push_back(timer);
    // A cleared component still gets a timer, but one that is not started here.
    if (autoStart && !isCleared()) timer->start();
    return timer;
}

void QLComponent::clearAllQLTimers() {
    // The list is emptied before the walk, so a timer callback that changes it cannot upset the
    // iteration.
    for (const auto& timer : std::exchange(_timers, {})) timer->clearTimer();
}

} // namespace zd
