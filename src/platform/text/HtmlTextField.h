#pragma once

#include "platform/text/TextBlock.h"
#include "platform/text/TextField.h"

namespace zd {

/// A text field that shows wrapped HTML: see `parseHtml` for what it understands.
class HtmlTextField : public TextField {
public:
    void setHtmlText(std::string_view html);

    /// Without the markup, a line feed between paragraphs.
    std::optional<std::string> shownText() const override;
    void drawContent(Canvas& canvas, const Matrix& transform, double alpha) const override;

private:
    double textHeight() const override { return block().height(); }
    void changed() override;
    const TextBlock& block() const;

    std::string _html;
    mutable std::optional<TextBlock> _block;
};

} // namespace zd
