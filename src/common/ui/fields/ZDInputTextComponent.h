#pragma once

#include "common/ui/base/QLComponent.h"
#include "platform/text/InputTextField.h"

namespace zd {

/// One line of input in the device font. While it is enabled, its faded prompt goes when it gains the focus and comes
/// back when it is left empty. A password field masks everything but that prompt, enabled or not. A disabled field
/// still takes a press and typing, but Tab passes it by.
class ZDInputTextComponent : public QLComponent {
public:
    static constexpr double DEFAULT_ALPHA = 1;
    static constexpr double PROMPT_ALPHA = 0.3;

    /// Position and sizes are in design units, and the colour is 0xRRGGBB.
    void setupZDInputTextComponent(double x = 0, double y = 0, bool nudge = true, double fontSize = 20,
                                   uint32_t fontColour = 0, size_t maxChars = 20, double width = 100,
                                   std::string_view prompt = {}, bool password = false);

    void setToPrompt();
    void setToEmpty();
    /// Without any white space, even inside. A prompt on show is read like input.
    std::string text() const;
    /// Leaves the opacity alone, so call `setToEmpty` first.
    void setText(std::string_view text);
    /// For a filled-in value: the first key typed replaces it, until it is edited or set again.
    void letTypingReplaceText() { _textField->setTypingReplacesText(true); }
    bool typingReplacesText() const { return _textField->typingReplacesText(); }

    void enableMe() override;
    void disableMe() override;
    void clearComponentData() override;

private:
    void onFocusIn();
    void onFocusOut();
    bool holdsPrompt() const;
    void updateMasking();

    const std::shared_ptr<InputTextField> _textField = make<InputTextField>();
    std::string _promptText;
    bool _isPassword = false;
    /// From `setToPrompt` until the text changes. A password that happens to spell the prompt does not count.
    bool _showsPrompt = false;
};

} // namespace zd
