#pragma once

#include "common/ui/carousel/InstructionsComponent.h"

#include <array>

namespace zd {

/// Shows the pages of a ripped sequence one at a time behind a window, endlessly in both directions. It slides on by
/// itself when a page has rested for TWEEN_DELAY.
class InstructionCarouselComponent : public QLComponent {
public:
    static constexpr Seconds TWEEN_DUR{0.6};
    static constexpr Milliseconds TWEEN_DELAY{4000};
    /// The places of the three panes, in design pixels. Only the centre one is inside the window.
    static constexpr double LEFT_X = -600;
    static constexpr double CENTER_X = 0;
    static constexpr double RIGHT_X = 600;
    static constexpr std::array POS_AR{LEFT_X, CENTER_X, RIGHT_X};

    /// The owner has ripped the pages under `assetName`. The carousel enables itself.
    void setupInstructionsCarouselComponent(const SpriteRipperPtr& ripper, std::string_view assetName);

    /// Both are ignored during a slide.
    void nextInstruction() { slide(1); }
    void prevInstruction() { slide(-1); }

private:
    void slide(int step);
    void rest();

    /// From left to right.
    std::array<std::shared_ptr<InstructionsComponent>, POS_AR.size()> _panes;
    /// Runs exactly while a page is at rest.
    std::shared_ptr<QLTimer> _advanceTimer;
};

} // namespace zd
