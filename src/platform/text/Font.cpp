/*
 * Reads a font with stb_truetype and answers for its measures, layout, outlines and pixels.
 * `layOut` turns text into glyphs positioned in ems, looking each character up through `glyphOf`,
 * which may hand over to the fallback font. Each glyph names the font that it came from, and its
 * index means something only there. `addOutline` and `coverage` then draw such an index at a given
 * size. Metrics, kerning and coverage are cached as they are first asked for, even through const
 * methods.
 */
#include "platform/text/Font.h"

#include "platform/core/Numbers.h"
#include "platform/core/Utf8.h"
#include "platform/vector/Path.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

namespace zd {
namespace {

constexpr size_t MAX_COVERAGE_BYTES = 4 << 20;
/// How far, in pixels, a drawn curve may stray from the true one.
constexpr float FLATNESS = 0.1f;

/// Characters that only steer the text, such as a zero-width space or a mark of writing direction, and controls that
/// are no line break.
bool takesNoRoom(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0) || character == 0xAD ||
           (character >= 0x200B && character <= 0x200F) || (character >= 0x202A && character <= 0x202E) ||
           (character >= 0x2060 && character <= 0x206F) || character == 0xFEFF;
}

/// Within a line, a tab or a line break shows as the space that it stands for.
bool standsForASpace(char32_t character) {
    return character == U'\t' || character == U'\n' || character == U'\r' || character == 0x85 || character == 0x2028 ||
           character == 0x2029;
}

/// A glyph's vertices, in font units with y growing upward.
class Outline {
public:
    // Fetching the shape sets `_first` while `_count` is being initialised, so `_first` must stay
    // declared before `_count`. Otherwise its own initialiser would reset the pointer afterwards.
    Outline(const stbtt_fontinfo& font, int glyph) : _font(font), _count(stbtt_GetGlyphShape(&font, glyph, &_first)) {}
    // A copy would free the same vertices twice.
    Outline(const Outline&) = delete;
    ~Outline() { stbtt_FreeShape(&_font, _first); }

    std::span<stbtt_vertex> vertices() { return {_first, static_cast<size_t>(_count)}; }

private:
    const stbtt_fontinfo& _font;
    stbtt_vertex* _first = nullptr;
    int _count;
};

} // namespace

Font::Font(std::string_view file, Height height, std::shared_ptr<const Font> fallback)
    : _info(std::make_unique<stbtt_fontinfo>()), _fallback(std::move(fallback)) {
    // The font info points into the file's bytes and does not copy them, so they must outlive this
    // font.
    if (!stbtt_InitFont(_info.get(), reinterpret_cast<const unsigned char*>(file.data()), 0))
        throw std::runtime_error("An embedded font cannot be read");
    _emsPerUnit = stbtt_ScaleForMappingEmToPixels(_info.get(), 1);

    int ascent = 0, descent = 0;
    stbtt_GetFontVMetrics(_info.get(), &ascent, &descent, nullptr);
    // The other height makes ascent and descent add up to 1. With 900 and -300 units the scale is
    // 1/1200, giving 0.75 and 0.25. Glyphs keep their own scale either way.
    const double scale = height == Height::Natural ? _emsPerUnit : 1.0 / (ascent - descent);
    _ascent = ascent * scale;
    _descent = -descent * scale;
}

Font::~Font() = default;

const Font::Metrics& Font::glyphOf(char32_t character) const {
    if (const auto known = _metrics.find(character); known != _metrics.end()) return known->second;
    return _metrics.emplace(character, find(character)).first->second;
}

Font::Metrics Font::find(char32_t character) const {
    // This test must come first, since tabs and line breaks also lie in the ranges that
    // `takesNoRoom` accepts.
    if (standsForASpace(character)) return glyphOf(U' ');
    if (takesNoRoom(character)) return {nullptr, 0, 0, {}};
    // Index 0 is the font's sign for a missing glyph.
    const int index = stbtt_FindGlyphIndex(_info.get(), static_cast<int>(character));
    // Some faces draw their sign for a missing glyph much like a letter, so the last face of the chain draws it.
    return index == 0 && _fallback ? _fallback->glyphOf(character) : measure(index);
}

Font::Metrics Font::measure(int glyph) const {
    // The zeros matter: a glyph without an outline, such as a space, leaves the box untouched and
    // so gets empty ink.
    int advance = 0, left = 0, bottom = 0, right = 0, top = 0;
    stbtt_GetGlyphHMetrics(_info.get(), glyph, &advance, nullptr);
    stbtt_GetGlyphBox(_info.get(), glyph, &left, &bottom, &right, &top);
    const double em = _emsPerUnit;
    // The box is turned over, as y grows downward here. At 1000 units to the em, a bottom of -200
    // and a top of 700 give y = -0.7 and a height of 0.9.
    return {this, glyph, advance * em, {left * em, -top * em, (right - left) * em, (top - bottom) * em}};
}

double Font::kerningOf(int left, int right) const {
    const auto [entry, isNew] = _kerning.try_emplace({left, right});
    if (isNew) entry->second = stbtt_GetGlyphKernAdvance(_info.get(), left, right) * _emsPerUnit;
    return entry->second;
}

