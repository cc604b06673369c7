#pragma once

#include "common/keyboard/IKeyboardView.h"
#include "common/tools/KeyboardConsts.h"
#include "common/tools/KeyboardKeyObject.h"
#include "common/ui/base/QLView.h"

namespace zd {

class ShiftKeyComponent;

/// The on-screen keyboard. It slides up from the bottom of the screen with the keys that a field asks for, and reports
/// each tap as a bubbling event. It keeps its case, or its symbols, while it is hidden.
class KeyboardView : public QLView, public IKeyboardView {
public:
    static constexpr std::string_view KEYBOARD_CLOSING = "KeyboardView.keyboardClosing";
    static constexpr std::string_view KEYBOARD_CLOSED = "KeyboardView.keyboardClosed";
    static constexpr std::string_view KEYBOARD_OPENED = "KeyboardView.keyboardOpened";
    /// A CustomEvent whose body is the character.
    static constexpr std::string_view APPEND_STRING = "KeyboardView.appendString";
    static constexpr std::string_view DELETE_LAST_CHAR = "KeyboardView.deleteLastChar";
    static constexpr std::string_view ENTER_KEY_PRESSED = "KeyboardView.enterPressed";
    /// A CustomEvent whose body is the field's `relativeYPos`.
    static constexpr std::string_view RECENTER_TEXT_CONTENT = "KeyboardView.recenterTextContent";

    /// Each key's button is named by its id.
    static constexpr std::string_view ID_DELETE = "key_delete";
    static constexpr std::string_view ID_ENTER = "key_enter";
    static constexpr std::string_view ID_NUMBER1 = "key_number1";
    static constexpr std::string_view ID_NUMBER2 = "key_number2";
    static constexpr std::string_view ID_HIDE = "key_hide";

    /// Builds the keyboard afresh: hidden, disabled and in lower case.
    void setupMe();

    /// A slide that is under way turns round, and does not report its end. Null only warns.
    void showMe(const InputTextEvent* request);
    void hideMe();

    void showHide(bool visible) { showKey(ID_HIDE, visible); }
    void showDel(bool visible) { showKey(ID_DELETE, visible); }
    void showEnter(bool visible) { showKey(ID_ENTER, visible); }
    void updateEnterBtnText(std::string_view text);

    void enable() override;
    void disable() override;
    void clearViewData() override;

protected:
    /// Both are null when there is none.
    ButtonComponent* retrieveBtnByName(std::string_view name) const;
    static const KeyboardKeyObject* retrieveKeyObjById(std::string_view id);
    static bool isIconKey(const KeyboardKeyObject& key) { return key.id() == ID_DELETE || key.id() == ID_HIDE; }

    void createDeleteIcon();
    void createHideIcon();
    void createShiftIcons();
    void updateSpecialBtnsFontColour();

    void handleNormalKeyPress(std::string_view id);
    void onEnterIdleState();
    void onEnterSingleTapState();

private:
    enum class State { LOWERCASE_STATE, UPPERCASE_STATE, SYMBOL_STATE };

    void ripArt();
    void createKeys();
    void createIcon(std::string_view id, std::string_view title);
    void showKey(std::string_view id, bool visible);

    void onKeyClick(Event& event);
    void toggleSymbols();
    void enter(State state);
    std::string labelOf(const KeyboardKeyObject& key) const;

    void slide(double y, std::function<void()> onArrival);

    State _state = State::LOWERCASE_STATE;
    /// The case to which the symbols give way.
    State _lastCaseState = State::LOWERCASE_STATE;
    std::string _enterKeyText{KeyboardConsts::RETURN_LABEL_ENTER};
    std::shared_ptr<ShiftKeyComponent> _leftShiftBtn;
    std::shared_ptr<ShiftKeyComponent> _rightShiftBtn;
    Tween _keyboardTween{*this, Seconds(KeyboardConsts::KEYBOARD_TWEEN_SPEED)};
};

} // namespace zd
