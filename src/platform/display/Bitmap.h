#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace zd {

/// Shows a picture, always smoothed. The pointer hits its whole rectangle, clear pixels included. A picture that is
/// given to it is likely to be shown soon, so the host may get it ready in the time that frames leave over.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(BitmapDataPtr bitmapData = nullptr);

    const BitmapDataPtr& bitmapData() const { return _bitmapData; }
    void setBitmapData(const BitmapDataPtr& bitmapData);

    Rect contentBounds() const override { return _bitmapData ? _bitmapData->rect().toRect() : Rect{}; }
    void drawContent(Canvas& canvas, const Matrix& transform, double alpha) const override;

private:
    BitmapDataPtr _bitmapData;
};

} // namespace zd
