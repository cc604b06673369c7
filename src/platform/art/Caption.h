#pragma once

#include "platform/art/Drawing.h"

namespace zd {

/// Text in a clip, before it is set.
struct Caption {
    std::string text;
    std::string font;
    std::string align;
    double size;
    std::optional<Rect> box;
    Paint paint;

    /// Places the glyphs. Throws std::invalid_argument for an unknown font or alignment.
    CaptionFigure typeset() const;
};

} // namespace zd
