#pragma once

#include "platform/display/Geometry.h"

#include <vector>

namespace zd {

/// Points joined by straight lines.
struct Polyline {
    std::vector<Point> points;
    bool closed = false;
};

using Polylines = std::vector<Polyline>;

/// An outline of lines and curves, in any number of pieces.
class Path {
public:
    /// How far, in pixels, the lines that stand for a curve may stray from it.
    static constexpr double FLATNESS = 0.05;

    /// The corners are quarters of an ellipse, no larger than fits.
    static Path rectangle(const Rect& rect, Point radii = {});

    /// Where the last step ended.
    Point pen() const { return _steps.empty() ? Point{} : _steps.back().end; }
    size_t size() const { return _steps.size(); }

    void moveTo(Point end);
    void lineTo(Point end) { _steps.push_back({Verb::Line, end}); }
    void quadraticTo(Point control, Point end);
    void cubicTo(Point first, Point second, Point end) { _steps.push_back({Verb::Cubic, end, first, second}); }
    /// Along an ellipse turned by `degrees`, which grows if it is too small to reach.
    void arcTo(Point radii, double degrees, bool longWay, bool clockwise, Point end);
    void close() { _steps.push_back({Verb::Close, _start}); }

    /// The path in pixels, with its curves as lines. No point repeats the one before it.
    Polylines flattened(const Matrix& toPixels) const;

private:
    enum class Verb { Move, Line, Cubic, Close };

    struct Step {
        Verb verb;
        Point end;
        Point first;
        Point second;
    };

    std::vector<Step> _steps;
    Point _start;
};

} // namespace zd
