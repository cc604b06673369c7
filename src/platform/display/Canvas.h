#pragma once

#include "platform/display/BitmapData.h"

namespace zd {

/// Something that the display tree can be drawn on: the window, or an image.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// Draws a part of a picture, smoothed, with the part's top left corner at the transform's origin.
    virtual void drawBitmap(const BitmapData& bitmap, const PixelRect& part, const Matrix& transform, double alpha) = 0;
    virtual void fillRect(const Rect& rect, Pixel colour, const Matrix& transform) = 0;

    /// The area outside which nothing is drawn, in the canvas's own pixels; none when all of it may be drawn on.
    const std::optional<Rect>& clip() const { return _clip; }
    virtual void setClip(const std::optional<Rect>& clip) { _clip = clip; }

private:
    std::optional<Rect> _clip;
};

} // namespace zd
