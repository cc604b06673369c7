/*
 * Keeps the markup as it was given and lays it out only when the height or a drawing needs it.
 * Whatever affects the layout goes through changed(), which drops the block so that the next use
 * builds a new one.
 */
#include "platform/text/HtmlTextField.h"

namespace zd {

void HtmlTextField::setHtmlText(std::string_view html) {
    if (html == _html) return;
    _html = html;
    changed();
}

std::optional<std::string> HtmlTextField::shownText() const {
    std::string text;
    for (const Paragraph& paragraph : parseHtml(_html)) {
        for (const TextSpan& span : paragraph.spans) text += span.text;
        // Collapsed white space leaves at most one plain space at a paragraph's end.
        if (text.ends_with(' ')) text.pop_back();
        text += '\n';
    }
    if (!text.empty()) text.pop_back();
    return text;
}

void HtmlTextField::drawContent(Canvas& canvas, const Matrix& transform, double alpha) const {
    block().draw(canvas, transform * Matrix::translation(GUTTER, GUTTER), alpha);
}

void HtmlTextField::changed() {
    _block.reset();
    invalidate();
}

const TextBlock& HtmlTextField::block() const {
    if (!_block) _block.emplace(parseHtml(_html), textWidth(), size(), colour());
    return *_block;
}

} // namespace zd
