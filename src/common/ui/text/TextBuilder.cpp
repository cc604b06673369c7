/*
 * Splits strings into word and line break elements, and lays such lists out as one unwrapped line
 * or a wrapped block.
 */
#include "common/ui/text/TextBuilder.h"

#include "common/tools/StringTool.h"

namespace zd {

QuestionElements TextBuilder::stringToTextAr(std::string_view text) {
    QuestionElements elements;
    for (const std::string& line : StringTool::split(text, '\n')) {
        // Two spaces in a row give an empty word, which a line shows as a blank and a block skips.
        for (const std::string& word : StringTool::split(line, ' '))
            elements.push_back(std::make_shared<WordElement>(word));
        // The last line gets a break too: "a\nb" gives word, break, word, break.
        elements.push_back(std::make_shared<LineBreakElement>());
    }
    return elements;
}

std::shared_ptr<FteLineComponent> TextBuilder::buildTextLine(const QuestionElements& elements, const Options& options) {
    const auto line = make<FteLineComponent>(options.spacing, options.width.value_or(0), 0, options.hasCorrectAndWrong);
    line->createLine(elements, options.fontSize, options.font, options.color);
    // Styles reach just the components already present, so they follow the filling.
    for (std::string_view style : options.styles) line->applyStyle(style);
    return line;
}

std::shared_ptr<FteTextComponent> TextBuilder::buildTextBlock(QuestionElements elements, const Options& options) {
    const auto block = make<FteTextComponent>(options.spacing, options.width.value_or(DEFAULT_TEXT_BLOCK_WIDTH),
                                              options.hasCorrectAndWrong);
    // No truncation is set on this block, so the shared elements keep their text.
    block->createTextFromTextAr(elements,
                                {.fontSize = options.fontSize, .fontName = options.font, .fontColour = options.color});
    for (std::string_view style : options.styles) block->applyStyle(style);
    return block;
}

} // namespace zd
