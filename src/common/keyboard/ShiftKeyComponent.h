#pragma once

#include "common/ui/base/QLComponent.h"

namespace zd {

/// A shift key of the on-screen keyboard: dark while idle and light once tapped. A tap raises the event of the state
/// that it enters, in place of a button's click.
class ShiftKeyComponent : public QLComponent {
public:
    static constexpr std::string_view ENTER_IDLE_STATE = "ShiftKeyComponent.EnterIdleState";
    static constexpr std::string_view ENTER_SINGLE_TAP_STATE = "ShiftKeyComponent.EnterSingleTapState";

    /// The titles under which the ripper must hold the art.
    static constexpr std::string_view DARK_BTN = "ShiftKeyComponent.darkBtn";
    static constexpr std::string_view LIGHT_BTN = "ShiftKeyComponent.lightBtn";
    static constexpr std::string_view IDLE_ICON = "ShiftKeyComponent.idleIcon";
    static constexpr std::string_view SINGLE_TAP_ICON = "ShiftKeyComponent.singleTapIcon";
    static constexpr std::string_view DOUBLE_TAP_ICON = "ShiftKeyComponent.doubleTapIcon";

    ShiftKeyComponent() { isAnimated = true; }

    /// The position is in design coordinates.
    void setupShiftKeyComponent(const SpriteRipperPtr& ripper, double x, double y);

    void goToIdleState() { enter(State::IDLE_STATE); }
    void goToSingleTapState() { enter(State::SINGLE_TAP_STATE); }

    void enableMe() override;
    void disableMe() override;

private:
    enum class State { IDLE_STATE, SINGLE_TAP_STATE };

    void enter(State state);
    void onButtonClick(Event& event);

    std::shared_ptr<ButtonComponent> _darkBtn;
    std::shared_ptr<ButtonComponent> _lightBtn;
    State _state = State::IDLE_STATE;
};

} // namespace zd
