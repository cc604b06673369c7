/*
 * Draws and edits a text as a column of lines in which each character is its own component, a
 * letter or a space box. No string is stored: text, length and cursor index are all worked out
 * from the components, counted through the lines from the top. Typing goes through a check for
 * room and limit, then placement in a line, and a multi-line field is wrapped again by whole words
 * when that line gets too wide. Deleting, selecting and colouring work on the same running index.
 * Listeners may clear the field during an event, and no line is left after that, so steps that
 * follow an event check for it.
 */
#include "common/keyboard/FteInputTextComponent.h"

#include "common/tools/ColourConsts.h"
#include "common/tools/KeyboardConsts.h"
#include "common/tools/MathTools.h"
#include "common/tools/QLLogger.h"
#include "common/tools/TextConst.h"
#include "common/ui/fields/InputTextBackingComponent.h"
#include "common/ui/layout/EmptyBox.h"
#include "common/ui/text/FontConsts.h"
#include "common/ui/text/FteWordComponent.h"
#include "platform/core/Numbers.h"
#include "platform/core/Utf8.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace zd {
namespace {

// Alpha comes first: 0x50 is 80 of 255, so the bar is about 31% opaque and the letters beside it
// show through.
constexpr uint32_t CURSOR_COLOUR = 0x50333399;
constexpr uint32_t HIGHLIGHT_COLOUR = 0xFF990000;
/// In pixels, whatever the scale.
constexpr int CURSOR_WIDTH = 3;
/// Each character brings the margins of a whole word, which this takes back.
constexpr int MARGIN_ALLOWANCE = 5;
// Input is compared with exactly this string, so a tab or a no-break space becomes a letter
// component and does not part words.
constexpr std::string_view SPACE = " ";

/// Null for a space.
FteWordComponent* asLetter(const ComponentPtr& character) {
    return dynamic_cast<FteWordComponent*>(character.get());
}

// Taking the highlight away puts a letter into its default state, which also wipes a right or
// wrong colouring. Callers that colour letters must therefore drop the selection first.
void setHighlight(const ComponentPtr& character, bool highlighted) {
    if (FteWordComponent* letter = asLetter(character))
        highlighted ? letter->highlightState() : letter->defaultState();
    else if (auto* space = dynamic_cast<EmptyBox*>(character.get()))
        highlighted ? space->highlightState() : space->defaultState();
}

/// A word is a run of letters, or one space.
std::vector<std::vector<ComponentPtr>> splitIntoWords(const std::vector<ComponentPtr>& characters) {
    std::vector<std::vector<ComponentPtr>> words;
    for (const ComponentPtr& character : characters) {
        // A new word starts at the beginning, at a space, and after a space: "ab c" gives "ab", "
        // " and "c". Looking at the last word's last character is possible because a new word gets
        // its first character at once.
        if (words.empty() || !asLetter(character) || !asLetter(words.back().back())) words.emplace_back();
        words.back().push_back(character);
    }
    return words;
}

} // namespace

// The first line must exist before the cursor is drawn, because an empty field takes the cursor's
// place from that line. A letter spacing of 8 is kept as 3, after the margin allowance of 5.
FteInputTextComponent::FteInputTextComponent(int unscaledLetterSpacing, int unscaledMaxWidth, int unscaledMaxHeight,
                                             std::optional<double> fontSize, std::optional<uint32_t> fontColour,
                                             bool enableCentreAlign, std::optional<std::string_view> fontNameStr)
    : VBox(0, unscaledMaxWidth, unscaledMaxHeight),
      _fontSize(toInt(fontSize.value_or(TextConst::FONT_SIZE_DEFAULT))),
      _fontColour(fontColour.value_or(0)),
      _fontNameStr(fontNameStr.value_or(FontConsts::CFF_MARVOS_SWISS_BOLD)),
      _unscaledLetterSpacing(unscaledLetterSpacing - MARGIN_ALLOWANCE),
      _centreAligned(enableCentreAlign) {
    const PixelRect bar{0, 0, CURSOR_WIDTH, toInt(_fontSize * scaleAmount())};
    _cursor->addChild(make<Shape>(bar.toRect(), Pixel::fromArgb(CURSOR_COLOUR)));
    _cursor->setName(CURSOR_NAME);
    _cursor->setMouseEnabled(false);
    _cursor->setVisible(false);
    addLine();
    drawCursor();
    addEventListener(ADDED_TO_STAGE, this, &FteInputTextComponent::addStageFocusListener);
}

