#pragma once

#include "platform/vector/Brush.h"
#include "platform/vector/Path.h"

namespace zd {

enum class FillRule { NonZero, EvenOdd };

/// Fills outlines on an image, with smooth edges. Its work goes with the length of the edges, as the pixels between
/// them are painted a run at a time. Any coordinates are safe, even those that are no numbers.
class Rasteriser {
public:
    explicit Rasteriser(Image& image);

    /// Nothing is painted outside the area, which is rounded to whole pixels. None is all of the image.
    void setClip(const std::optional<Rect>& area);

    /// Takes every line as closed.
    void fill(const Polylines& outline, const Brush& brush, FillRule rule = FillRule::NonZero);

    /// Whether it has done far more work than any real picture of its size takes. From then on it paints nothing, so
    /// that hostile art cannot freeze the app.
    bool isSpent() const { return _workLeft < 0; }

private:
    /// A side of an outline, over the scan lines from `first` up to `end`.
    struct Edge {
        /// Where it crosses the present scan line, and how far that moves with each.
        double x;
        double slope;
        int first;
        int end;
        int winding;
    };

    void addEdge(Point from, Point to);
    void scan(int line, FillRule rule);
    void addStep(double x, int direction);
    void paintRow(int y, const Brush& brush);

    Image& _image;
    PixelRect _clip;
    int64_t _workLeft;
    /// The edges that the scan has yet to reach, topmost last, and those that it is crossing, from left to right.
    std::vector<Edge> _waiting;
    std::vector<Edge> _crossing;
    /// How much more each pixel of the row is covered than the one before it, and a bit for each that may differ.
    std::vector<int> _steps;
    std::vector<uint64_t> _stepped;
};

} // namespace zd
