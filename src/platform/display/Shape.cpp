#include "platform/display/Shape.h"

#include "platform/core/Numbers.h"
#include "platform/display/Canvas.h"

#include <algorithm>

namespace zd {
namespace {

Image roundedRectangle(int width, int height, double radius, Pixel colour) {
    radius = std::min({radius, width / 2.0, height / 2.0});
    Image image(width, height, colour);
    // A pixel less than a radius from a side is wholly covered unless it is as near to another: only the corners need
    // working out, which spares a tall scroll bar most of its pixels.
    const int reach = toInt(std::ceil(radius));
    const auto shade = [&](int x, int y) {
        const Point centre{x + 0.5, y + 0.5};
        const Point core{std::clamp(centre.x, radius, width - radius), std::clamp(centre.y, radius, height - radius)};
        const double coverage = std::clamp(radius + 0.5 - (centre - core).length(), 0.0, 1.0);
        image.at(x, y) = colour.faded(roundToInt(coverage * 255));
    };
    for (int y = 0; y < height; ++y) {
        if (y >= reach && y < height - reach) continue;
        for (int x = 0; x < std::min(reach, width); ++x) shade(x, y);
        for (int x = std::max(width - reach, reach); x < width; ++x) shade(x, y);
    }
    return image;
}

} // namespace

Shape::Shape(const Rect& rect, Pixel colour, double cornerRadius) : _rect(rect), _colour(colour) {
    if (!(cornerRadius >= 1) || rect.isEmpty()) return;
    const int width = toInt(std::ceil(rect.width));
    const int height = toInt(std::ceil(rect.height));
    _rounded = std::make_shared<BitmapData>(width, height,
                                            [=] { return roundedRectangle(width, height, cornerRadius, colour); });
}

void Shape::drawContent(Canvas& canvas, const Matrix& transform, double alpha) const {
    if (_colour.a == 0) return;
    if (!_rounded) return canvas.fillRect(_rect, _colour.faded(roundToInt(alpha * 255)), transform);
    const Matrix fit{_rect.width / _rounded->width(), 0, 0, _rect.height / _rounded->height(), _rect.x, _rect.y};
    canvas.drawBitmap(*_rounded, _rounded->rect(), transform * fit, alpha);
}

} // namespace zd