void FteInputTextComponent::setupKeyboardParameters(std::string_view enterText, bool enterKeyVisible,
                                                    bool deleteKeyVisible, bool hideKeyVisible, bool dontMoveView) {
    // An empty label selects the return mark. A label that is not allowed is only logged: the
    // earlier label stays, and the four flags below are still taken over.
    if (enterText.empty())
        _enterText = KeyboardConsts::RETURN_LABEL_MARK;
    else if (KeyboardConsts::isReturnLabelAllowed(enterText))
        _enterText = enterText;
    else
        QLLogger::warning("enterText is not expected: " + std::string(enterText) +
                          ". Please make sure you use of the accepted constants from KeyboardConsts e.g. "
                          "KeyboardConsts.RETURN_LABEL_CHECK");
    _enterKeyVisible = enterKeyVisible;
    _deleteKeyVisible = deleteKeyVisible;
    _hideKeyVisible = hideKeyVisible;
    _dontMoveView = dontMoveView;
}

void FteInputTextComponent::createInputBackground(std::string_view backgroundName, const SpriteRipperPtr& spriteRipper,
                                                  Point offset, bool scrolling) {
    if (isCleared()) return;
    clearSingleComponent(_backingComponent);
    _backingComponent = make<InputTextBackingComponent>();
    _backingComponent->setupInputTextBackingComponent(spriteRipper, backgroundName, offset);
    // Index 0 puts the backing behind the lines and the cursor. It has to be a child before
    // scrolling is enabled, since the mask is cut from its bounds within this field.
    addChildAt(_backingComponent, 0);
    if (scrolling) enableScrolling();
}

void FteInputTextComponent::enableScrolling() {
    if (isCleared()) return;
    if (!_backingComponent) return QLLogger::warning("scrolling requires backingComponent to be set");
    if (_mask) removeChild(*_mask);
    _mask = addChild(make<Shape>(_backingComponent->getBounds(*this), Pixel::fromRgb(0xFFFFFF)));
    setMask(_mask);
}

// Builds a new list on each call, so a caller can keep it as a snapshot while the lines change. It
// also keeps the components alive while they belong to no line.
FteInputTextComponent::Characters FteInputTextComponent::characters() const {
    Characters all;
    for (const auto& line : _lineAr) all.insert(all.end(), line->components().begin(), line->components().end());
    return all;
}

std::optional<int> FteInputTextComponent::indexOf(const EventDispatcher* character) const {
    const Characters all = characters();
    for (size_t index = 0; index < all.size(); ++index)
        if (all[index].get() == character) return static_cast<int>(index);
    return std::nullopt;
}

HBox& FteInputTextComponent::addLine() {
    const auto line = _lineAr.emplace_back(make<HBox>(_unscaledLetterSpacing, unscaledMaxWidth()));
    if (_centreAligned) line->applyStyle(QLAlignment::ALIGN_CENTRE_HORIZONTAL);
    addComponent(line);
    return *line;
}

// Nothing is put between lines, because the spaces at a wrap are components themselves.
std::string FteInputTextComponent::getTextFromAr() const {
    std::string text;
    for (const ComponentPtr& character : characters())
        text += asLetter(character) ? std::string_view(asLetter(character)->text()) : SPACE;
    return StringTool::trim(text);
}

int FteInputTextComponent::getFirstLineContentWidth() const {
    return _lineAr.empty() ? 0 : toInt(_lineAr.front()->contentWidth());
}

double FteInputTextComponent::relativeYPos() const {
    // NaN also counts as unset. It needs its own test, as it compares unequal to 0.
    const bool isOverridden = _slidingRelativeYPosOverride != 0 && !std::isnan(_slidingRelativeYPosOverride);
    return isOverridden ? _slidingRelativeYPosOverride : y();
}

void FteInputTextComponent::addCharacter(std::string_view character, bool userInputted) {
    if (isCleared()) return QLLogger::debug("Check this");
    _userInputted = userInputted;
    if (!_lockDownMode)
        insert(character);
    else if (isWithinLimit())
        place(*_lineAr.front(), _lineAr.front()->numComponentsInBox(), character);

    // The character is looked up again because wrapping may have moved it. If insertion left none
    // behind, the lookup finds nothing and the cursor goes to the end of the text.
    const auto added = indexOf(_lastAddedCharacter.get());
    _curIndex = added ? *added + 1 : numCharacters();
    drawCursor();
    if (!_addingWord) {
        // Both events wait for the end of a word. The second has its own check because a listener
        // to the first may clear the field.
        sendLength();
        if (!isCleared()) sendCustomEvent(EVENT_CHARACTER_ENTERED, character);
    }
    if (!isOneEmptyLine()) sendEvent(JUST_POPULATED);
}

// Splits by code point, so a character of several bytes stays whole. For "cat" the flag is true
// for "c" and "a" and false for "t", which leaves it off afterwards; an empty word does nothing.
void FteInputTextComponent::addWord(std::string_view word) {
    const std::u32string letters = decodeUtf8(word);
    for (size_t index = 0; index < letters.size(); ++index) {
        _addingWord = index + 1 < letters.size();
        addCharacter(encodeUtf8({&letters[index], 1}));
    }
}

