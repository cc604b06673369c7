#pragma once

#include "common/ui/sprites/AnimatedSpriteComponent.h"

namespace zd {

/// The combo ladder. Accepted words climb it, each level drains away in its own time, and a word at the top asks for
/// a power-up tile, which the bar then times.
class ComboBar : public QLComponent {
public:
    static constexpr std::string_view CREATE_A_GOLD_TILE = "CreateAGoldTile";
    static constexpr std::string_view CREATE_A_DIAMOND_TILE = "CreateADiamondTile";
    /// The power-up's time ran out.
    static constexpr std::string_view RESET_ALL_POWERUPS = "ResetAllPowerups";

    static constexpr std::string_view COMBO_BACKGROUND_NAME = "ComboBackgroundName";
    static constexpr std::string_view COMBO_OVERLAY_NAME = "ComboOverlayName";
    static constexpr std::string_view COMBO_MULTI_NAME = "ComboMultiName";
    static constexpr std::string_view COMBO_BAR_NAME = "ComboBarName";
    static constexpr std::string_view COMBO_GLOW_NAME = "ComboGlowName";
    static constexpr std::string_view COMBO_SPARKLE_NAME = "ComboSparkleName";

    /// The lowest level is no combo at all.
    static constexpr int MIN_LEVEL = -1;
    static constexpr int MAX_LEVEL = 3;

    ComboBar() { isAnimated = enabled = true; }

    void setupComboBar(const SpriteRipperPtr& ripper);

    /// The multiplier of the next word. It is 1 during a power-up, whose tile brings its own.
    double currentCombo() const;

    void goUpACombo();
    void goDownACombo();
    /// Back to no combo. A running power-up only loses its glow, unless overridden.
    void resetCombo(bool override = false);

    void clearComponentData() override;

private:
    std::shared_ptr<AnimatedSpriteComponent> addSequence(std::string_view name, Point at);
    void setLevel(int level);
    void startPowerup();
    void showGlow(bool show);
    void startDrain(int barFrame, double seconds, std::function<void()> onEmpty);
    void stopDrain();

    int _level = MIN_LEVEL;
    bool _powerupRunning = false;
    int _powerupCounter = 1;

    std::shared_ptr<AnimatedSpriteComponent> _bar;
    std::shared_ptr<AnimatedSpriteComponent> _badge;
    std::shared_ptr<AnimatedSpriteComponent> _glow;
    std::shared_ptr<AnimatedSpriteComponent> _sparkle;
    const std::shared_ptr<Sprite> _barMask = make<Sprite>();
    Tween _drain{*_barMask, Seconds(0)};
};

} // namespace zd
