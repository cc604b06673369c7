/*
 * Shows a single frame that is looked up by name when the sprite is set up.
 */
#include "common/ui/sprites/StaticSpriteComponent.h"

namespace zd {

void StaticSpriteComponent::setupStaticSpriteComponent(const SpriteRipperPtr& ripper, std::string_view frameName,
                                                       std::optional<Point> position) {
    // Has to come first, because the name is looked up in the ripper that this stores.
    setupMe(ripper);
    setupFrameName(frameName);
    if (position) setPosition(*position);
    setMouseEnabled(false);
}

void StaticSpriteComponent::setupFrameName(std::string_view frameName) {
    if (const auto frame = _spriteRipper->getFrameObjectByLabel(std::string(frameName))) showFrame(*frame);
}

} // namespace zd
