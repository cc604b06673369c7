#pragma once

#include "common/tools/QLTimer.h"
#include "common/ui/base/ComponentOwner.h"
#include "platform/display/Tween.h"

namespace zd {

/// What every widget honours.
class IQLComponent {
public:
    virtual ~IQLComponent() = default;

    virtual void enableMe() = 0;
    virtual void disableMe() = 0;
    virtual void clearComponentData() = 0;
};

/// The base of every widget and layer that a view holds. Its owner enables, locks, animates and finally clears it,
/// and it passes all but the lock on to its own components. It has at most one tween.
class QLComponent : public ComponentOwner, public IQLComponent {
public:
    /// Whether the owner calls `animateMe` on every frame.
    bool isAnimated = false;
    /// A widget takes no input, and stands still, while this is false.
    bool enabled = false;

    /// By these a layout box finds its children.
    std::string componentName;
    std::string groupName;
    bool isDragAndDropComponent = true;
    /// Whatever the owner attaches.
    Body qlMetaData;

    void enableMe() override;
    void disableMe() override;
    virtual void lockMe() { _locked = true; }
    virtual void unlockMe() { _locked = false; }
    bool locked() const { return _locked; }
    virtual void animateMe();
    /// Afterwards nothing of the component runs, and it cannot be enabled again.
    void clearComponentData() override;

    /// Ends a running tween first, so that the new position wins.
    virtual void setPosition(Point position);
    /// The position in the parent, and the size as shown.
    virtual Rect bounds() const { return {x(), y(), width(), height()}; }

    /// The first call makes the tween. Until then, and after clearing, the other tween operations do nothing.
    void enableTween(Seconds duration = Seconds(1));
    void disableTween() { _tweenEnabled = false; }
    bool tweenEnabled() const { return _tweenEnabled; }
    void tweenParams(const TweenValues& values);
    void tweenTo(Point position) { tweenParams({.x = position.x, .y = position.y}); }
    void tweenXto(double x) { tweenParams({.x = x}); }
    void tweenYto(double y) { tweenParams({.y = y}); }
    void onTweenComplete(std::function<void()> handler);
    /// For its duration, easing and pausing. Targets go through `tweenParams`.
    Tween& tween() { return _tween; }

    /// Dispatches a plain bubbling event, unless the component is locked.
    void sendEvent(std::string_view name, bool lockOverride = false);

    std::shared_ptr<ButtonComponent> createButton(const SpriteRipperPtr& ripper, std::string_view title, const Art& art,
                                                  double x = 0, double y = 0, bool nudgeIsRequired = true,
                                                  bool requiresLockedState = false,
                                                  bool requiresDeactivatedState = false);
    std::shared_ptr<StaticSpriteComponent> createStaticSprite(const SpriteRipperPtr& ripper, std::string_view title,
                                                              const Art& art, double x = 0, double y = 0,
                                                              bool nudgeIsRequired = true);
    /// Restacks children, the first lowest, among the depths that they hold now.
    void reorderComponents(const std::vector<ComponentPtr>& components);

    /// Gives a timer that is cleared with the component. One that is handed back is reused as it was made, unless it
    /// has been cleared.
    std::shared_ptr<QLTimer> createQLTimer(std::shared_ptr<QLTimer> timer, Milliseconds duration, int numCycles = 0,
                                           QLTimer::Callback onCycle = {}, QLTimer::Callback onComplete = {},
                                           bool autoStart = true);
    void clearAllQLTimers();

    /// Ends the tween, and clears and removes the listed components. The component itself stays usable.
    void clearComponents();

    virtual std::string toString() const { return "[object " + className() + "]"; }

private:
    Tween _tween{*this, Seconds(1)};
    bool _tweenEnabled = false;
    bool _locked = false;
    std::vector<std::shared_ptr<QLTimer>> _timers;
};

} // namespace zd
