/*
 * Fills one row with words until the next would pass the width limit, and reports that refusal so
 * that the caller can start another row. Blanks, words and other components take the same width
 * test, which only a word's own options can waive. A word is built before it is tested, because
 * its width is not known earlier. State changes are passed on to whichever words the row holds at
 * that moment.
 */
#include "common/ui/text/FteLineComponent.h"

#include "common/model/Address.h"
#include "common/tools/ColourConsts.h"
#include "common/tools/TextConst.h"
#include "common/ui/layout/EmptyBox.h"
#include "common/ui/text/FteWordComponent.h"
#include "platform/core/Numbers.h"
#include "platform/display/InputEvents.h"

namespace zd {

bool FteLineComponent::addWordToLine(std::string_view word, int fontSize, std::string_view font,
                                     const LineWordOptions& options) {
    // A blank is half as wide as the font size, so size 20 gives 10 by 20. It returns before the
    // options are looked at, so `ignoreWidth` does not help it past the limit.
    if (word.empty() || word == " ") return addComponentToLine(make<EmptyBox>(fontSize * 0.5, fontSize));

    const auto component = make<FteWordComponent>(word, font, fontSize,
                                                  WordOptions{.color = options.color,
                                                              .bold = options.bold,
                                                              .italic = options.italic,
                                                              .sound = options.sound,
                                                              .underLine = options.underline});
    // A refused word must leave here, before it gets listeners or a place on the row.
    if (!options.ignoreWidth && !fits(*component)) return false;

    // The id is copied into the listener, since `options` may be gone by the time of a click.
    if (options.action)
        component->addEventListener(FteWordComponent::WORD_CLICKED, this,
                                    [this, id = *options.action] { sendCustomEvent(ACTION_WORD_CLICKED, id); });
    if (options.hyperlink) {
        // The word turns this on by itself just when it has a sound, so a silent link needs it
        // here.
        component->setButtonMode(true);
        component->addEventListener(FteWordComponent::WORD_CLICKED, this,
                                    [link = *options.hyperlink] { openAddress(link); });
    }
    // The wrong colour comes first. Without these colours a word has no bitmap for either state,
    // and marking it changes nothing.
    if (_hasCorrectAndWrong)
        component->setWordStateColours(ColourConsts::INCORRECT_COLOUR, ColourConsts::CORRECT_COLOUR);
    addComponent(component);
    return true;
}

bool FteLineComponent::addWordElement(const WordElement& word, int fontSize, std::string_view font, uint32_t color) {
    return addWordToLine(word.text, fontSize, font,
                         {.color = color, .bold = word.bold, .italic = word.italic, .sound = word.audio});
}

bool FteLineComponent::addComponentToLine(const ComponentPtr& component) {
    if (!fits(*component)) return false;
    addComponent(component);
    return true;
}

bool FteLineComponent::fits(const QLComponent& component) const {
    // A maximum of 0 means no limit. The allowance counts the components already on the row, not
    // the new one: with a maximum of 100, an overflow of 2 and three components, the content may
    // reach 106.
    return scaledMaxWidth() == 0 ||
           contentWidth() + component.width() <= scaledMaxWidth() + _overflow * numComponentsInBox();
}

void FteLineComponent::createLine(const QuestionElements& elements, int fontSize, std::string_view font,
                                  uint32_t color) {
    // A refused word does not end the loop, so a shorter one after it may still get in.
    for (const auto& element : elements)
        if (const auto* word = dynamic_cast<const WordElement*>(element.get()))
            addWordElement(*word, fontSize, font, color);
}

void FteLineComponent::enableOverFlow(double overflow) {
    // Scaled first and then cut to a whole number, so 1.5 at scale 1 allows 1. Components already
    // on the row are not tested again.
    _overflow = toInt(overflow * scaleAmount());
}

void FteLineComponent::addPopupEventToLastAddedWord(Body tag) {
    auto* word = dynamic_cast<FteWordComponent*>(getCompAtIndex(numComponentsInBox() - 1).get());
    if (!word) return;
    // The listener reads the tag from the word at the click, so it sends whatever `qlMetaData`
    // holds then.
    word->qlMetaData = std::move(tag);
    word->setButtonMode(true);
    word->addEventListener(PointerEvent::CLICK, this, [word] {
        if (!word->locked()) word->sendCustomEvent(TextConst::POPUP_BUTTON_PRESSED, word->qlMetaData);
    });
}

void FteLineComponent::correctState() {
    for (FteWordComponent* word : words()) word->correctState();
}

void FteLineComponent::incorrectState() {
    for (FteWordComponent* word : words()) word->incorrectState();
}

void FteLineComponent::defaultState() {
    for (FteWordComponent* word : words()) word->defaultState();
}

// Collected afresh on each call. The pointers are borrowed from the row's components and own
// nothing.
std::vector<FteWordComponent*> FteLineComponent::words() const {
    std::vector<FteWordComponent*> found;
    for (const ComponentPtr& component : componentsAr)
        if (auto* word = dynamic_cast<FteWordComponent*>(component.get())) found.push_back(word);
    return found;
}

} // namespace zd
