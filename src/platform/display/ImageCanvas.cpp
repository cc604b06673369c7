#include "platform/display/ImageCanvas.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace zd {
namespace {

/// `weight` runs from 0, all of `from`, to 256, all of `to`. As in fading, two channels are weighed at once, each in
/// a half of a word.
Pixel mix(Pixel from, Pixel to, int weight) {
    constexpr uint32_t HALVES = 0x00FF00FF;
    const auto weigh = [weight](uint32_t from, uint32_t to) {
        return ((from & HALVES) * (256 - weight) + (to & HALVES) * weight) >> 8 & HALVES;
    };
    return Pixel::fromWord(weigh(from.word(), to.word()) | weigh(from.word() >> 8, to.word() >> 8) << 8);
}

/// The point lies within the part, so its whole coordinates need no care for the ends of the range.
Pixel sample(const Image& image, const PixelRect& part, Point point) {
    const int x = static_cast<int>(std::clamp(point.x - 0.5, 0.0, part.width - 1.0) * 256 + 0.5);
    const int y = static_cast<int>(std::clamp(point.y - 0.5, 0.0, part.height - 1.0) * 256 + 0.5);
    const int left = part.x + x / 256;
    const int top = part.y + y / 256;
    const int right = part.x + (x + 255) / 256;
    const int bottom = part.y + (y + 255) / 256;
    if (left == right && top == bottom) return image.at(left, top);
    const Pixel topLeft = image.at(left, top), topRight = image.at(right, top);
    const Pixel bottomLeft = image.at(left, bottom), bottomRight = image.at(right, bottom);
    // Most of the pixels around a shape are clear.
    if ((topLeft.word() | topRight.word() | bottomLeft.word() | bottomRight.word()) == 0) return {};
    return mix(mix(topLeft, topRight, x % 256), mix(bottomLeft, bottomRight, x % 256), y % 256);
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
            if (!source.contains(point)) continue;
            // A clear colour leaves the pixel as it is.
            if (const Pixel colour = colourAt(point); colour.word()) _target.at(x, y) = colour.over(_target.at(x, y));
        }
    }
}

void ImageCanvas::drawBitmap(const BitmapData& bitmap, const PixelRect& part, const Matrix& transform, double alpha) {
    const Image& image = bitmap.image();
    const int opacity = std::clamp(roundToInt(alpha * 255), 0, 255);
    paint(PixelRect{0, 0, part.width, part.height}.toRect(), transform, [&](Point point) {
        const Pixel colour = sample(image, part, point);
        return opacity == 255 ? colour : colour.faded(opacity);
    });
}

void ImageCanvas::fillRect(const Rect& rect, Pixel colour, const Matrix& transform) {
    paint(rect, transform, [colour](Point) { return colour; });
}

} // namespace zd
