/*
 * Shows a shared picture and hands each new one to UpcomingPictures, null included; setting the
 * same one again does nothing.
 */
#include "platform/display/Bitmap.h"

#include "platform/display/Canvas.h"
#include "platform/display/UpcomingPictures.h"

namespace zd {

Bitmap::Bitmap(BitmapDataPtr bitmapData) : _bitmapData(std::move(bitmapData)) {
    UpcomingPictures::getInstance().add(_bitmapData);
}

void Bitmap::setBitmapData(const BitmapDataPtr& bitmapData) {
    if (bitmapData == _bitmapData) return;
    change(_bitmapData, bitmapData);
    UpcomingPictures::getInstance().add(bitmapData);
}

void Bitmap::drawContent(Canvas& canvas, const Matrix& transform, double alpha) const {
    // Without a picture the bounds are empty, so this test also guards the dereference.
    if (!contentBounds().isEmpty()) canvas.drawBitmap(*_bitmapData, _bitmapData->rect(), transform, alpha);
}

} // namespace zd
