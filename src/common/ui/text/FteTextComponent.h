#pragma once

#include "common/tools/TextConst.h"
#include "common/ui/layout/VBox.h"
#include "common/ui/text/FontConsts.h"
#include "common/ui/text/QuestionElements.h"

namespace zd {

class FteLineComponent;

/// The settings that a build of a text block changes: `{.fontSize = 24, .fontName = FontConsts::CFF_MIKADO_BOLD}`.
/// The others stay as they were; at first that is the house typeface, size 20, in black. Sizes are in design pixels.
struct TextOptions {
    std::optional<double> fontSize;
    /// 0 is none.
    std::optional<double> maxWidth;
    std::optional<std::string_view> fontName;
    std::optional<uint32_t> fontColour;
    /// A style of QLAlignment, by which each line is aligned within the maximum width.
    std::optional<std::string_view> alignment;
    /// For names: a string stays on one line, and is cut short with "..." if it is wider than the maximum width.
    std::optional<bool> shortenToFit;
};

/// A block of text, wrapped word by word in one font, size and colour. It ends at a word that is wider than a whole
/// line, or that would need a line more than it may have.
class FteTextComponent : public VBox {
public:
    /// The spacing lies between words as well as between lines. It and the width are cut to whole design pixels.
    explicit FteTextComponent(double unscaledSpacing = 0, double unscaledMaxWidth = 0, bool hasCorrectAndWrong = false,
                              int maxLines = 0);

    /// Costs nothing when the block shows just that already.
    void createTextFromString(std::string_view textString, const TextOptions& options = {});
    /// Automatic truncation shortens the caller's list.
    void createTextFromTextAr(QuestionElements& textAr, const TextOptions& options = {});

    /// The last string given, whether or not all of it is shown.
    const std::string& text() const { return _text; }
    void setText(std::string_view text) { createTextFromString(text); }
    void setFontColor(uint32_t colour) { createTextFromString(_text, {.fontColour = colour}); }
    /// From the next build on, a text that does not fit loses its end to "...", letter by letter, until it does.
    void setAutoTruncate(bool autoTruncate);

    /// Aligns the lines within the block, and the words within each line.
    void applyStyle(std::string_view style, bool lastLine = false) override;
    void correctState();
    void incorrectState();
    void defaultState();

    double contentWidthOfWidestLine() const;
    /// From the top. Those of a string end with an empty one.
    std::vector<FteLineComponent*> lines() const;

    /// The words that are shown, with a line feed for each line break and a space elsewhere, also where it wraps.
    std::optional<std::string> shownText() const override { return _shownText; }

private:
    struct Format {
        int fontSize = TextConst::FONT_SIZE_DEFAULT;
        double maxWidth = 0;
        std::string fontName{FontConsts::CFF_MARVOS_SWISS_BOLD};
        uint32_t colour = 0;
        std::string alignment;
        bool shortenToFit = false;

        bool operator==(const Format&) const = default;
    };

    Format formatWith(const TextOptions& options) const;
    void build(QuestionElements& elements);
    /// False when the text was truncated.
    bool layOut(const QuestionElements& elements);
    std::shared_ptr<FteLineComponent> makeLine() const;
    FteLineComponent* addLine();
    bool addWord(FteLineComponent& line, const WordElement& word) const;
    bool hasTooManyLines() const { return _maxLines > 0 && numComponentsInBox() > _maxLines; }
    bool fitsOnOneLine(std::string_view text) const;
    std::string shortenedToFit(const std::string& text) const;

    bool _hasCorrectAndWrong;
    int _maxLines;
    bool _autoTruncate = false;
    Format _format;
    std::string _text;
    std::string _shownText;
    /// Whether building `_text` in `_format` again would change nothing.
    bool _upToDate = false;
};

} // namespace zd
