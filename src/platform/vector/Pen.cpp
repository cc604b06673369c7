/*
 * Turns lines into the outline of the stroke around them. Each line, or each dash cut from it,
 * goes to a Tracer, which follows one side, reverses the points and follows the other by the same
 * code. Caps link the two sides of an open line into one ring, while a closed line gives two rings
 * that run opposite ways. Rings may overlap themselves, so filling them by the even-odd rule would
 * leave holes.
 */
#include "platform/vector/Pen.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace zd {
namespace {

/// A corner that would reach further out than this many half widths is bevelled.
constexpr double MITER_LIMIT = 4;
constexpr int MOST_LINES_PER_ARC = 50;
constexpr size_t MOST_DASHES = 10'000;

// Left as seen on screen, where y grows downward: for a line going right, (1, 0), this is up, (0,
// -1).
Point leftOf(Point direction) {
    return {direction.y, -direction.x};
}

/// Walks round strokes clockwise, keeping half the pen's width to the left of the line.
class Tracer {
public:
    // The arc step is the angle at which a chord strays from the circle by just under FLATNESS. A
    // radius of 10 pixels gives about 0.2 radians, so a round cap takes 16 lines.
    Tracer(const Pen& pen, double scale)
        : _pen(pen), _radius(pen.width * scale / 2), _arcStep(2 * std::acos(_radius / (_radius + Path::FLATNESS))) {}

    void trace(Polyline line) {
        std::vector<Point>& points = line.points;
        _outline.push_back({{}, true});
        if (points.size() == 1) {
            // A lone point has no direction, so it gets two caps back to back: a disc if round, a
            // square if square, and no area if butt.
            for (const double way : {1, -1}) addCap(points.front(), {way, 0});
            return;
        }
        addSide(line);
        if (line.closed) _outline.push_back({{}, true});
        std::reverse(points.begin(), points.end());
        addSide(line);
    }

    Polylines takeOutline() { return std::move(_outline); }

private:
    struct Leg {
        // The points must differ, because the direction is divided by the length.
        Leg(Point from, Point to) : length((to - from).length()), direction((to - from) / length) {}

        double length;
        Point direction;
    };

    void add(Point centre, Point spoke) { _outline.back().points.push_back(centre + spoke * _radius); }

    // A closed line has a join at every point, starting with the leg from the last to the first.
    // An open one has joins at its inner points only, and then a cap that leads round to the other
    // side.
    void addSide(const Polyline& line) {
        const std::vector<Point>& points = line.points;
        const size_t count = points.size();
        Leg in = line.closed ? Leg(points.back(), points[0]) : Leg(points[0], points[1]);
        for (size_t at = line.closed ? 0 : 1; at < (line.closed ? count : count - 1); ++at) {
            const Leg out(points[at], points[(at + 1) % count]);
            addJoin(points[at], in, out);
            in = out;
        }
        if (!line.closed) addCap(points.back(), in.direction);
    }

    void addJoin(Point corner, const Leg& in, const Leg& out) {
        const Point from = leftOf(in.direction), to = leftOf(out.direction);
        // These are of the angle by which the line turns. A sine of 0 or more is a turn to the
        // right, which puts this side on the outside.
        const double cosine = from.x * to.x + from.y * to.y, sine = from.x * to.y - from.y * to.x;
        const bool outside = sine >= 0;
        // The two sides meet this many half widths from the corner.
        const double reach = std::sqrt(2 / (1 + cosine));
        // A round or bevelled join stays a plain corner if its tip would stick out by no more than
        // FLATNESS. A line that doubles back has an infinite reach and so passes either limit.
        const double limit = _pen.join == Pen::Join::Miter ? MITER_LIMIT : 1 + Path::FLATNESS / _radius;
        // On the inside, the sides meet some way back along both legs, and that must be less than
        // half the shorter one. For a right angle and a radius of 5, both legs must be longer than
        // 10.
        if (outside ? reach <= limit : _radius * -sine < (1 + cosine) * std::min(in.length, out.length) / 2)
            return add(corner, (from + to) / (1 + cosine));

        add(corner, from);
        // Going by way of the corner leaves no hole where the line bends more tightly than the pen is wide.
        if (!outside) add(corner, {});
        if (outside && _pen.join == Pen::Join::Round) addArc(corner, from, std::abs(std::atan2(sine, cosine)));
        add(corner, to);
    }

    void addCap(Point end, Point direction) {
        const Point left = leftOf(direction);
        // A square cap is moved out by half the pen's width; a round one bulges between the same
        // two points as a butt one.
        const Point beyond = _pen.cap == Pen::Cap::Square ? direction : Point{};
        add(end, beyond + left);
        if (_pen.cap == Pen::Cap::Round) addArc(end, left, PI);
        add(end, beyond - left);
    }

    /// Leaves out both ends.
    void addArc(Point centre, Point spoke, double radians) {
        const int count = std::min(toInt(std::ceil(radians / _arcStep)), MOST_LINES_PER_ARC);
        if (count < 2) return;
        const Matrix turn = Matrix::rotation(toDegrees(radians / count));
        for (int step = 1; step < count; ++step) add(centre, spoke = turn.map(spoke));
    }

    const Pen& _pen;
    double _radius;
    double _arcStep;
    Polylines _outline;
};

Polylines dashesAlong(Polyline line, const std::vector<double>& pattern, double scale) {
    // The line is opened out by repeating its first point, so the last dash does not join up with
    // the first.
    if (line.closed) line.points.push_back(line.points.front());
    Point pen = line.points.front();
    Polylines dashes{{{pen}}};
    size_t phase = 0;
    // What remains of the current dash or gap, in pixels. It carries on round corners: a pattern
    // of 4 and 2 on a length of 10 draws 0 to 4 and 6 to 10.
    double left = pattern.front() * scale;
    const auto goTo = [&](Point point) {
        if (phase % 2 == 0 && point != pen) dashes.back().points.push_back(point);
        pen = point;
    };
    for (const Point end : line.points) {
        // At the limit, the rest of the line becomes part of the last dash. The limit also ends
        // the loop for a pattern of zeros, which would get no further along.
        while ((end - pen).length() > left && dashes.size() < MOST_DASHES) {
            goTo(pen + (end - pen) * (left / (end - pen).length()));
            // The phase counts on past the end of the pattern, so one of odd length swaps its
            // dashes and gaps each time round.
            left = pattern[++phase % pattern.size()] * scale;
            if (phase % 2 == 0) dashes.push_back({{pen}});
        }
        left -= (end - pen).length();
        goTo(end);
    }
    return dashes;
}

} // namespace

Polylines Pen::stroke(const Polylines& lines, const Matrix& toPixels) const {
    const double scale = toPixels.meanScale();
    // Written this way round, the test also turns away a width that is not a number. The tracer
    // divides by the radius, so it must be above 0.
    if (!(width * scale > 0)) return {};
    Tracer tracer(*this, scale);
    for (const Polyline& line : lines) {
        if (dashes.empty()) {
            tracer.trace(line);
        } else {
            for (Polyline& dash : dashesAlong(line, dashes, scale)) tracer.trace(std::move(dash));
        }
    }
    return tracer.takeOutline();
}

} // namespace zd
