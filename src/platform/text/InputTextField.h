#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/text/TextLine.h"
#include "platform/time/Timer.h"

namespace zd {

/// A text field of one line that the player types into once a press has given it the focus.
class InputTextField : public TextField {
public:
    InputTextField();

    std::string text() const;
    /// The text is taken whole, whatever the limit, and the caret goes to its end.
    void setText(std::string_view text);

    /// Typing and pasting stop at this many characters; 0 is no limit.
    void setMaxChars(size_t limit) { _maxChars = limit; }
    /// Shows "*" for each character.
    void setDisplayAsPassword(bool masked);
    /// For text that the app filled in and the player may type anew: until the text is next edited, a typed character
    /// replaces all of it, and Backspace or Delete empties it. Setting the text ends this.
    bool typingReplacesText() const { return _typingReplacesText; }
    void setTypingReplacesText(bool replaces) { _typingReplacesText = replaces; }

    bool acceptsTyping() const override { return true; }
    std::optional<std::string> shownText() const override;
    void drawContent(Canvas& canvas, const Matrix& transform, double alpha) const override;

private:
    double textHeight() const override;
    void changed() override;
    TextLine line() const;
    bool hasFocus() const;

    void onFocusIn();
    void onPress(PointerEvent& event);
    void onKey(KeyboardEvent& event);
    void onText(TextEvent& event);
    /// Empties the field if typing replaces its text, before the edit that does so, and says whether it did.
    bool dropReplacedText();

    std::u32string _text;
    size_t _maxChars = 0;
    bool _masked = false;
    bool _typingReplacesText = false;
    /// The number of characters before the caret.
    size_t _caret = 0;
    bool _caretLit = false;
    Timer _blink;
    /// How many pixels of the text are out of sight on the left.
    double _scroll = 0;
    mutable BitmapDataPtr _pixels;
};

} // namespace zd
