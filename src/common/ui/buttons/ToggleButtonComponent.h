#pragma once

#include "common/ui/sprites/AnimatedSpriteComponent.h"

namespace zd {

/// An on/off switch. The first frame of its sequence is off, as it starts, and the second on.
class ToggleButtonComponent : public AnimatedSpriteComponent {
public:
    static constexpr std::string_view TOGGLE_ON = "ToggleButton.ToggleOn";
    static constexpr std::string_view TOGGLE_OFF = "ToggleButton.ToggleOff";

    ToggleButtonComponent(const SpriteRipperPtr& ripper, std::string_view sequenceName);

    /// It only listens for clicks: `enabled` stays false, so it never ticks.
    void enableMe() override;
    void disableMe() override;

    void toggleOn();
    void toggleOff();

private:
    void onClick();
};

} // namespace zd
