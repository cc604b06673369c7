#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace zd {

/// Shows a picture, always smoothed. The pointer hits its whole rectangle, clear pixels included.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(BitmapDataPtr bitmapData = nullptr) : _bitmapData(std::move(bitmapData)) {}

    const BitmapDataPtr& bitmapData() const { return _bitmapData; }
    void setBitmapData(const BitmapDataPtr& bitmapData) { change(_bitmapData, bitmapData); }

    Rect contentBounds() const override { return _bitmapData ? _bitmapData->rect().toRect() : Rect{}; }
    void drawContent(Canvas& canvas, const Matrix& transform, double alpha) const override;

private:
    BitmapDataPtr _bitmapData;
};

} // namespace zd
