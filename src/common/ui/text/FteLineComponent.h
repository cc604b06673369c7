#pragma once

#include "common/ui/layout/HBox.h"
#include "common/ui/text/QuestionElements.h"

namespace zd {

class FteWordComponent;

/// What a line may be told of a word, beyond its font and size.
struct LineWordOptions {
    uint32_t color = 0;
    bool bold = false;
    bool italic = false;
    std::string sound;
    bool underline = false;
    /// Lets the word in even if it does not fit.
    bool ignoreWidth = false;
    /// Makes it an action word with this id.
    std::optional<int> action;
    /// The address that a click on it opens.
    std::optional<std::string> hyperlink;
};

/// A row of words that refuses the one that would pass its maximum width.
class FteLineComponent : public HBox {
public:
    /// A CustomEvent whose body is the action word's id.
    static constexpr std::string_view ACTION_WORD_CLICKED = "ACTION_WORD_CLICKED";

    explicit FteLineComponent(double spacing = 0, double maxWidth = 0, double maxHeight = 0,
                              bool hasCorrectAndWrong = false)
        : HBox(spacing, maxWidth, maxHeight), _hasCorrectAndWrong(hasCorrectAndWrong) {}

    bool isLastLine = false;

    /// These give false, and add nothing, when there is no room. An empty word or a single space is a blank.
    bool addWordToLine(std::string_view word, int fontSize, std::string_view font, const LineWordOptions& options = {});
    bool addWordElement(const WordElement& word, int fontSize, std::string_view font, uint32_t color);
    bool addComponentToLine(const ComponentPtr& component);
    /// Adds those of the words that fit, and skips every other kind of element.
    void createLine(const QuestionElements& elements, int fontSize, std::string_view font, uint32_t color = 0);

    /// Lets the line pass its maximum width by this many design pixels for each component that is on it.
    void enableOverFlow(double overflow);
    /// A click on the last word then sends TextConst::POPUP_BUTTON_PRESSED with the tag.
    void addPopupEventToLastAddedWord(Body tag);

    void correctState();
    void incorrectState();
    void defaultState();

    /// The words on the line, without its blanks.
    std::vector<FteWordComponent*> words() const;

private:
    bool fits(const QLComponent& component) const;

    bool _hasCorrectAndWrong;
    int _overflow = 0;
};

} // namespace zd
