/*
 * Lays a text out once, in ems, and scales it when it is drawn or measured. Drawing places each
 * glyph at a fraction of a pixel across but on a whole pixel down, fetches its coverage from the
 * font that has it, and blends that into the image.
 */
#include "platform/text/TextLine.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace zd {
namespace {

/// No face has an italic cut, so italics are the upright letters leaning by this much.
constexpr double ITALIC_SLANT = 0.2;
constexpr double MAX_SIZE = 2000;
/// No glyph reaches further than this many ems from its origin.
constexpr double GLYPH_REACH = 3;

void blend(Image& target, const GlyphCoverage& glyph, int x, int y, Pixel colour) {
    const int left = x + glyph.left, top = y + glyph.top;
    // Rows and columns are cut to the image before the loops. With left at -3, the columns start
    // at 3, which lands on pixel 0.
    const int endRow = std::min(glyph.height, target.height() - top);
    const int endColumn = std::min(glyph.width, target.width() - left);
    for (int row = std::max(0, -top); row < endRow; ++row) {
        for (int column = std::max(0, -left); column < endColumn; ++column) {
            const uint8_t covered = glyph.values[static_cast<size_t>(row) * glyph.width + column];
            Pixel& pixel = target.at(left + column, top + row);
            if (covered) pixel = colour.faded(covered).over(pixel);
        }
    }
}

} // namespace

TextLine::TextLine(std::string_view text, const TextStyle& style)
    : _font(FontLibrary::getInstance().font(style.face, style.bold)),
      _run(_font->layOut(text, style.kerning)),
      _size(style.size > 0 ? std::min(style.size, MAX_SIZE) : 0),
      _slant(style.italic ? ITALIC_SLANT : 0) {}

Rect TextLine::inkAt(Point origin) const {
    if (_run.ink.isEmpty()) return {};
    // As y grows downward, the negative slant moves what is above the baseline to the right: at
    // size 10, a point one em up moves by 2 pixels.
    const Rect ink = Matrix{_size, 0, -_slant * _size, _size, origin.x, origin.y}.map(_run.ink);
    // Glyphs move by less than a pixel to meet the grid.
    return {ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2};
}

void TextLine::draw(Image& target, Point origin, Pixel colour) const {
    if (_size == 0) return;
    const double reach = GLYPH_REACH * _size;
    // A glyph whose origin is outside the image may still reach into it. Skipping the others also
    // keeps far positions out of the conversions to int below.
    const Rect withinReach{-reach, -reach, target.width() + 2 * reach, target.height() + 2 * reach};
    for (const GlyphRun::Glyph& glyph : _run.glyphs) {
        const double x = origin.x + glyph.x * _size;
        if (!glyph.font || !withinReach.contains({x, origin.y})) continue;
        // An x of 12.6 gives phase 2, drawn at 12.5. Rounding down also holds left of 0: -0.25
        // gives pixel -1 and phase 3.
        const int phase = toInt((x - std::floor(x)) * Font::PHASES);
        // The coverage lasts only until the font's next call, so it is blended at once.
        blend(target, glyph.font->coverage(glyph.index, _size, phase, _slant), toInt(std::floor(x)),
              roundToInt(origin.y), colour);
    }
}

} // namespace zd
