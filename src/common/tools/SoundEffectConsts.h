#pragma once

#include <string_view>

namespace zd {

/// The ids under which the shared sounds are registered and played.
struct SoundEffectConsts {
    static constexpr std::string_view DEFAULT_BUTTON_CLICK = "defaultButtonClick";
    static constexpr std::string_view DEFAULT_BUTTON_ROLL_OVER = "defaultButtonRollOver";
    static constexpr std::string_view POPUP_ALERT = "popupAlert";
    static constexpr std::string_view POPUP_ERROR = "popupError";
    static constexpr std::string_view POPUP_SUCCESS = "popupSuccess";
};

} // namespace zd
