#pragma once

#include "platform/art/SvgShape.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zd {

class Font;

/// How a box or caption is coloured, in 0xRRGGBB.
struct Paint {
    std::optional<uint32_t> top;
    /// The other end of a gradient; none for a plain fill.
    std::optional<uint32_t> bottom;
    std::optional<uint32_t> stroke;
    double strokeWidth = 0;

    bool operator==(const Paint&) const = default;
};

struct ShapeFigure {
    std::shared_ptr<const SvgShape> shape;
    SvgShape::Colours colours;

    bool operator==(const ShapeFigure&) const = default;
};

struct BoxFigure {
    Rect box;
    double radius = 0;
    Paint paint;

    bool operator==(const BoxFigure&) const = default;
};

struct CaptionFigure {
    struct Glyph {
        /// The caption's face, or another where that lacks the character.
        const Font* font;
        int index;
        Point origin;

        bool operator==(const Glyph&) const = default;
    };

    std::shared_ptr<const Font> font;
    double size = 0;
    std::vector<Glyph> glyphs;
    /// What the letters cover, without their outline.
    Rect ink;
    Paint paint;

    bool operator==(const CaptionFigure&) const = default;
};

/// One figure, placed in the coordinates of the outermost clip.
struct Mark {
    std::variant<ShapeFigure, BoxFigure, CaptionFigure> figure;
    Matrix matrix;
    double alpha = 1;
    Rect bounds;
    /// Set where a mask cuts part of it off.
    std::optional<Rect> cut;

    bool operator==(const Mark&) const = default;
};

/// One frame of a clip with everything worked out: what is left is to turn it into pixels.
struct Drawing {
    /// Bottom first.
    std::vector<Mark> marks;
    Rect bounds;
    std::vector<std::pair<std::string, Rect>> children;

    /// Paints it over the image, through `matrix`.
    void paint(Image& image, const Matrix& matrix) const;
    /// The colour of all of an area, if the drawing is one plain box that covers it.
    std::optional<Pixel> flatColourOf(const Rect& area) const;

    bool operator==(const Drawing&) const = default;
};

} // namespace zd
