#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zd::server {

struct Point {
    double x, y;
};

/// A shape is the distance from any point to its edge, negative inside.
using Shape = std::function<double(Point)>;

Shape disc(Point centre, double radius);
Shape roundedBox(Point centre, double halfWidth, double halfHeight, double radius);
/// A line with round ends, whose thickness changes evenly from one to the other.
Shape limb(Point from, double fromRadius, Point to, double toRadius);
/// The line of the given width along the shape's edge.
Shape edgeOf(Shape shape, double width);
Shape overlap(Shape first, Shape second);
/// Everything below, or above, the height `y`.
Shape below(double y);
Shape above(double y);

/// Colours as 0xRRGGBB, blended from the canvas's top to its bottom.
struct Paint {
    std::uint32_t top;
    std::uint32_t bottom = top;
    double opacity = 1;
};

/// A square picture, clear at first, on which shapes are painted with smooth edges.
class Canvas {
public:
    /// Shapes are measured in `units` across the picture, which has `pixels` across.
    Canvas(int pixels, double units);

    void fill(const Shape& shape, const Paint& paint);
    std::string toPng() const;

private:
    /// The colours are multiplied by the opacity.
    struct Pixel {
        double colour[3];
        double opacity;
    };

    int _size;
    double _unitsPerPixel;
    std::vector<Pixel> _pixels;
};

} // namespace zd::server
