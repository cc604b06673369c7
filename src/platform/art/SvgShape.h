#pragma once

#include "platform/art/ArtValue.h"
#include "platform/vector/Pen.h"
#include "platform/vector/Rasteriser.h"

namespace zd {

/// An SVG file, read once so that it can be painted many times, tinted and faded differently each time.
class SvgShape {
public:
    /// The colour of each of a shape's variables, as 0xRRGGBB. What has none is not painted.
    using Colours = std::vector<std::optional<uint32_t>>;

    /// Throws ArtError, also for an element that cannot be drawn.
    SvgShape(const std::string& file, std::string_view svg);

    /// Its view box.
    const Rect& bounds() const { return _bounds; }
    /// The length of its markup, as a measure of the work of drawing it.
    size_t weight() const { return _weight; }

    /// Throws std::invalid_argument if a variable is given something other than a colour.
    Colours colours(const ArtVariables& variables) const;

    void paint(Rasteriser& rasteriser, const Matrix& toPixels, const Colours& colours, double alpha) const;

private:
    /// A colour, a variable or a gradient; or else none.
    struct Ink {
        std::optional<uint32_t> rgb;
        std::optional<size_t> variable;
        std::optional<size_t> gradient;
        double opacity = 1;

        std::optional<uint32_t> colour(const Colours& colours) const { return variable ? colours[*variable] : rgb; }
    };

    struct Gradient {
        Brush::Spread spread = Brush::Spread::Linear;
        Matrix matrix;
        std::vector<std::pair<double, Ink>> stops;
    };

    /// What an element inherits from those around it.
    struct Style {
        Matrix matrix;
        double opacity = 1;
        Ink fill{0x000000};
        Ink stroke;
        FillRule rule = FillRule::NonZero;
        Pen pen;
    };

    struct Variable {
        std::string name;
        std::optional<uint32_t> fallback;

        bool operator==(const Variable&) const = default;
    };

    class Reader;

    std::optional<Brush> brushOf(const Ink& ink, const Matrix& toPixels, const Colours& colours, double alpha) const;

    Rect _bounds;
    size_t _weight;
    std::vector<Variable> _variables;
    std::vector<Gradient> _gradients;
    /// Bottom first.
    std::vector<std::pair<Path, Style>> _paths;
};

} // namespace zd
