#pragma once

#include "platform/art/ArtValue.h"
#include "platform/display/Geometry.h"

namespace zd {

/// An SVG file, rewritten so that it can stand many times in one document, tinted and faded differently each time.
/// Only what the rasteriser can draw gets through.
class SvgShape {
public:
    /// Throws ArtError.
    SvgShape(const std::string& file, std::string_view svg);

    /// Its view box.
    const Rect& bounds() const { return _bounds; }
    /// The length of its markup, as a measure of the work of drawing it.
    size_t weight() const { return _weight; }

    /// The colour that each of its variables takes. Throws std::invalid_argument if one is given something else.
    std::vector<std::string> colours(const ArtVariables& variables) const;

    /// Appends its markup. `instance` must differ for each shape of a document.
    void write(std::string& document, int instance, const std::vector<std::string>& colours, double alpha) const;

private:
    /// Markup, followed by a gap that is filled for each instance.
    struct Piece {
        enum class Gap { None, Instance, Colour, Opacity };

        std::string markup;
        Gap gap = Gap::None;
        size_t variable = 0;
        double opacity = 1;
    };

    struct Variable {
        std::string name;
        std::string fallback;

        bool operator==(const Variable&) const = default;
    };

    class Reader;

    Rect _bounds;
    size_t _weight;
    std::vector<Variable> _variables;
    std::vector<Piece> _pieces;
};

} // namespace zd
