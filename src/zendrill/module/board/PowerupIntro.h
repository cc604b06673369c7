#pragma once

#include "common/ui/sprites/AnimatedSpriteComponent.h"

namespace zd {

/// The flourish over a tile that turns gold or diamond. It plays once, and is hidden the rest of the time.
class PowerupIntro : public AnimatedSpriteComponent {
public:
    PowerupIntro();

    void play();

private:
    void defaultStateFunc() override;
};

} // namespace zd
