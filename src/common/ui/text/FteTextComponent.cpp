/*
 * Wraps text into a vertical stack of word rows. Strings and ready-made element lists both go
 * through a merge of the new options into the stored format and then a full layout. With automatic
 * truncation, a layout that fails is repeated with a slightly shorter list until one succeeds.
 * Only a string can skip this work, when neither it nor the merged format has changed since the
 * last build.
 */
#include "common/ui/text/FteTextComponent.h"

#include "common/tools/QLLogger.h"
#include "common/tools/StringTool.h"
#include "common/ui/text/FteLineComponent.h"
#include "common/ui/text/TextBuilder.h"
#include "platform/core/Numbers.h"

#include <algorithm>

namespace zd {
namespace {

/// The length of "...".
constexpr int DOTS_LENGTH = 3;

/// Drops what follows the last word, and then a letter of that word, or the word itself once it is too short.
void shortenFromEnd(QuestionElements& elements) {
    while (!elements.empty() && !dynamic_cast<WordElement*>(elements.back().get())) elements.pop_back();
    // An emptied list ends the loop in build(), since laying out nothing succeeds.
    if (elements.empty()) return;
    // The text is edited in place, so whoever shares this element sees the shortened word too.
    std::string& text = static_cast<WordElement&>(*elements.back()).text;
    const int length = StringTool::length(text);
    // Each call has to make the list smaller, or build() would not end. A word already as short as
    // the dots goes whole, and the next call turns to the word before it.
    if (length <= DOTS_LENGTH)
        elements.pop_back();
    else
        text = StringTool::truncateWord(text, length - 1);
}

} // namespace

FteTextComponent::FteTextComponent(double unscaledSpacing, double unscaledMaxWidth, bool hasCorrectAndWrong,
                                   int maxLines)
    : VBox(toInt(unscaledSpacing), toInt(unscaledMaxWidth)),
      _hasCorrectAndWrong(hasCorrectAndWrong),
      _maxLines(maxLines) {}

void FteTextComponent::createTextFromString(std::string_view textString, const TextOptions& options) {
    if (isCleared()) return;
    Format format = formatWith(options);
    // The merged format is compared, not the options, so repeating the current settings counts as
    // no change.
    if (_upToDate && textString == _text && format == _format && !componentsAr.empty()) {
        // A new build would show the words unmarked, so skipping it has to clear their marks as
        // well.
        if (_hasCorrectAndWrong) defaultState();
        return;
    }
    // `textString` may be a view of `_text` itself, as it is from setFontColor(), so `_text` must
    // not be cleared before this.
    _text = textString;
    _format = std::move(format);
    // `_format` has to be in place by now, because the trial lines are measured with it. `_text`
    // keeps the whole string even if a shortened one is shown.
    QuestionElements elements = TextBuilder::stringToTextAr(_format.shortenToFit ? shortenedToFit(_text) : _text);
    build(elements);
    _upToDate = true;
}

void FteTextComponent::createTextFromTextAr(QuestionElements& textAr, const TextOptions& options) {
    if (isCleared()) return;
    _format = formatWith(options);
    build(textAr);
    // `_text` still holds an earlier string, which the block no longer shows, so giving that
    // string again must build.
    _upToDate = false;
}

void FteTextComponent::setAutoTruncate(bool autoTruncate) {
    _autoTruncate = autoTruncate;
    _upToDate = false;
}

FteTextComponent::Format FteTextComponent::formatWith(const TextOptions& options) const {
    Format format = _format;
    if (options.fontSize) format.fontSize = toInt(*options.fontSize);
    // Without a new width the box's own applies, and a box without a limit stays so.
    format.maxWidth = options.maxWidth.value_or(scaledMaxWidth() != 0 ? unscaledMaxWidth() : 0);
    if (options.fontName && !options.fontName->empty()) format.fontName = *options.fontName;
    if (options.fontColour) format.colour = *options.fontColour;
    if (options.alignment && !options.alignment->empty()) format.alignment = *options.alignment;
    if (options.shortenToFit) format.shortenToFit = *options.shortenToFit;
    return format;
}

void FteTextComponent::build(QuestionElements& elements) {
    // The layout runs once in any case. Without automatic truncation a failure ends the loop, and
    // the words placed so far stay.
    overrideWidth(_format.maxWidth);
    while (!layOut(elements) && _autoTruncate) shortenFromEnd(elements);
    redraw();
}

bool FteTextComponent::layOut(const QuestionElements& elements) {
    clearListed();
    _shownText.clear();
    FteLineComponent* line = addLine();
    std::string separator;
    for (const auto& element : elements) {
        if (const auto* word = dynamic_cast<const WordElement*>(element.get())) {
            // Too many lines is no failure here. A string ends with a line break, so even "a"
            // makes two lines, and failing would truncate it in a block of one line.
            if (hasTooManyLines() || StringTool::isStringJustWhitespace(word->text)) continue;
            if (!addWord(*line, *word)) {
                line = addLine();
                // A word gets one more try, on a fresh line. Refused there, it is wider than a
                // whole line. The line count is tested first, to keep the word off a surplus line.
                if (hasTooManyLines() || !addWord(*line, *word)) return false;
            }
            // A line break replaces the space, so "a b\nc" comes out unchanged. Breaks after the
            // last word are never written, since they wait for a word to follow.
            _shownText += (separator.empty() && !_shownText.empty() ? " " : separator) + word->text;
            separator.clear();
        } else if (dynamic_cast<const LineBreakElement*>(element.get())) {
            line = addLine();
            separator += '\n';
        } else {
            QLLogger::warning(
                "Tried to create a FteTextComponent with something other than a WordElement or LineBreakElement: " +
                std::string(element ? element->layout() : "null"));
        }
    }
    line->isLastLine = true;
    return true;
}

std::shared_ptr<FteLineComponent> FteTextComponent::makeLine() const {
    return make<FteLineComponent>(unscaledSpacing(), _format.maxWidth, 0, _hasCorrectAndWrong);
}

// The pointer serves the current pass, as the next layout begins by clearing the box.
FteLineComponent* FteTextComponent::addLine() {
    const auto line = makeLine();
    line->applyStyle(_format.alignment);
    // The lines are placed once they are all filled.
    return adopt(line).get();
}

bool FteTextComponent::addWord(FteLineComponent& line, const WordElement& word) const {
    return line.addWordElement(word, _format.fontSize, _format.fontName, _format.colour);
}

bool FteTextComponent::fitsOnOneLine(std::string_view text) const {
    // This line is never added to the block, but it is made and filled like the real ones, so that
    // both agree on what fits.
    const auto line = makeLine();
    for (const std::string& word : StringTool::split(text, ' '))
        if (!StringTool::isStringJustWhitespace(word) && !addWord(*line, WordElement(word))) return false;
    return true;
}

std::string FteTextComponent::shortenedToFit(const std::string& text) const {
    const std::string whole = StringTool::replaceAll(text, "\n", " ");
    // Without a maximum width every text fits and returns here, which keeps the count below from
    // running on without end.
    if (fitsOnOneLine(whole)) return whole;
    // Counting up ends at the edge of the box, however long the text is.
    int length = DOTS_LENGTH;
    while (fitsOnOneLine(StringTool::truncateWord(whole, length + 1))) ++length;
    // A space before the dots would make them a word of their own, so "Anna ..." becomes
    // "Anna...".
    return StringTool::replaceAll(StringTool::truncateWord(whole, length), " ...", "...");
}

void FteTextComponent::applyStyle(std::string_view style, bool lastLine) {
    VBox::applyStyle(style, lastLine);
    // Each line passes on its own mark, not the block's `lastLine`. The style is not stored in
    // `_format`, so the next build aligns the lines by the format again.
    for (FteLineComponent* line : lines()) line->applyStyle(style, line->isLastLine);
}

void FteTextComponent::correctState() {
    for (FteLineComponent* line : lines()) line->correctState();
}

void FteTextComponent::incorrectState() {
    for (FteLineComponent* line : lines()) line->incorrectState();
}

void FteTextComponent::defaultState() {
    for (FteLineComponent* line : lines()) line->defaultState();
}

double FteTextComponent::contentWidthOfWidestLine() const {
    double widest = 0;
    for (const FteLineComponent* line : lines()) widest = std::max(widest, line->contentWidth());
    return widest;
}

// The next build clears these lines, so fetch them again after it.
std::vector<FteLineComponent*> FteTextComponent::lines() const {
    std::vector<FteLineComponent*> found;
    for (const ComponentPtr& component : componentsAr)
        if (auto* line = dynamic_cast<FteLineComponent*>(component.get())) found.push_back(line);
    return found;
}

} // namespace zd
