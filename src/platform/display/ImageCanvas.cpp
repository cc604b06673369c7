#include "platform/display/ImageCanvas.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace zd {
namespace {

/// `weight` runs from 0, all of `from`, to 256, all of `to`.
Pixel mix(Pixel from, Pixel to, int weight) {
    const auto channel = [weight](int a, int b) {
        return static_cast<uint8_t>((a * (256 - weight) + b * weight) >> 8);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

Pixel sample(const Image& image, const PixelRect& part, Point point) {
    const int x = roundToInt(std::clamp(point.x - 0.5, 0.0, part.width - 1.0) * 256);
    const int y = roundToInt(std::clamp(point.y - 0.5, 0.0, part.height - 1.0) * 256);
    const int left = part.x + x / 256;
    const int top = part.y + y / 256;
    const int right = part.x + (x + 255) / 256;
    const int bottom = part.y + (y + 255) / 256;
    if (left == right && top == bottom) return image.at(left, top);
    return mix(mix(image.at(left, top), image.at(right, top), x % 256),
               mix(image.at(left, bottom), image.at(right, bottom), x % 256), y % 256);
}

} // namespace

template <class ColourAt>
void ImageCanvas::paint(const Rect& source, const Matrix& transform, ColourAt colourAt) {
    const auto toSource = transform.inverted();
    if (!toSource) return;
    const Rect whole = PixelRect{0, 0, _target.width(), _target.height()}.toRect();
    const PixelRect area =
        PixelRect::covering(transform.map(source).intersected(clip().value_or(whole)).intersected(whole));
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            const Point point = toSource->map(Point{x + 0.5, y + 0.5});
            if (source.contains(point)) _target.at(x, y) = colourAt(point).over(_target.at(x, y));
        }
    }
}

void ImageCanvas::drawBitmap(const BitmapData& bitmap, const PixelRect& part, const Matrix& transform, double alpha) {
    const Image& image = bitmap.image();
    const int opacity = std::clamp(roundToInt(alpha * 255), 0, 255);
    paint(PixelRect{0, 0, part.width, part.height}.toRect(), transform,
          [&](Point point) { return sample(image, part, point).faded(opacity); });
}

void ImageCanvas::fillRect(const Rect& rect, Pixel colour, const Matrix& transform) {
    paint(rect, transform, [colour](Point) { return colour; });
}

} // namespace zd
