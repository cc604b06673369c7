/*
 * Declares the layer that holds the game's controls and read-outs. Its parts are null until
 * buildInterface has made them, so the setters and the accessors may be used only after that. Mark
 * and Clear report through callbacks, and the way out through an event.
 */
#pragma once

#include "common/ui/lists/VerticalListComponentTablet.h"
#include "common/ui/text/FteTextComponent.h"
#include "zendrill/module/hud/ClockIconComponent.h"
#include "zendrill/module/hud/ComboBar.h"

namespace zd {

/// The game's controls and read-outs: score, time, combo bar, the words made, Mark, Clear and the way out.
class UILayer : public QLComponent {
public:
    // Raised by a click on the exit button, once enableExitButton has run.
    static constexpr std::string_view UI_BACK_BUTTON_CLICK = "uiBackButtonClick";

    static constexpr std::string_view INFO_PANEL_BACKGROUND_NAME = "infoPanelBackgroundName";
    // Also names the sequence from which NotificationLayer makes its icon, so a change of name
    // reaches both.
    static constexpr std::string_view POINT_ICON_NAME = "pointIconName";
    static constexpr std::string_view MARK_BUTTON_NAME = "MarkBtnName";
    static constexpr std::string_view CLEAR_BUTTON_NAME = "ClearBtnName";
    static constexpr std::string_view BACK_BUTTON_NAME = "UIBackBtnName";

    UILayer() { isAnimated = true; }

    void buildInterface(const SpriteRipperPtr& ripper, std::function<void()> onMark, std::function<void()> onClear);

    /// Until then the exit button does nothing. A final has none.
    void enableExitButton();
    /// From now on no button does anything.
    void disableUI();

    void setScoreText(std::string_view text) { _scoreText->setText(text); }
    void setTimeText(std::string_view text) { _timeText->setText(text); }

    // These hand out references to parts that the layer shares in owning, so callers should not
    // keep them beyond the layer's life.
    ComboBar& comboBar() const { return *_comboBar; }
    ClockIconComponent& clockIcon() const { return *_clockIcon; }
    VerticalListComponentTablet& wordsMadeScroller() const { return *_wordsMadeScroller; }

private:
    // Rips the art under the name and shows it at a design point.
    void addLoop(const Art& art, std::string_view name, double x, double y);
    std::shared_ptr<FteTextComponent> addReadOut(double x, double y);
    void addWordsMadeScroller();
    void addExitButton();

    std::shared_ptr<FteTextComponent> _scoreText;
    std::shared_ptr<FteTextComponent> _timeText;
    std::shared_ptr<ClockIconComponent> _clockIcon;
    std::shared_ptr<ComboBar> _comboBar;
    std::shared_ptr<VerticalListComponentTablet> _wordsMadeScroller;
    std::shared_ptr<ButtonComponent> _markButton;
    std::shared_ptr<ButtonComponent> _clearButton;
    // Null in a grand final, which has no exit button.
    std::shared_ptr<ButtonComponent> _exitButton;
};

} // namespace zd
