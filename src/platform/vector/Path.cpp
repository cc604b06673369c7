/*
 * Records an outline as steps, and turns them into straight lines in pixels. Quadratic curves and
 * arcs are stored as cubics, so that flattening has only one kind of curve to split. Each step
 * starts where the last one ended, so the order of calls shapes the path. Points are mapped to
 * pixels before curves are split, which fits the number of chords to the size drawn.
 */
#include "platform/vector/Path.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace zd {
namespace {

constexpr int MOST_LINES_PER_CURVE = 100;

bool coincide(Point a, Point b) {
    constexpr double UNSEEN_PIXELS = 1e-3;
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) < UNSEEN_PIXELS;
}

// The line must already hold a point, since the new one is compared with its last.
void addPoint(Polyline& line, Point point) {
    if (!coincide(point, line.points.back())) line.points.push_back(point);
}

void addCubic(Polyline& line, Point first, Point second, Point end) {
    const Point start = line.points.back();
    // A curve strays from a chord by its bend, which falls with the square of the number of chords.
    const double bend = std::max((start - first * 2 + second).length(), (first - second * 2 + end).length());
    // A bend of 6 pixels gives the root of 90, and so 10 chords. With no bend the count is 0, and
    // only the end is added.
    const int count = std::min(toInt(std::ceil(std::sqrt(0.75 * bend / Path::FLATNESS))), MOST_LINES_PER_CURVE);
    for (int step = 1; step < count; ++step) {
        const double t = static_cast<double>(step) / count, u = 1 - t;
        addPoint(line, start * (u * u * u) + first * (3 * u * u * t) + second * (3 * u * t * t) + end * (t * t * t));
    }
    addPoint(line, end);
}

} // namespace

Path Path::rectangle(const Rect& rect, Point radii) {
    Path path;
    if (rect.isEmpty()) return path;
    // A radius of 80 on a side of 100 is cut to 50, so that two corners just meet.
    const double x = std::clamp(radii.x, 0.0, rect.width / 2), y = std::clamp(radii.y, 0.0, rect.height / 2);
    // Draws one side and the rounded corner after it. With a zero radius the arc goes nowhere and
    // becomes a line of no length, which flattening drops.
    const auto side = [&](Point end, Point turn) {
        path.lineTo(end);
        path.arcTo({x, y}, 0, false, true, end + turn);
    };
    path.moveTo({rect.x + x, rect.y});
    side({rect.right() - x, rect.y}, {x, y});
    side({rect.right(), rect.bottom() - y}, {-x, y});
    side({rect.x + x, rect.bottom()}, {-x, -y});
    side({rect.x, rect.y + y}, {x, -y});
    path.close();
    return path;
}

void Path::moveTo(Point end) {
    _start = end;
    _steps.push_back({Verb::Move, end});
}

void Path::quadraticTo(Point control, Point end) {
    // Each handle of the equal cubic lies two thirds of the way from its end to the control point.
    cubicTo((pen() + control * 2) / 3, (end + control * 2) / 3, end);
}

void Path::arcTo(Point radii, double degrees, bool longWay, bool clockwise, Point end) {
    // The arc is worked out where its ellipse is a circle.
    const Matrix fromCircle = Matrix::rotation(degrees) * Matrix::scaling(std::abs(radii.x), std::abs(radii.y));
    const Matrix toCircle = fromCircle.inverted().value_or(Matrix::scaling(0, 0));
    const Point from = toCircle.map(pen());
    const Point half = (toCircle.map(end) - from) / 2;
    const double reach = half.length();
    // Equal ends have no reach, nor does an ellipse with a zero radius, whose matrix has no
    // inverse. Both become a line, before anything is divided by the reach.
    if (!std::isnormal(reach)) return lineTo(end);

    // On the unit circle, half the chord can be 1 at most. A longer one enlarges the circle until
    // the chord is its diameter.
    const double radius = std::max(reach, 1.0);
    // How far the centre lies from the middle of the chord, in half chords: a reach of 0.6 gives
    // 0.8 / 0.6. The sign picks one of the two circles through both ends.
    const double aside = std::sqrt(radius * radius - reach * reach) / reach * (longWay == clockwise ? -1 : 1);
    const Point centre = from + half + Point{-half.y, half.x} * aside;
    const double shortSweep = 2 * std::asin(reach / radius);
    const double sweep = (longWay ? 2 * PI - shortSweep : shortSweep) * (clockwise ? 1 : -1);

    // One cubic is close enough for a little over a quarter of a circle.
    const int count = toInt(std::abs(sweep) / (0.51 * PI)) + 1;
    const Matrix turn = Matrix::rotation(toDegrees(sweep / count));
    // The length of the handles as a share of the radius, about 0.55 for a quarter turn. It is
    // negative for an anticlockwise sweep, which points them the other way.
    const double handle = 4.0 / 3 * std::tan(sweep / count / 4);
    Point spoke = from - centre;
    for (int piece = 1; piece <= count; ++piece) {
        const Point next = turn.map(spoke);
        // Handles stand at right angles to the spokes. The last piece takes `end` as it was given,
        // so that rounding does not shift the start of the next step.
        cubicTo(fromCircle.map(centre + spoke + Point{-spoke.y, spoke.x} * handle),
                fromCircle.map(centre + next - Point{-next.y, next.x} * handle),
                piece == count ? end : fromCircle.map(centre + next));
        spoke = next;
    }
}

Polylines Path::flattened(const Matrix& toPixels) const {
    Polylines lines;
    bool drawing = false;
    Point pen = toPixels.map(Point{});
    for (const Step& step : _steps) {
        // A line begins only when something follows a move or a close, so moves alone leave
        // nothing behind. After a close, the next one begins at the point closed to.
        if (!drawing && step.verb != Verb::Move) lines.push_back({{pen}});
        drawing = step.verb == Verb::Line || step.verb == Verb::Cubic;
        pen = toPixels.map(step.end);
        if (step.verb == Verb::Line) addPoint(lines.back(), pen);
        if (step.verb == Verb::Cubic) addCubic(lines.back(), toPixels.map(step.first), toPixels.map(step.second), pen);
        if (step.verb == Verb::Close) {
            // The closing side is implied by the flag, so a last point on top of the first would
            // make a side of no length.
            std::vector<Point>& points = lines.back().points;
            while (points.size() > 1 && coincide(points.front(), points.back())) points.pop_back();
            lines.back().closed = true;
        }
    }
    return lines;
}

} // namespace zd
