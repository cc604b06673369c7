/*
 * Implements the upkeep of listed components that views and widgets share. The build functions
 * make a component from ripped art, adopt lists and shows it, and the walks then pass enabling,
 * disabling, animation and clearing down the list. The list and the display tree are separate: the
 * walks follow the list, while the input focus lock follows the children.
 */
#include "common/ui/base/ComponentOwner.h"

#include "common/tools/CustomEvent.h"
#include "common/tools/IInputTextComponent.h"
#include "common/ui/buttons/ButtonComponent.h"
#include "common/ui/sound/SoundManager.h"
#include "common/ui/sprites/StaticSpriteComponent.h"

#include <algorithm>

namespace zd {

// The pointer is taken by value, which keeps the component alive while it is taken off the display
// and erased from the list.
void ComponentOwner::clearSingleComponent(ComponentPtr component, bool removeFromComponentsAr) {
    if (!component) return;
    component->clearComponentData();
    // The component may sit in a nested parent, so it is removed from whatever parent it has,
    // provided that lies inside this object.
    if (contains(component.get())) component->removeFromParent();
    if (removeFromComponentsAr) this->removeFromComponentsAr(*component);
}

// Matches by address and does nothing when the component is not listed. It neither clears the
// component nor takes it off the display.
void ComponentOwner::removeFromComponentsAr(const QLComponent& component) {
    const auto found = std::find_if(componentsAr.begin(), componentsAr.end(),
                                    [&](const ComponentPtr& listed) { return listed.get() == &component; });
    if (found != componentsAr.end()) componentsAr.erase(found);
}

void ComponentOwner::lockInputFocus() {
    setInputFocusLocked(true);
}

void ComponentOwner::unlockInputFocus() {
    setInputFocusLocked(false);
}

void ComponentOwner::setInputFocusLocked(bool locked) {
    for (const auto& child : children()) {
        // An input field is locked itself and not searched further. Children that are neither
        // fields nor components are passed over, along with what they contain.
        if (auto* field = dynamic_cast<IInputTextComponent*>(child.get()))
            locked ? field->lockFocus() : field->unlockFocus();
        else if (auto* component = dynamic_cast<QLComponent*>(child.get()))
            component->setInputFocusLocked(locked);
    }
}

void ComponentOwner::sendCustomEvent(std::string_view name, Body body) {
    if (!isCleared()) dispatchEvent(CustomEvent(name, std::move(body)));
}

SoundManager& ComponentOwner::soundManager() {
    return SoundManager::getInstance();
}

std::shared_ptr<ButtonComponent> ComponentOwner::buildButton(const SpriteRipperPtr& ripper, std::string_view title,
                                                             const Art& art, Point position, bool requiresLockedState,
                                                             bool requiresDeactivatedState) {
    // The art must be in the ripper before the setup, which refers to it by the same title.
    ripper->ripButton(art, title);
    const auto button = make<ButtonComponent>();
    button->setupButtonComponent(ripper, title, position, title);
    if (requiresLockedState) button->setupLockedAnimAr();
    if (requiresDeactivatedState) button->setupDeactivatedAnimAr();
    return button;
}

std::shared_ptr<StaticSpriteComponent> ComponentOwner::buildStaticSprite(const SpriteRipperPtr& ripper,
                                                                         std::string_view title, const Art& art,
                                                                         Point position) {
    ripper->ripSprite(art, title);
    const auto sprite = make<StaticSpriteComponent>();
    sprite->setupStaticSpriteComponent(ripper, title, position);
    return sprite;
}

void ComponentOwner::enableListed() {
    // The copy shares ownership, so a component that an earlier step removes from the list stays
    // alive until the walk ends.
    for (const ComponentPtr& component : std::vector(componentsAr)) component->enableMe();
}

void ComponentOwner::disableListed() {
    for (const ComponentPtr& component : std::vector(componentsAr)) component->disableMe();
}

void ComponentOwner::animateListed() {
    for (const ComponentPtr& component : std::vector(componentsAr))
        if (component->isAnimated) component->animateMe();
}

void ComponentOwner::clearListed() {
    // The list is already empty when the first component is cleared, so there is no need to erase
    // them one by one.
    for (const ComponentPtr& component : std::exchange(componentsAr, {})) clearSingleComponent(component);
}

} // namespace zd
