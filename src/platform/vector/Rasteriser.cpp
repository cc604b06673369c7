/*
 * Fills outlines by scan lines, five to a row of pixels. Sides become edges that wait in order of
 * their first line, join `_crossing` when the scan gets there, and leave it at their end. Each
 * scan records in `_steps` where coverage rises or falls, and paintRow adds these up from left to
 * right and paints runs of equal coverage. The bits of `_stepped` mark the entries in use, so that
 * empty stretches cost little. All of this draws on one budget of work shared by successive fills.
 */
#include "platform/vector/Rasteriser.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace zd {
namespace {

/// Each row of pixels is crossed by this many scan lines, and each of those is measured in fractions of a pixel.
constexpr int LINES_PER_ROW = 5;
constexpr int FRACTIONS = 256;
constexpr int FULL_COVERAGE = LINES_PER_ROW * FRACTIONS;
constexpr size_t BITS = 64;

// A unit of work is a pixel painted, or an edge moved on by one scan line or one place in the order.
constexpr int64_t WORK_PER_IMAGE = 20'000'000;
constexpr int64_t WORK_PER_PIXEL = 40;
constexpr int WORK_PER_OUTLINE = 500;
constexpr int WORK_PER_POINT = 20;

} // namespace

// Two spare steps are needed because an edge at the right border writes to the entries `width` and
// `width + 1`.
Rasteriser::Rasteriser(Image& image)
    : _image(image),
      _workLeft(WORK_PER_IMAGE + WORK_PER_PIXEL * image.width() * image.height()),
      _steps(image.width() + 2),
      _stepped(_steps.size() / BITS + 1) {
    setClip(std::nullopt);
}

void Rasteriser::setClip(const std::optional<Rect>& area) {
    const Rect whole = PixelRect{0, 0, _image.width(), _image.height()}.toRect();
    const Rect within = area.value_or(whole).intersected(whole);
    const int left = roundToInt(within.x), top = roundToInt(within.y);
    // The size comes from the rounded borders, not from a rounded width, so that areas sharing a
    // border meet without a gap or an overlap.
    _clip = {left, top, roundToInt(within.right()) - left, roundToInt(within.bottom()) - top};
}

void Rasteriser::fill(const Polylines& outline, const Brush& brush, FillRule rule) {
    // The cost of the outline is taken off first, so that one too large is dropped before any edge
    // is made.
    _workLeft -= WORK_PER_OUTLINE;
    for (const Polyline& line : outline) _workLeft -= WORK_PER_POINT * std::ssize(line.points);
    if (isSpent()) return;

    // Each line is joined from its last point to its first, whether or not it is marked as closed.
    for (const Polyline& line : outline)
        for (size_t at = 0, count = line.points.size(); at < count; ++at)
            addEdge(line.points[at > 0 ? at - 1 : count - 1], line.points[at]);
    // Sorted backwards, so that the next edge to start is at the end, where it is cheap to remove.
    std::sort(_waiting.begin(), _waiting.end(), [](const Edge& a, const Edge& b) { return a.first > b.first; });

    for (int y = 0; (!_waiting.empty() || !_crossing.empty()) && !isSpent(); ++y) {
        if (_crossing.empty()) y = _waiting.back().first / LINES_PER_ROW;
        for (int line = 0; line < LINES_PER_ROW; ++line) scan(y * LINES_PER_ROW + line, rule);
        paintRow(y, brush);
    }
}

void Rasteriser::addEdge(Point from, Point to) {
    const int winding = from.y < to.y ? 1 : -1;
    if (winding < 0) std::swap(from, to);
    const auto firstLineBelow = [this](double y) {
        return std::clamp(toInt(std::ceil(y * LINES_PER_ROW - 0.5)), _clip.y * LINES_PER_ROW,
                          (_clip.y + _clip.height) * LINES_PER_ROW);
    };
    const int first = firstLineBelow(from.y), end = firstLineBelow(to.y);
    // Level edges stop here too, before the division by their height.
    if (first >= end) return;
    const double slope = (to.x - from.x) / (to.y - from.y) / LINES_PER_ROW;
    // Starts at the x where the edge meets the middle of its first line, even if the clip has cut
    // off what lies above.
    _waiting.push_back({from.x + slope * (first + 0.5 - from.y * LINES_PER_ROW), slope, first, end, winding});
}

void Rasteriser::scan(int line, FillRule rule) {
    for (; !_waiting.empty() && _waiting.back().first == line; _waiting.pop_back())
        _crossing.push_back(_waiting.back());
    // From one line to the next the order hardly changes, which suits sorting by insertion.
    for (size_t next = 1; next < _crossing.size() && !isSpent(); ++next)
        for (size_t at = next; at > 0 && _crossing[at].x < _crossing[at - 1].x; --at, --_workLeft)
            std::swap(_crossing[at], _crossing[at - 1]);
    _workLeft -= std::ssize(_crossing);

    // Even-odd looks only at the lowest bit, the other rule at them all: a winding of 2 is outside
    // by the first and inside by the second.
    const int insideBits = rule == FillRule::EvenOdd ? 1 : ~0;
    int winding = 0;
    for (Edge& edge : _crossing) {
        const bool wasInside = winding & insideBits;
        winding += edge.winding;
        const bool isInside = winding & insideBits;
        if (isInside != wasInside) addStep(edge.x, isInside ? 1 : -1);
        edge.x += edge.slope;
    }
    std::erase_if(_crossing, [line](const Edge& edge) { return edge.end == line + 1; });
}

void Rasteriser::addStep(double x, int direction) {
    // An edge left of the clip counts as lying on its border, so that a shape which starts outside
    // still covers what is within.
    const double within = x > _clip.x ? std::min<double>(x, _clip.x + _clip.width) : _clip.x;
    const auto position = static_cast<unsigned>(within * FRACTIONS + 0.5);
    const size_t pixel = position / FRACTIONS;
    const int fraction = position % FRACTIONS;
    // The pixel that the edge cuts gets its covered part, and the next gets the rest. An x of 3.25
    // adds 192 to pixel 3 and 64 to pixel 4, so the running sum is 256 from there on.
    _steps[pixel] += direction * (FRACTIONS - fraction);
    _steps[pixel + 1] += direction * fraction;
    for (const size_t at : {pixel, pixel + 1}) _stepped[at / BITS] |= uint64_t{1} << at % BITS;
}

void Rasteriser::paintRow(int y, const Brush& brush) {
    int coverage = 0;
    int start = 0;
    for (size_t word = 0; word < _stepped.size(); ++word) {
        // Goes through the set bits from the lowest, clearing each in turn. Words and steps are
        // zeroed as they are read, ready for the next row.
        for (uint64_t bits = std::exchange(_stepped[word], 0); bits != 0; bits &= bits - 1) {
            const int x = static_cast<int>(word * BITS) + std::countr_zero(bits);
            // The last step can lie one past the clip, where nothing may be painted.
            const int end = std::min(x, _clip.x + _clip.width);
            if (coverage > 0 && start < end) {
                // Rounds to the nearest of 255 levels: half of the full 1280, which is 640, gives
                // 128.
                brush.paint(_image, start, y, end - start, (coverage * 255 + FULL_COVERAGE / 2) / FULL_COVERAGE);
                _workLeft -= end - start;
            }
            coverage += std::exchange(_steps[x], 0);
            start = x;
        }
    }
}

} // namespace zd
