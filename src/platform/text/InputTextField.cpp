/*
 * Edits one line held as UTF-32, so the caret and each deletion count whole code points, and draws
 * it from a cached image. Handlers alter the text or the caret and then call changed(), which
 * scrolls the caret into view, restarts its blinking and discards the image. The caret must lie
 * between 0 and the text's length by then, because changed() measures up to it.
 */
#include "platform/text/InputTextField.h"

#include "platform/core/Numbers.h"
#include "platform/core/Utf8.h"
#include "platform/display/Canvas.h"
#include "platform/display/Stage.h"

namespace zd {
namespace {

constexpr Milliseconds BLINK_INTERVAL{500};
constexpr double CARET_WIDTH_IN_EMS = 0.06;

// Line feeds and tabs count as control characters, so inserted text cannot bring in a second line.
bool isControl(char32_t character) {
    return character < U' ' || (character >= U'\x7F' && character <= U'\x9F');
}

} // namespace

InputTextField::InputTextField() {
    addEventListener(FocusEvent::FOCUS_IN, this, &InputTextField::onFocusIn);
    addEventListener(FocusEvent::FOCUS_OUT, this, &InputTextField::changed);
    addEventListener(PointerEvent::MOUSE_DOWN, this, &InputTextField::onPress);
    addEventListener(KeyboardEvent::KEY_DOWN, this, &InputTextField::onKey);
    addEventListener(TextEvent::TEXT_INPUT, this, &InputTextField::onText);
}

std::string InputTextField::text() const {
    return encodeUtf8(_text);
}

void InputTextField::setText(std::string_view text) {
    // This comes before the comparison, so setting the same text again also ends the replacing.
    _typingReplacesText = false;
    std::u32string characters = decodeUtf8(text);
    if (characters == _text) return;
    _text = std::move(characters);
    _caret = _text.size();
    changed();
}

void InputTextField::setDisplayAsPassword(bool masked) {
    if (masked == _masked) return;
    _masked = masked;
    changed();
}

std::optional<std::string> InputTextField::shownText() const {
    // One asterisk for each code point keeps caret positions valid in the masked line too.
    return _masked ? std::string(_text.size(), '*') : text();
}

void InputTextField::drawContent(Canvas& canvas, const Matrix& transform, double alpha) const {
    const int width = toInt(textWidth()), height = toInt(textHeight());
    if (width <= 0 || height <= 0) return;
    const TextLine shown = line();
    // The image is only as wide as the visible text area, with the text shifted left by the
    // scroll. The caret is painted separately below, so it is never part of the cached pixels.
    if (!_pixels) {
        Image image(width, height);
        shown.draw(image, {-_scroll, shown.ascent()}, colour());
        _pixels = std::make_shared<BitmapData>(std::move(image));
    }

    const Matrix place = transform * Matrix::translation(GUTTER, GUTTER);
    canvas.drawBitmap(*_pixels, _pixels->rect(), place, alpha);
    if (_caretLit && hasFocus()) {
        const Rect caret{std::round(shown.offsetOf(_caret) - _scroll), 0, std::ceil(CARET_WIDTH_IN_EMS * size()),
                         textHeight()};
        canvas.fillRect(caret, colour().faded(toInt(255 * std::clamp(alpha, 0.0, 1.0))), place);
    }
}

double InputTextField::textHeight() const {
    // An empty line is measured, so the height depends on the size and not on what is typed.
    return std::ceil(TextLine({}, {.size = size()}).height());
}

void InputTextField::changed() {
    // The caret is lit at once after each change, so it does not vanish while the player types or
    // moves it.
    _caretLit = hasFocus();
    if (_caretLit) {
        // The caret stays in sight, and no room is left empty on the right while text is hidden on the left.
        const TextLine shown = line();
        const double caret = shown.offsetOf(_caret);
        _scroll = std::min(std::clamp(_scroll, caret - textWidth(), caret), std::max(0.0, shown.width() - textWidth()));
        _blink.startRepeating(BLINK_INTERVAL, [this] { change(_caretLit, !_caretLit); });
    } else {
        _scroll = 0;
        _blink.stop();
    }
    _pixels.reset();
    invalidate();
}

TextLine InputTextField::line() const {
    return {*shownText(), {.size = size()}};
}

bool InputTextField::hasFocus() const {
    return stage() && stage()->focus() == this;
}

// The scroll is 0 without focus, and changed() leaves it there for a caret within the visible
// width. A caret further right goes to the front.
void InputTextField::onFocusIn() {
    // The press that brings the focus must find the text where the player saw it, so the text may not scroll yet.
    if (line().offsetOf(_caret) > textWidth()) _caret = 0;
    changed();
}

void InputTextField::onPress(PointerEvent& event) {
    const TextLine shown = line();
    const double x = globalToLocal(event.stagePoint).x - GUTTER + _scroll;
    // The caret stops before the first character whose middle is not left of the press. For a
    // character from 10 to 20, a press at 14 puts it before and one at 16 goes past it.
    _caret = 0;
    while (_caret < _text.size() && x > (shown.offsetOf(_caret) + shown.offsetOf(_caret + 1)) / 2) ++_caret;
    changed();
}

void InputTextField::onKey(KeyboardEvent& event) {
    switch (event.keyCode) {
    // The maximum is taken before subtracting, because an unsigned 0 less 1 would wrap. Moving the
    // caret does not end the replacing of text.
    case KeyboardEvent::LEFT: _caret = std::max<size_t>(_caret, 1) - 1; break;
    case KeyboardEvent::RIGHT: _caret = std::min(_caret + 1, _text.size()); break;
    case KeyboardEvent::HOME: _caret = 0; break;
    case KeyboardEvent::END: _caret = _text.size(); break;
    case KeyboardEvent::DELETE:
        // With the caret at the end, erasing there is allowed and removes nothing.
        if (!dropReplacedText()) _text.erase(_caret, 1);
        break;
    case KeyboardEvent::BACKSPACE:
        if (!dropReplacedText() && _caret > 0) _text.erase(--_caret, 1);
        break;
    default: return;
    }
    changed();
}

void InputTextField::onText(TextEvent& event) {
    std::u32string typed = decodeUtf8(event.text);
    std::erase_if(typed, isControl);
    // Old text goes before the room is measured, so a full field still accepts its replacement.
    // Input made up only of control characters leaves the old text in place.
    if (!typed.empty()) dropReplacedText();
    // The inner minimum keeps the subtraction from wrapping when setText stored more than the
    // limit. With a limit of 10 and 8 characters present, 2 more fit; with 12 present, none do.
    if (_maxChars > 0) typed = typed.substr(0, _maxChars - std::min(_maxChars, _text.size()));
    _text.insert(_caret, typed);
    _caret += typed.size();
    changed();
}

bool InputTextField::dropReplacedText() {
    // The flag is cleared as it is read, so only the first edit replaces the text.
    if (!std::exchange(_typingReplacesText, false)) return false;
    _text.clear();
    _caret = 0;
    return true;
}

} // namespace zd
