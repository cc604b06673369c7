#pragma once

#include "common/ui/text/FteLineComponent.h"
#include "common/ui/text/FteTextComponent.h"

namespace zd {

/// Turns strings into elements, and elements into finished lines and blocks.
struct TextBuilder {
    static constexpr std::string_view DEFAULT_FONT = FontConsts::CFF_MARVOS_SWISS_BOLD;
    static constexpr int DEFAULT_FONT_SIZE = TextConst::FONT_SIZE_DEFAULT;
    static constexpr int DEFAULT_TEXT_BLOCK_WIDTH = 500;

    /// Sizes are in design pixels.
    struct Options {
        int fontSize = DEFAULT_FONT_SIZE;
        /// Unless it is given, a line has no limit and a block has the default width.
        std::optional<double> width;
        /// Between words, and between a block's lines.
        double spacing = 0;
        std::string_view font = DEFAULT_FONT;
        uint32_t color = 0;
        bool hasCorrectAndWrong = false;
        /// Names of QLAlignment, applied in order.
        std::vector<std::string_view> styles;
    };

    /// A word for whatever lies between spaces, even nothing, and a line break after every line.
    static QuestionElements stringToTextAr(std::string_view text);
    static std::shared_ptr<FteLineComponent> buildTextLine(const QuestionElements& elements, const Options& options);
    static std::shared_ptr<FteTextComponent> buildTextBlock(QuestionElements elements, const Options& options);
};

} // namespace zd
