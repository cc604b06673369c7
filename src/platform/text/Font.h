#pragma once

#include "platform/display/Geometry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

struct stbtt_fontinfo;

namespace zd {

class Font;
class Path;

/// Glyphs set side by side on a baseline that starts at (0, 0). Lengths are in ems.
struct GlyphRun {
    struct Glyph {
        /// The face that draws it, which may be another than the run's; none for a character that takes no room.
        const Font* font;
        int index;
        double x;
    };

    /// One for each character.
    std::vector<Glyph> glyphs;
    double width = 0;
    /// What the outlines cover.
    Rect ink;
};

/// How much of each pixel a glyph covers, from 0 to 255, and where those pixels lie from the glyph's origin.
struct GlyphCoverage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> values;
};

/// One typeface. Lengths are in ems, and y grows downward.
class Font {
public:
    /// Where a line's height comes from: the face's own figures, or their proportion within one em.
    enum class Height { Natural, OneEm };

    /// Glyphs are drawn at this many positions across a pixel.
    static constexpr int PHASES = 4;

    /// `file` must outlive the font, and is trusted: only the embedded fonts may be given. A character that the face
    /// lacks is taken from `fallback`, or else drawn as the face's sign for a missing glyph.
    Font(std::string_view file, Height height, std::shared_ptr<const Font> fallback = nullptr);
    ~Font();

    double ascent() const { return _ascent; }
    double descent() const { return _descent; }
    double capHeight() const { return -glyphOf(U'H').ink.y; }

    GlyphRun layOut(std::string_view text, bool kerning) const;

    /// Adds a glyph's outline, `size` units to the em, with its origin at `origin`.
    void addOutline(Path& path, int glyph, double size, Point origin) const;

    /// The pixels of a glyph at `size` pixels to the em, moved right by `phase` / PHASES of a pixel, and leaning
    /// `slant` to the right for each unit of height. They last until the next call.
    const GlyphCoverage& coverage(int glyph, double size, int phase, double slant) const;

private:
    struct Metrics {
        const Font* font;
        int index;
        double advance;
        Rect ink;
    };

    const Metrics& glyphOf(char32_t character) const;
    Metrics find(char32_t character) const;
    Metrics measure(int glyph) const;
    double kerningOf(int left, int right) const;
    GlyphCoverage rasterise(int glyph, double size, int phase, double slant) const;

    std::unique_ptr<stbtt_fontinfo> _info;
    std::shared_ptr<const Font> _fallback;
    double _emsPerUnit;
    double _ascent;
    double _descent;

    mutable std::unordered_map<char32_t, Metrics> _metrics;
    mutable std::map<std::pair<int, int>, double> _kerning;
    mutable std::map<std::tuple<int, double, int, double>, GlyphCoverage> _coverage;
    mutable size_t _coverageBytes = 0;
};

} // namespace zd