void FteInputTextComponent::insert(std::string_view character) {
    // Deletion comes first because it moves the cursor to where the selection began, and the new
    // character goes there.
    if (_endIndex) deleteSelected();
    // Whoever heard of the deletion may have cleared the field.
    if (isCleared()) return;
    defaultState();
    // The character that a held press began on is about to move.
    _drag.reset();
    // Without this, a refused character would leave the previous one on record, and the cursor
    // would be set behind that one.
    _lastAddedCharacter = {};
    // Looks only at the character before the cursor, so a space typed just in front of another
    // space is accepted.
    if (character == SPACE && _curIndex > 0 && !asLetter(characters().at(_curIndex - 1))) return;
    if (!_multiLine && !isWithinLimit()) return;

    // Turns the running index into a line and a slot. With lines of 5 and 3 characters, index 7
    // becomes slot 2 of the second line, while index 5 stays at the end of the first, which is
    // also where the cursor is drawn.
    int position = _curIndex;
    for (const auto& line : _lineAr) {
        if (position <= line->numComponentsInBox()) return place(*line, position, character);
        position -= line->numComponentsInBox();
    }
}

ComponentPtr FteInputTextComponent::makeCharacter(std::string_view character) const {
    if (character == SPACE) return make<EmptyBox>(_fontSize / 2, _fontSize + 2, HIGHLIGHT_COLOUR);
    const auto letter = make<FteWordComponent>(
        character, _fontNameStr, _fontSize,
        WordOptions{.color = _fontColour, .highlightColor = HIGHLIGHT_COLOUR, .passwordProtected = _passwordMode});
    letter->setWordStateColours(ColourConsts::INCORRECT_COLOUR, ColourConsts::CORRECT_COLOUR);
    return letter;
}

// The character is added first and measured after. If the line is then too wide, a single-line
// field takes it out again, a multi-line field wraps, and a space in a multi-line field is left
// hanging over the edge. Wrapping replaces every line, so `line` must not be used after it.
void FteInputTextComponent::place(HBox& line, int position, std::string_view character) {
    const ComponentPtr component = makeCharacter(character);
    _lastAddedCharacter = component.get();
    line.addComponentAt(component, position);
    if (line.contentWidth() > scaledMaxWidth()) {
        if (!_multiLine)
            line.removeComponent(component);
        else if (character != SPACE)
            rewrap();
    }
    // The line may have grown taller.
    redraw();
}

void FteInputTextComponent::rewrap() {
    // The words hold the components while the old lines are emptied and dropped.
    auto words = splitIntoWords(characters());
    for (const auto& line : std::exchange(_lineAr, {})) line->removeAllComponents();
    clearListed();

    HBox* line = &addLine();
    for (Characters& word : words) {
        Characters joined = line->components();
        joined.insert(joined.end(), word.begin(), word.end());
        // The word is tried together with what the line already holds. If it does not fit it moves
        // to a new line whole, and one that is wider than a full line then loses characters from
        // its end until it fits.
        if (widthOf(joined) > scaledMaxWidth()) line = &addLine();
        while (!word.empty() && widthOf(word) > scaledMaxWidth()) word.pop_back();
        for (const ComponentPtr& character : word) line->addComponent(character);
    }
    drawCursor();
}

// Needs at least one line and a run that is not empty, since the size is unsigned and 0 - 1 would
// wrap round. Three characters of width 10 with a spacing of 2 give 2 * 2 + 30 = 34.
double FteInputTextComponent::widthOf(const Characters& run) const {
    // This must agree with a line's own measure, or wrapping would break up and cut short a text that fits.
    double width = _lineAr.front()->scaledSpacing() * static_cast<double>(run.size() - 1);
    for (const ComponentPtr& character : run) width += character->width();
    return width;
}

// Both ends of a selection are included, hence the + 1: a drag from 4 back to 2 removes 2, 3 and
// 4. With no selection it removes the character before the cursor, and at the start of the text it
// does nothing.
void FteInputTextComponent::deleteSelected() {
    if (_endIndex)
        removeCharacters(std::min(*_startIndex, *_endIndex), std::max(*_startIndex, *_endIndex) + 1);
    else if (_curIndex > 0)
        removeCharacters(_curIndex - 1, _curIndex);
    else
        return;
    if (isCleared()) return;
    rewrap();
    sendLength();
}

void FteInputTextComponent::deleteLastCharacter() {
    if (const int count = numCharacters(); count > 0) removeCharacters(count - 1, count);
}

void FteInputTextComponent::deleteText() {
    if (const int count = numCharacters(); count > 0) removeCharacters(0, count);
}

