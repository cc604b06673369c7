/*
 * Sets a caption's text as placed glyphs. The lines are laid out in ems around the origin, then
 * one matrix scales and moves glyphs and ink together, after the size has been cut to fit the box,
 * if there is one.
 */
#include "platform/art/Caption.h"

#include "platform/text/FontLibrary.h"

#include <algorithm>
#include <stdexcept>

namespace zd {
namespace {

/// From one baseline to the next, in ems.
constexpr double LINE_SPACING = 1.15;

Face faceNamed(const std::string& name) {
    if (name == "display") return Face::Display;
    if (name == "letters") return Face::Letters;
    if (name == "device") return Face::Device;
    throw std::invalid_argument("there is no font \"" + name + "\"");
}

/// How much of a line lies to the left of the point that it is aligned on.
double shareToTheLeft(const std::string& align) {
    if (align == "left") return 0;
    if (align == "centre") return 0.5;
    if (align == "right") return 1;
    throw std::invalid_argument("there is no alignment \"" + align + "\"");
}

} // namespace

CaptionFigure Caption::typeset() const {
    CaptionFigure figure{FontLibrary::getInstance().font(faceNamed(font)), size, {}, {}, paint};
    const double share = shareToTheLeft(align);

    // First in ems, about the point on which the caption is aligned.
    const auto breaks = static_cast<double>(std::count(text.begin(), text.end(), '\n'));
    // Centres the block from the first line's capitals to the last baseline. With a cap height of
    // 0.7 and one break the baselines are -0.225 and 0.925, so it spans -0.925 to 0.925.
    double baseline = (figure.font->capHeight() - breaks * LINE_SPACING) / 2;
    Rect ink;
    // `<=` gives an empty text, or one that ends in a break, its empty last line.
    for (size_t start = 0; start <= text.size(); baseline += LINE_SPACING) {
        const std::string_view line = std::string_view(text).substr(start, text.find('\n', start) - start);
        start += line.size() + 1;
        const GlyphRun run = figure.font->layOut(line, true);
        const double left = -run.ink.x - run.ink.width * share;
        for (const auto& glyph : run.glyphs)
            if (glyph.font) figure.glyphs.push_back({glyph.font, glyph.index, {left + glyph.x, baseline}});
        ink = ink.united({left + run.ink.x, baseline + run.ink.y, run.ink.width, run.ink.height});
    }
    // Text without ink leaves before the divisions by its extent.
    if (ink.isEmpty()) return figure;

    Point anchor;
    if (box) {
        const double outline = paint.strokeWidth;
        const double width = box->width - 2 * outline;
        // The block is centred on its capitals, not its ink, so the side that reaches further
        // decides the height that fits.
        const double reach = std::max(-ink.y, ink.bottom());
        // Text shrinks to fit but never grows beyond `size`. A box narrower than its outlines
        // gives 0, not a negative size.
        figure.size = std::max(0.0, std::min({size, width / ink.width, (box->height / 2 - outline) / reach}));
        anchor = {box->x + outline + width * share, box->y + box->height / 2};
    }
    const Matrix place = Matrix::translation(anchor.x, anchor.y) * Matrix::scaling(figure.size, figure.size);
    for (auto& glyph : figure.glyphs) glyph.origin = place.map(glyph.origin);
    figure.ink = place.map(ink);
    return figure;
}

} // namespace zd
