#pragma once

#include "platform/art/Clip.h"
#include "platform/display/DisplayObject.h"

namespace zd {

/// Shows one frame of a clip, sharp at whatever scale it is drawn.
class MovieClip : public DisplayObject {
public:
    explicit MovieClip(ClipPtr clip) : _clip(std::move(clip)) {}

    const ClipPtr& clip() const { return _clip; }
    int currentFrame() const { return _frame; }
    /// A frame that the clip lacks gives its nearest.
    void gotoAndStop(int frame);

    Rect contentBounds() const override { return _clip->bounds(_frame); }
    std::optional<std::string> shownArt() const override { return _clip->name(); }
    void drawContent(Canvas& canvas, const Matrix& transform, double alpha) const override;

private:
    ClipPtr _clip;
    int _frame = 1;
    /// Holding the pixels last drawn lets the clip hand them out again.
    mutable BitmapDataPtr _shown;
};

} // namespace zd
