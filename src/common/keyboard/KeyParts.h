#pragma once

#include "common/ui/buttons/ButtonComponent.h"
#include "common/ui/sprites/StaticSpriteComponent.h"

namespace zd {

/// What the keyboard and its shift keys build their keys with, from art that is already ripped.
struct KeyParts {
    /// Takes a key's place within the keyboard from design coordinates to whole pixels.
    static Point position(double x, double y);
    static std::shared_ptr<ButtonComponent> button(const SpriteRipperPtr& ripper, std::string_view title);
    /// An icon that is centred on the key once it is the key's child.
    static std::shared_ptr<StaticSpriteComponent> icon(const SpriteRipperPtr& ripper, std::string_view title,
                                                       const ButtonComponent& key);
};

} // namespace zd
