/*
 * Breaks paragraphs into lines on construction and keeps each line as a bitmap with a function
 * that paints it later. Spans are cut at spaces into words, which may mix styles; a word and the
 * space before it are placed together once it is known whether they fit. Ending a line hands its
 * pieces to the painting function and adds to the height. Drawing then only walks the finished
 * lines.
 */
#include "platform/text/TextBlock.h"

#include "platform/core/Numbers.h"
#include "platform/core/Utf8.h"
#include "platform/display/ImageCanvas.h"

#include <algorithm>

namespace zd {
namespace {

// In ems.
constexpr double INDENT = 1.6;
constexpr double BULLET_OUTDENT = 0.9;
constexpr double PARAGRAPH_GAP = 0.5;
constexpr double UNDERLINE_DEPTH = 0.1;
constexpr double UNDERLINE_THICKNESS = 0.06;
/// Room for letters that lean or reach beyond the ends of a line.
constexpr double OVERHANG = 0.25;

constexpr std::string_view BULLET = "\u2022";

} // namespace

TextBlock::TextBlock(const std::vector<Paragraph>& paragraphs, double width, double size, Pixel colour)
    : _width(width), _size(size), _colour(colour) {
    for (const Paragraph& paragraph : paragraphs) addParagraph(paragraph);
}

void TextBlock::addParagraph(const Paragraph& paragraph) {
    // The first paragraph gets no gap above it. The gap is rounded and line heights are whole, so
    // lines start on whole pixels.
    if (paragraph.standsApart && _height > 0) _height += std::round(PARAGRAPH_GAP * _size);
    // Deep lists may indent by at most half the width: at size 20 and width 200, an indent of 4
    // would be 128 and becomes 100.
    _x = _margin = std::min(paragraph.indent * INDENT * _size, _width / 2);
    // The bullet bypasses addPiece, so _x stays at the margin and the first word still counts as
    // the first on its line. At size 20 and an indent of 1, the margin is 32 and the bullet stands
    // at 14.
    if (paragraph.hasBullet) _pieces.push_back({typeset(BULLET, {}), _margin - BULLET_OUTDENT * _size, false});

    // The style may change within a word, which is no place to break the line.
    std::vector<TextSpan> word;
    for (const TextSpan& span : paragraph.spans) {
        for (std::string_view rest = span.text; !rest.empty();) {
            // A length of 0 means that the rest begins with a space, which is then the one
            // character removed below.
            const size_t length = std::min(rest.find(' '), rest.size());
            const TextSpan part{std::string(rest.substr(0, length)), span.bold, span.italic, span.underline};
            if (length > 0) {
                word.push_back(part);
            } else {
                addWord(word);
                word.clear();
                // The space waits for the next word, so one at the end of a paragraph takes no
                // room.
                _pendingSpace = part;
            }
            rest.remove_prefix(std::max<size_t>(length, 1));
        }
    }
    addWord(word);
    endLine();
}

void TextBlock::addWord(const std::vector<TextSpan>& word) {
    if (word.empty()) return;
    std::vector<TextLine> parts;
    double width = 0;
    for (const TextSpan& span : word) width += parts.emplace_back(typeset(span.text, span)).width();

    const double space = _pendingSpace ? typeset(" ", *_pendingSpace).width() : 0;
    // With a width of 100, _x at 60, a space of 5 and a word of 40, the sum of 105 starts a new
    // line. The margin test avoids an empty line before a word that is too wide anyway. endLine
    // also drops the pending space, so a wrapped line does not begin with it.
    if (_x > _margin && _x + space + width > _width) endLine();
    if (_pendingSpace) addPiece(typeset(" ", *_pendingSpace), _pendingSpace->underline);
    _pendingSpace.reset();

    // This is tested after the possible break, since _x may have gone back to the margin. A word
    // that still does not fit is wider than a line and is set character by character.
    const bool fits = _x + width <= _width;
    for (size_t i = 0; i < word.size(); ++i) {
        if (fits)
            addPiece(std::move(parts[i]), word[i].underline);
        else
            addCharacters(word[i]);
    }
}

void TextBlock::addCharacters(const TextSpan& span) {
    for (char32_t character : decodeUtf8(span.text)) {
        TextLine text = typeset(encodeUtf8({&character, 1}), span);
        // Each line takes at least one character, however narrow the width.
        if (_x > _margin && _x + text.width() > _width) endLine();
        addPiece(std::move(text), span.underline);
    }
}

void TextBlock::addPiece(TextLine text, bool underline) {
    const double width = text.width();
    _pieces.push_back({std::move(text), _x, underline});
    _x += width;
}

void TextBlock::endLine() {
    const TextLine metrics = typeset({}, {});
    const int height = toInt(std::ceil(metrics.height()));
    // A line without pieces, as a repeated line break gives, adds height but no bitmap.
    if (!_pieces.empty() && height > 0) {
        const int width = toInt(std::ceil(_x + OVERHANG * _size));
        const double baseline = std::round(metrics.ascent());
        // Only y and height are used from this; each underlined piece supplies its own x and
        // width. At size 20 the rule lies 2 pixels below the baseline and is 1 pixel thick.
        const Rect rule{0, baseline + std::round(UNDERLINE_DEPTH * _size), 0,
                        std::max(1.0, std::round(UNDERLINE_THICKNESS * _size))};
        // The function owns the pieces and copies of the figures, and does not refer to the block,
        // so it can run after the block has moved or gone.
        auto paint = [pieces = std::move(_pieces), width, height, baseline, rule, colour = _colour] {
            Image image(width, height);
            for (const Piece& piece : pieces) {
                piece.text.draw(image, {piece.x, baseline}, colour);
                if (piece.underline)
                    ImageCanvas(image).fillRect({piece.x, rule.y, piece.text.width(), rule.height}, colour, {});
            }
            return image;
        };
        _lines.push_back({_height, std::make_shared<BitmapData>(width, height, std::move(paint))});
    }
    _height += height;
    _pieces.clear();
    _pendingSpace.reset();
    _x = _margin;
}

TextLine TextBlock::typeset(std::string_view text, const TextSpan& style) const {
    return {text, {Face::Device, _size, style.bold, style.italic}};
}

void TextBlock::draw(Canvas& canvas, const Matrix& transform, double alpha) const {
    for (const auto& [top, pixels] : _lines) {
        const Matrix place = transform * Matrix::translation(0, top);
        // The test needs only the bitmap's size, so a line outside the clip is skipped before its
        // pixels are asked for.
        if (canvas.clip() && place.map(pixels->rect().toRect()).intersected(*canvas.clip()).isEmpty()) continue;
        canvas.drawBitmap(*pixels, pixels->rect(), place, alpha);
    }
}

} // namespace zd
