#pragma once

#include "common/ui/sprites/AnimatedSpriteComponent.h"

namespace zd {

/// Shows one page of a sequence, and never turns it by itself.
class InstructionsComponent : public AnimatedSpriteComponent {
public:
    /// Pages count from 0, and wrap at both ends.
    int frameNum() const { return getCurAnimFrame(); }
    void setFrameNum(int page) {
        if (const int pages = getTotalFrames(); pages > 0) overrideCurAnimFrame((page % pages + pages) % pages);
    }

    void nextInstruction() { setFrameNum(frameNum() + 1); }
    void previousInstruction() { setFrameNum(frameNum() - 1); }

private:
    void defaultStateFunc() override {}
};

} // namespace zd
