/*
 * Works out a gradient once, as a table of 256 colours, and then finds each pixel's shade by
 * mapping its centre into the gradient's own coordinates. A run of pixels that must share one
 * colour is looked up only once.
 */
#include "platform/vector/Brush.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace zd {
namespace {

constexpr int LAST_SHADE = 255;

Pixel between(const Brush::Stop& from, const Brush::Stop& to, double offset) {
    const double span = to.offset - from.offset;
    // Two stops at one offset make a sharp edge, where the later one wins. The clamp holds the end
    // colours beyond the first and last stops.
    const double weight = span > 0 ? std::clamp((offset - from.offset) / span, 0.0, 1.0) : 1;
    const auto mix = [weight](double a, double b) { return static_cast<uint8_t>(a + (b - a) * weight + 0.5); };
    const auto channel = [&](int shift) { return mix(from.rgb >> shift & 0xFF, to.rgb >> shift & 0xFF); };
    return Pixel{channel(16), channel(8), channel(0), 255}.faded(mix(from.alpha * 255, to.alpha * 255));
}

} // namespace

Matrix Brush::axis(Point from, Point to) {
    const Point along = to - from;
    // The second axis is the first turned by a right angle, so the bands of colour lie square to
    // the line.
    return {along.x, along.y, -along.y, along.x, from.x, from.y};
}

// If the matrix cannot be inverted, every pixel maps to (1, 0), which gives the last colour for
// either spread.
Brush::Brush(const std::vector<Stop>& stops, Spread spread, const Matrix& toPixels)
    : _colours(LAST_SHADE + 1), _spread(spread), _fromPixels(toPixels.inverted().value_or(Matrix{0, 0, 0, 0, 1, 0})) {
    size_t next = 0;
    for (int shade = 0; shade <= LAST_SHADE; ++shade) {
        const double offset = static_cast<double>(shade) / LAST_SHADE;
        while (next + 1 < stops.size() && stops[next].offset <= offset) ++next;
        _colours[shade] = between(stops[next > 0 ? next - 1 : 0], stops[next], offset);
    }
}

Pixel Brush::colourAt(int x, int y) const {
    const Point point = _fromPixels.map(Point{x + 0.5, y + 0.5});
    const double offset = _spread == Spread::Linear ? point.x : std::sqrt(point.x * point.x + point.y * point.y);
    // An offset that is not a number fails the comparison and takes shade 0. Otherwise 0.5 gives
    // shade 128, and anything past 1 gives 255.
    return _colours[offset > 0 ? static_cast<int>(std::min(offset, 1.0) * LAST_SHADE + 0.5) : 0];
}

void Brush::paint(Image& image, int x, int y, int count, unsigned coverage) const {
    Pixel* const first = &image.at(x, y);
    // With `a` at 0, a linear offset does not change with x. A brush of one colour has a zero
    // matrix, so it passes this by as well.
    if (_spread == Spread::Radial || _fromPixels.a != 0) {
        for (int at = 0; at < count; ++at) {
            const Pixel colour = colourAt(x + at, y);
            if (colour.a > 0) first[at] = (coverage == 255 ? colour : colour.faded(coverage)).over(first[at]);
        }
        return;
    }
    // Most of any picture is in one colour or shaded from top to bottom, so that a whole run has the same colour.
    const Pixel colour = (_colours.size() == 1 ? _colours.front() : colourAt(x, y)).faded(coverage);
    if (colour.a == 255) {
        std::fill_n(first, count, colour);
    } else {
        for (int at = 0; at < count; ++at) first[at] = colour.over(first[at]);
    }
}

} // namespace zd
