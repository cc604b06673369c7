#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace zd {

/// A filled rectangle, with round corners if wanted. Even a clear one takes up room and is hit by the pointer.
class Shape : public DisplayObject {
public:
    Shape(const Rect& rect, Pixel colour, double cornerRadius = 0);

    Rect contentBounds() const override { return _rect; }
    void drawContent(Canvas& canvas, const Matrix& transform, double alpha) const override;

private:
    Rect _rect;
    Pixel _colour;
    /// Only round corners need pixels.
    BitmapDataPtr _rounded;
};

} // namespace zd
