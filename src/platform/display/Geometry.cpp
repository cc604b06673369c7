/*
 * Does the arithmetic of points, rectangles and affine matrices that placing, clipping and hit
 * testing rest on. The functions change none of their operands and return new values, with an
 * empty rectangle or no matrix where there is no proper result.
 */
#include "platform/display/Geometry.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace zd {

double Point::length() const {
    return std::sqrt(x * x + y * y);
}

Rect Rect::united(const Rect& other) const {
    // Empty ones are left out first, or a default Rect would stretch the union to the origin.
    if (other.isEmpty()) return *this;
    if (isEmpty()) return other;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect shared{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    return shared.isEmpty() ? Rect{} : shared;
}

PixelRect PixelRect::covering(const Rect& area) {
    const double left = std::floor(area.x);
    const double top = std::floor(area.y);
    // Both edges are rounded outwards before subtracting: x 1.5 with width 2 covers 1 to 4, so 3
    // pixels.
    return {toInt(left), toInt(top), toInt(std::ceil(area.right()) - left), toInt(std::ceil(area.bottom()) - top)};
}

Matrix Matrix::rotation(double degrees) {
    const double cosine = std::cos(toRadians(degrees));
    const double sine = std::sin(toRadians(degrees));
    return {cosine, sine, -sine, cosine, 0, 0};
}

Rect Matrix::map(const Rect& rect) const {
    const Point corner = map(rect.topLeft());
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // Sides that point left or up move the corner: a 4 by 2 rectangle turned by 90 degrees reaches
    // 2 to the left of its mapped corner and becomes 2 by 4.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

std::optional<Matrix> Matrix::inverted() const {
    const double determinant = a * d - b * c;
    if (!std::isnormal(determinant)) return std::nullopt;
    const Matrix turn{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0};
    // The move is undone first, then the linear part, the reverse of the order in `map`.
    return turn * translation(-tx, -ty);
}

Matrix operator*(const Matrix& outer, const Matrix& inner) {
    const Point origin = outer.map(Point{inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
}

} // namespace zd
