#pragma once

#include "common/ui/sprites/AnimatedSpriteComponent.h"
#include "zendrill/module/effects/SlimeColors.h"

namespace zd {

/// One drop of slime. It never animates.
class SplatComp : public AnimatedSpriteComponent {
public:
    static constexpr std::string_view SPLAT_DROP_GREEN = SPLAT_COLOR_ARRAY[0].splatDrops;
    static constexpr std::string_view SPLAT_DROP_YELLOW = SPLAT_COLOR_ARRAY[1].splatDrops;
    static constexpr std::string_view SPLAT_DROP_PINK = SPLAT_COLOR_ARRAY[2].splatDrops;

    /// The drops' art must have been ripped.
    void createSplat(const SpriteRipperPtr& ripper) { setupAnimatedSpriteComponent(ripper, SPLAT_DROP_GREEN); }
    /// Takes a shape and a rotation at random. An unknown colour keeps the present one.
    void chooseRandomSplat(std::string_view color);

private:
    void defaultStateFunc() override {}
};

} // namespace zd
