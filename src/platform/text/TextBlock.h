#pragma once

#include "platform/display/Canvas.h"
#include "platform/text/Html.h"
#include "platform/text/TextLine.h"

namespace zd {

/// Paragraphs in the device font, wrapped to a width. Each line becomes pixels only when it first comes into view.
class TextBlock {
public:
    /// A word longer than a line is broken where the line ends.
    TextBlock(const std::vector<Paragraph>& paragraphs, double width, double size, Pixel colour);

    double height() const { return _height; }
    void draw(Canvas& canvas, const Matrix& transform, double alpha) const;

private:
    struct Piece {
        TextLine text;
        double x;
        bool underline;
    };

    struct Line {
        double top;
        BitmapDataPtr pixels;
    };

    void addParagraph(const Paragraph& paragraph);
    void addWord(const std::vector<TextSpan>& word);
    void addCharacters(const TextSpan& span);
    void addPiece(TextLine text, bool underline);
    void endLine();
    TextLine typeset(std::string_view text, const TextSpan& style) const;

    double _width;
    double _size;
    Pixel _colour;
    double _height = 0;
    std::vector<Line> _lines;

    // The line being filled.
    std::vector<Piece> _pieces;
    double _margin = 0;
    double _x = 0;
    std::optional<TextSpan> _pendingSpace;
};

} // namespace zd
