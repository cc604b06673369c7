#pragma once

#include "common/tools/StringTool.h"

namespace zd {

/// The fixed values of the on-screen keyboard, and what may be typed into an input field.
struct KeyboardConsts {
    /// The seconds that the keyboard, and a view making room for it, take to slide.
    static constexpr double KEYBOARD_TWEEN_SPEED = 0.5;
    /// In design units.
    static constexpr int KEYBOARD_HEIGHT = 352;

    static constexpr std::string_view RETURN_LABEL_CHECK = "Check";
    static constexpr std::string_view RETURN_LABEL_ENTER = "Enter";
    static constexpr std::string_view RETURN_LABEL_LOGIN = "Login";
    static constexpr std::string_view RETURN_LABEL_MARK = "Mark";

    static bool isReturnLabelAllowed(std::string_view label) {
        return label == RETURN_LABEL_CHECK || label == RETURN_LABEL_ENTER || label == RETURN_LABEL_LOGIN ||
               label == RETURN_LABEL_MARK;
    }

    static bool canCharacterBeAppended(std::string_view character) {
        constexpr std::string_view MARKS = " !@#$%^&*()-_+=,./;'[]<>?:\"{}";
        return character.size() == 1 &&
               (StringTool::isLetterOrDigit(character[0]) || MARKS.find(character) != MARKS.npos);
    }
};

} // namespace zd
