#pragma once

#include "platform/display/Image.h"
#include "platform/text/FontLibrary.h"

namespace zd {

/// How text is set. For a registered name, take the face from `FontLibrary::find`.
struct TextStyle {
    Face face = Face::Device;
    /// Pixels to the em.
    double size = 12;
    /// A face that is bold already stays as it is.
    bool bold = false;
    bool italic = false;
    bool kerning = false;

    bool operator==(const TextStyle&) const = default;
};

/// One typeset line of UTF-8 text. Lengths are in pixels, from the left end of its baseline.
class TextLine {
public:
    TextLine(std::string_view text, const TextStyle& style);

    double width() const { return _run.width * _size; }
    double ascent() const { return _font->ascent() * _size; }
    double descent() const { return _font->descent() * _size; }
    double height() const { return ascent() + descent(); }
    Rect bounds() const { return {0, -ascent(), width(), height()}; }
    /// The pixels that drawing at this origin may touch. Accents and tails can lie outside the bounds.
    Rect inkAt(Point origin) const;

    /// Where the character at an index begins; for an index past the last, where the line ends.
    double offsetOf(size_t index) const { return index < _run.glyphs.size() ? _run.glyphs[index].x * _size : width(); }

    /// Lays the line over the image, with its baseline on the nearest whole pixel. What falls outside is left out.
    void draw(Image& target, Point origin, Pixel colour) const;

private:
    std::shared_ptr<const Font> _font;
    GlyphRun _run;
    double _size;
    double _slant;
};

} // namespace zd
