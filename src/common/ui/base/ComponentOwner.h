#pragma once

#include "common/model/ScaleTool.h"
#include "common/ui/sprites/SpriteRipper.h"
#include "platform/display/Sprite.h"

namespace zd {

class ButtonComponent;
class QLComponent;
class SoundManager;
class StaticSpriteComponent;

using ComponentPtr = std::shared_ptr<QLComponent>;

/// What views and components have in common: a list of components that enabling, animation and clearing pass down
/// to, and the operations that take design coordinates to the screen.
class ComponentOwner : public Sprite, public ScaleTool {
public:
    /// Once true it stays so, and whatever is called on the object then does nothing.
    bool isCleared() const { return _cleared; }

    /// Clears a component and takes it off the display. Null is ignored.
    void clearSingleComponent(ComponentPtr component, bool removeFromComponentsAr = false);
    void removeFromComponentsAr(const QLComponent& component);

    /// Reaches the input fields among the children, and among the children of child components.
    void lockInputFocus();
    void unlockInputFocus();

    void sendCustomEvent(std::string_view name, Body body = {});

    Point rescalePoint(double x, double y) const { return {double(rescaleX(x)), double(rescaleY(y))}; }
    int getStageWidth() const { return screenResX(); }
    int getStageHeight() const { return screenResY(); }
    static bool playingOnComputer() { return FlashVarsVO::getInstance().playingOnComputer(); }
    static SoundManager& soundManager();

protected:
    /// Lists a component, puts it on top of the parent, which is this object unless given, and hands it back.
    template <class Component>
    std::shared_ptr<Component> adopt(std::shared_ptr<Component> component, Sprite* parent = nullptr) {
        if (isCleared()) return component;
        componentsAr.push_back(component);
        return (parent ? parent : this)->addChild(std::move(component));
    }

    /// These rip the art under the title and make a component of it, which is not yet listed or shown.
    static std::shared_ptr<ButtonComponent> buildButton(const SpriteRipperPtr& ripper, std::string_view title,
                                                        const Art& art, Point position, bool requiresLockedState,
                                                        bool requiresDeactivatedState);
    static std::shared_ptr<StaticSpriteComponent>
    buildStaticSprite(const SpriteRipperPtr& ripper, std::string_view title, const Art& art, Point position);

    /// Each of these walks the list as it was at the start, so a step may change it.
    void enableListed();
    void disableListed();
    void animateListed();
    /// Also empties the list.
    void clearListed();

    void markCleared() { _cleared = true; }

    /// In the order in which they were made. Each lies somewhere inside this object.
    std::vector<ComponentPtr> componentsAr;
    /// The view's frame cache.
    SpriteRipperPtr _spriteRipper;

private:
    void setInputFocusLocked(bool locked);

    bool _cleared = false;
};

} // namespace zd
