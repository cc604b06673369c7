/*
 * Keeps the frame number within the clip and draws that frame from a bitmap made for the scale at
 * hand.
 */
#include "platform/art/MovieClip.h"

#include "platform/display/Canvas.h"

#include <algorithm>
#include <cmath>

namespace zd {
namespace {

/// Beyond this many pixels a side, the picture is enlarged rather than drawn finer.
constexpr double MAX_SIDE = 4000;

} // namespace

void MovieClip::gotoAndStop(int frame) {
    change(_frame, std::clamp(frame, 1, _clip->totalFrames()));
}

void MovieClip::drawContent(Canvas& canvas, const Matrix& transform, double alpha) const {
    const Rect bounds = contentBounds();
    if (bounds.isEmpty() || !transform.inverted()) return;
    // The limit applies to each side: content 500 wide at scale 10 is rendered at 8, which makes
    // 4000 pixels, and the transform below enlarges it by the remaining 1.25.
    const double scaleX = std::min(std::hypot(transform.a, transform.b), MAX_SIDE / bounds.width);
    const double scaleY = std::min(std::hypot(transform.c, transform.d), MAX_SIDE / bounds.height);
    const PixelRect area = PixelRect::covering(Matrix::scaling(scaleX, scaleY).map(bounds));

    _shown = _clip->bitmap(_frame, scaleX, scaleY, area);
    const Matrix fromPixels = Matrix::scaling(1 / scaleX, 1 / scaleY) * Matrix::translation(area.x, area.y);
    canvas.drawBitmap(*_shown, _shown->rect(), transform * fromPixels, alpha);
}

} // namespace zd
