#pragma once

#include "platform/display/Geometry.h"
#include "platform/display/Image.h"

namespace zd {

/// The colour of each pixel of an area: one for all, or a gradient.
class Brush {
public:
    struct Stop {
        double offset = 0;
        uint32_t rgb = 0;
        double alpha = 1;
    };

    /// A linear gradient runs from x = 0 to x = 1 of its own coordinates, and a radial one out to the unit circle.
    enum class Spread { Linear, Radial };

    /// The coordinates of a linear gradient between two points.
    static Matrix axis(Point from, Point to);

    explicit Brush(Pixel colour) : _colours{colour} {}
    /// There is at least one stop, and their offsets ascend.
    Brush(const std::vector<Stop>& stops, Spread spread, const Matrix& toPixels);

    /// Paints over `count` pixels from (x, y) rightward, at `coverage` / 255 of its strength.
    void paint(Image& image, int x, int y, int count, unsigned coverage) const;

private:
    Pixel colourAt(int x, int y) const;

    std::vector<Pixel> _colours;
    Spread _spread = Spread::Linear;
    Matrix _fromPixels = Matrix::scaling(0, 0);
};

} // namespace zd
