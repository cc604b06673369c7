#pragma once

#include "platform/display/Geometry.h"
#include "platform/events/Event.h"

#include <cstdint>

namespace zd {

/// What the pointer did to an object; it bubbles. A finger raises each touch event and then its mouse twin.
class PointerEvent : public Event {
public:
    static constexpr std::string_view MOUSE_OVER = "mouseOver";
    static constexpr std::string_view MOUSE_OUT = "mouseOut";
    static constexpr std::string_view MOUSE_DOWN = "mouseDown";
    static constexpr std::string_view MOUSE_UP = "mouseUp";
    static constexpr std::string_view MOUSE_MOVE = "mouseMove";
    static constexpr std::string_view CLICK = "click";

    static constexpr std::string_view TOUCH_OVER = "touchOver";
    static constexpr std::string_view TOUCH_OUT = "touchOut";
    static constexpr std::string_view TOUCH_BEGIN = "touchBegin";
    static constexpr std::string_view TOUCH_END = "touchEnd";
    static constexpr std::string_view TOUCH_MOVE = "touchMove";
    static constexpr std::string_view TOUCH_TAP = "touchTap";

    PointerEvent(std::string_view type, Point stagePoint) : Event(type, true), stagePoint(stagePoint) {}

    Point stagePoint;
};

/// The mouse wheel, or a touchpad's scrolling, over an object; it bubbles.
class WheelEvent : public PointerEvent {
public:
    static constexpr std::string_view MOUSE_WHEEL = "mouseWheel";

    WheelEvent(Point stagePoint, double notches) : PointerEvent(MOUSE_WHEEL, stagePoint), notches(notches) {}

    /// As the host reports them, in fractions from a touchpad. Negative is a turn towards the reader, which brings
    /// what lies further down a page into view.
    double notches;
};

/// A key of the device's keyboard, raised on the object with the focus, or else on the stage; it bubbles.
/// Letter and digit keys have the code of their upper-case character.
class KeyboardEvent : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";

    static constexpr uint32_t BACKSPACE = 8;
    static constexpr uint32_t TAB = 9;
    static constexpr uint32_t ENTER = 13;
    static constexpr uint32_t END = 35;
    static constexpr uint32_t HOME = 36;
    static constexpr uint32_t LEFT = 37;
    static constexpr uint32_t RIGHT = 39;
    static constexpr uint32_t DELETE = 46;
    /// The device's Back key; Escape on a computer.
    static constexpr uint32_t BACK = 16777238;

    /// The code of the key that types a letter, a digit or a space; 0 for any other character.
    static constexpr uint32_t keyCodeOf(char32_t character) {
        if (character >= 'a' && character <= 'z') return character - 'a' + 'A';
        const bool isOwnCode = (character >= 'A' && character <= 'Z') || (character >= '0' && character <= '9');
        return isOwnCode || character == ' ' ? character : 0;
    }

    KeyboardEvent(std::string_view type, uint32_t keyCode, char32_t charCode = 0, bool shiftKey = false)
        : Event(type, true, true), keyCode(keyCode), charCode(charCode), shiftKey(shiftKey) {}

    uint32_t keyCode;
    /// The character that the key types, or 0.
    char32_t charCode;
    /// Shift was held: Shift+Tab goes back through the fields.
    bool shiftKey;
};

/// UTF-8 text that was typed or pasted, raised where key events are.
class TextEvent : public Event {
public:
    static constexpr std::string_view TEXT_INPUT = "textInput";

    explicit TextEvent(std::string_view text) : Event(TEXT_INPUT, true), text(text) {}

    std::string text;
};

/// The types of the plain bubbling events of an object that gains or loses the focus.
struct FocusEvent {
    static constexpr std::string_view FOCUS_IN = "focusIn";
    static constexpr std::string_view FOCUS_OUT = "focusOut";
};

enum class Orientation { Default, UpsideDown, RotatedLeft, RotatedRight };

/// The device is being turned. Preventing the default keeps the stage as it is.
class OrientationEvent : public Event {
public:
    static constexpr std::string_view ORIENTATION_CHANGING = "orientationChanging";

    explicit OrientationEvent(Orientation afterOrientation)
        : Event(ORIENTATION_CHANGING, false, true), afterOrientation(afterOrientation) {}

    Orientation afterOrientation;
};

} // namespace zd
