#include "platform/display/Bitmap.h"

#include "platform/display/Canvas.h"

namespace zd {

void Bitmap::drawContent(Canvas& canvas, const Matrix& transform, double alpha) const {
    if (!contentBounds().isEmpty()) canvas.drawBitmap(*_bitmapData, _bitmapData->rect(), transform, alpha);
}

} // namespace zd