void FteInputTextComponent::removeCharacters(int first, int end) {
    dropSelection();
    // Dropping the selection keeps an anchor that has no end, and that index would now point at a
    // different character.
    _startIndex.reset();
    _drag.reset();
    // The snapshot keeps the indices valid while the lines shrink.
    const Characters all = characters();
    for (int index = first; index < end; ++index)
        for (const auto& line : _lineAr) line->removeComponent(all.at(index));
    redraw();
    _curIndex = first;
    drawCursor();
    if (isOneEmptyLine()) sendEvent(JUST_EMPTIED);
}

// The length is that of the trimmed text, so "ab " reports 2, although the space does count
// towards the character limit.
void FteInputTextComponent::sendLength() {
    if (!isCleared()) sendCustomEvent(EVENT_INPUT_TEXT_LENGTH, StringTool::length(text()));
}

void FteInputTextComponent::setToRandomIndex() {
    _curIndex = MathTools::randomNumber(0, numCharacters());
}

void FteInputTextComponent::drawCursor() {
    if (isCleared()) return;
    // Wrapping can cut characters off, and an index past the end would make the lookup of the
    // cursor's place throw.
    _curIndex = std::min(_curIndex, numCharacters());
    const Point point = cursorPoint();
    _cursor->setXY({double(toInt(point.x)), double(toInt(point.y))});
    addChild(_cursor);
}

Point FteInputTextComponent::cursorPoint() const {
    if (_curIndex > 0) {
        const ComponentPtr before = characters().at(_curIndex - 1);
        return before->parent()->position() + before->position() + Point{before->width(), 0};
    }
    const HBox& line = *_lineAr.front();
    if (const ComponentPtr first = line.getCompAtIndex(0)) return line.position() + first->position();
    if (line.horizontalAlignment() == QLAlignment::ALIGN_CENTRE_HORIZONTAL) return {scaledMaxWidth() / 2, 0};
    return {line.horizontalAlignment() == QLAlignment::ALIGN_RIGHT ? scaledMaxWidth() : 0, 0};
}

void FteInputTextComponent::enableLockDown() {
    _lockDownMode = true;
    dropSelection();
    _cursor->setVisible(false);
}

void FteInputTextComponent::disableLockDown() {
    _lockDownMode = false;
    _cursor->setVisible(true);
    setToLastIndex();
    drawCursor();
}

void FteInputTextComponent::defaultState() {
    dropSelection();
    for (const ComponentPtr& character : characters())
        if (FteWordComponent* letter = asLetter(character)) letter->defaultState();
}

// The selection is dropped first, because losing the highlight resets letters to their default
// look and would undo the colour set here.
void FteInputTextComponent::wrongState() {
    dropSelection();
    for (const ComponentPtr& character : characters())
        if (FteWordComponent* letter = asLetter(character)) letter->incorrectState();
}

void FteInputTextComponent::rightState() {
    dropSelection();
    for (const ComponentPtr& character : characters())
        if (FteWordComponent* letter = asLetter(character)) letter->correctState();
}

void FteInputTextComponent::selectCharacters(int anchor, int end) {
    _startIndex = anchor;
    _endIndex = end;
    const auto [first, last] = std::minmax(anchor, end);
    int index = 0;
    for (const ComponentPtr& character : characters()) {
        setHighlight(character, index >= first && index <= last);
        ++index;
    }
    // The cursor stands on the outer side of the dragged end: a drag from 2 to 4 puts it at 5, one
    // from 4 to 2 puts it at 2.
    _curIndex = end < anchor ? end : end + 1;
    drawCursor();
}

void FteInputTextComponent::dropSelection() {
    if (!_endIndex) return;
    _startIndex = _endIndex = std::nullopt;
    for (const ComponentPtr& character : characters()) setHighlight(character, false);
}

void FteInputTextComponent::animateMe() {
    // A character that is deleted under the pointer never reports that the pointer has left it.
    if (_showsTextBeam && !hitTestPoint(Stage::getInstance().pointer(), true)) onMouseOut();
    if (_lockDownMode) return _cursor->setVisible(false);
    if (_isSelected) {
        // The frame that flips the cursor also counts itself, taking the count from 0 to 1, so the
        // next flip comes exactly BLINK_SPEED frames later.
        if (_blinkCount == BLINK_SPEED) {
            _cursor->setVisible(!_cursor->visible());
            _blinkCount = 0;
        }
        ++_blinkCount;
    } else {
        _cursor->setVisible(false);
    }
    VBox::animateMe();
}

void FteInputTextComponent::clearComponentData() {
    if (isCleared()) return;
    if (!_stage) QLLogger::debug("Trying to remove stage listeners however no reference to Stage exists");
    VBox::clearComponentData();
    // From here on there is no first line, so code that reads it must check for a cleared field
    // beforehand.
    _lineAr.clear();
    _curIndex = 0;
    clearSingleComponent(_backingComponent);
    removeEventListeners(this);
    removeChildren();
}

} // namespace zd
