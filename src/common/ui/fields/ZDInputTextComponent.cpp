/*
 * Wraps a text field with a prompt that stands in the field as ordinary text, told apart by
 * comparison and by a flag. Setup fills the field, the focus handlers swap prompt and empty text,
 * and every change made here or typed ends in the masking update. The focus handlers are attached
 * only on enabling, so setup has to store the prompt before that.
 */
#include "common/ui/fields/ZDInputTextComponent.h"

#include "common/tools/StringTool.h"
#include "platform/display/InputEvents.h"

namespace zd {

void ZDInputTextComponent::setupZDInputTextComponent(double x, double y, bool nudge, double fontSize,
                                                     uint32_t fontColour, size_t maxChars, double width,
                                                     std::string_view prompt, bool password) {
    _textField->setXY(translatePoint(x, y, nudge));
    _textField->setFormat(fontSize * scaleAmount(), fontColour);
    _textField->setMaxChars(maxChars);
    _textField->setFieldWidth(width * scaleAmount());
    _textField->setTabEnabled(enabled);
    for (const std::string_view edit : {TextEvent::TEXT_INPUT, KeyboardEvent::KEY_DOWN})
        _textField->addEventListener(edit, this, &ZDInputTextComponent::updateMasking);
    addChild(_textField);

    _isPassword = password;
    // Stored before the first text is set, because the masking update compares the field with it.
    _promptText = prompt;
    prompt.empty() ? setToEmpty() : setToPrompt();
}

void ZDInputTextComponent::setToPrompt() {
    // Raised before the text is set: the masking update that follows reads it, and would mask the
    // prompt of a password field if it were still false.
    _showsPrompt = true;
    setText(_promptText);
    _textField->setAlpha(PROMPT_ALPHA);
}

void ZDInputTextComponent::setToEmpty() {
    _showsPrompt = false;
    setText("");
    _textField->setAlpha(DEFAULT_ALPHA);
}

std::string ZDInputTextComponent::text() const {
    return StringTool::removeWhiteSpace(_textField->text());
}

void ZDInputTextComponent::setText(std::string_view text) {
    _textField->setText(text);
    updateMasking();
}

void ZDInputTextComponent::updateMasking() {
    if (_textField->text() != _promptText) _showsPrompt = false;
    _textField->setDisplayAsPassword(_isPassword && !_showsPrompt);
}

void ZDInputTextComponent::enableMe() {
    QLComponent::enableMe();
    _textField->setTabEnabled(enabled);
    // Without a prompt there is nothing to swap on focus, so the handlers stay off.
    if (!enabled || _promptText.empty()) return;
    _textField->addEventListener(FocusEvent::FOCUS_IN, this, &ZDInputTextComponent::onFocusIn);
    _textField->addEventListener(FocusEvent::FOCUS_OUT, this, &ZDInputTextComponent::onFocusOut);
}

void ZDInputTextComponent::disableMe() {
    QLComponent::disableMe();
    _textField->setTabEnabled(false);
    _textField->removeEventListener(FocusEvent::FOCUS_IN, this);
    _textField->removeEventListener(FocusEvent::FOCUS_OUT, this);
}

void ZDInputTextComponent::clearComponentData() {
    QLComponent::clearComponentData();
    removeChild(*_textField);
}

void ZDInputTextComponent::onFocusIn() {
    if (holdsPrompt()) setToEmpty();
}

void ZDInputTextComponent::onFocusOut() {
    if (text().empty() || holdsPrompt()) setToPrompt();
}

bool ZDInputTextComponent::holdsPrompt() const {
    // Both sides are stripped, as `text` has lost its spaces: the prompt "Your name" is compared
    // as "Yourname".
    return text() == StringTool::removeWhiteSpace(_promptText);
}

} // namespace zd
