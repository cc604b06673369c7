#pragma once

#include "platform/display/Canvas.h"

namespace zd {

/// Draws on an image in memory, with no renderer.
class ImageCanvas : public Canvas {
public:
    explicit ImageCanvas(Image& target) : _target(target) {}

    void drawBitmap(const BitmapData& bitmap, const PixelRect& part, const Matrix& transform, double alpha) override;
    void fillRect(const Rect& rect, Pixel colour, const Matrix& transform) override;

private:
    /// Lays `colourAt` of the matching point of `source` over each pixel whose centre the mapped `source` covers.
    template <class ColourAt>
    void paint(const Rect& source, const Matrix& transform, ColourAt colourAt);

    Image& _target;
};

} // namespace zd