GlyphRun Font::layOut(std::string_view text, bool kerning) const {
    GlyphRun run;
    for (char32_t character : decodeUtf8(text)) {
        const Metrics& glyph = glyphOf(character);
        // Kerning is known only between two glyphs of one font, so a pair with a fallback glyph
        // has none. It is added before the glyph is placed: after an advance of 0.6, a kerning of
        // -0.1 puts the next glyph at 0.5.
        if (kerning && !run.glyphs.empty() && glyph.font == this && run.glyphs.back().font == this)
            run.width += kerningOf(run.glyphs.back().index, glyph.index);
        // Characters that take no room are kept too, with a null font, so whoever draws the run
        // must skip those.
        run.glyphs.push_back({glyph.font, glyph.index, run.width});
        if (glyph.font)
            run.ink = run.ink.united({run.width + glyph.ink.x, glyph.ink.y, glyph.ink.width, glyph.ink.height});
        run.width += glyph.advance;
    }
    return run;
}

void Font::addOutline(Path& path, int glyph, double size, Point origin) const {
    const double scale = size * _emsPerUnit;
    const auto place = [&](int x, int y) { return Point{origin.x + x * scale, origin.y - y * scale}; };
    Outline outline(*_info, glyph);
    const auto vertices = outline.vertices();
    for (size_t at = 0; at < vertices.size(); ++at) {
        const stbtt_vertex& vertex = vertices[at];
        const Point end = place(vertex.x, vertex.y);
        switch (vertex.type) {
        case STBTT_vmove: path.moveTo(end); break;
        case STBTT_vline: path.lineTo(end); break;
        case STBTT_vcurve: path.quadraticTo(place(vertex.cx, vertex.cy), end); break;
        default: path.cubicTo(place(vertex.cx, vertex.cy), place(vertex.cx1, vertex.cy1), end);
        }
        // A font's contours are closed without saying so, and each ends where the next move begins
        // or the vertices run out.
        if (at + 1 == vertices.size() || vertices[at + 1].type == STBTT_vmove) path.close();
    }
}

const GlyphCoverage& Font::coverage(int glyph, double size, int phase, double slant) const {
    // The whole cache is dropped once it has grown past the limit. This happens before the lookup,
    // so the entry about to be returned survives, but a reference from an earlier call may not.
    if (_coverageBytes > MAX_COVERAGE_BYTES) {
        _coverage.clear();
        _coverageBytes = 0;
    }
    const auto [entry, isNew] = _coverage.try_emplace({glyph, size, phase, slant});
    if (isNew) {
        entry->second = rasterise(glyph, size, phase, slant);
        _coverageBytes += sizeof(*entry) + entry->second.values.size();
    }
    return entry->second;
}

GlyphCoverage Font::rasterise(int glyph, double size, int phase, double slant) const {
    int left = 0, bottom = 0, right = 0, top = 0;
    Outline outline(*_info, glyph);
    // The empty result is cached like any other, so a space is not tried again.
    if (outline.vertices().empty() || !stbtt_GetGlyphBox(_info.get(), glyph, &left, &bottom, &right, &top)) return {};

    // Shifts a point sideways by its height above the baseline: with a slant of 0.2, a point at y
    // = 500 moves right by 100 units, and one on the baseline stays.
    const auto lean = [slant](stbtt_vertex_type& x, int y) { x += static_cast<stbtt_vertex_type>(y * slant); };
    for (stbtt_vertex& vertex : outline.vertices()) {
        lean(vertex.x, vertex.y);
        // Control points must lean along with the end points, or the curves would bend out of
        // shape.
        if (vertex.type >= STBTT_vcurve) lean(vertex.cx, vertex.cy);
        if (vertex.type == STBTT_vcubic) lean(vertex.cx1, vertex.cy1);
    }

    // The rasteriser needs every edge inside the bitmap, so a pixel is spared all round.
    const double scale = size * _emsPerUnit;
    const double shift = static_cast<double>(phase) / PHASES;
    GlyphCoverage pixels;
    // For a slant of zero or more, the lower left and upper right corners bound the leaned box.
    // With no slant, a scale of 0.02 and a shift of 0.25, a left of 100 units lies at 2.25, so
    // `left` is 1. A right of 600 lies at 12.25, so the width is 13 + 1 - 1 = 13.
    pixels.left = toInt(std::floor((left + bottom * slant) * scale + shift)) - 1;
    pixels.top = toInt(std::floor(-top * scale)) - 1;
    pixels.width = toInt(std::ceil((right + top * slant) * scale + shift)) + 1 - pixels.left;
    pixels.height = toInt(std::ceil(-bottom * scale)) + 1 - pixels.top;
    pixels.values.resize(static_cast<size_t>(pixels.width) * pixels.height);

    stbtt__bitmap target{pixels.width, pixels.height, pixels.width, pixels.values.data()};
    // The vertices still have y growing upward, and the 1 after the offsets has them turned over.
    // The offsets put the bitmap's first pixel at `left` and `top`.
    stbtt_Rasterize(&target, FLATNESS, outline.vertices().data(), static_cast<int>(outline.vertices().size()),
                    static_cast<float>(scale), static_cast<float>(scale), static_cast<float>(shift), 0, pixels.left,
                    pixels.top, 1, nullptr);
    return pixels;
}

} // namespace zd
