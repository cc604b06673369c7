/*
 * Builds the controls and read-outs of the game in one pass and wires the buttons to their owner.
 * buildInterface must come first, since the other methods work on the parts that it makes. Clicks
 * on Mark and Clear go straight to the callbacks, while the exit button stays silent until
 * enableExitButton and then raises an event. disableUI takes the click listeners away again.
 */
#include "zendrill/module/hud/UILayer.h"

#include "common/tools/ColourConsts.h"
#include "zendrill/model/ZendrillVO.h"
#include "zendrill/module/hud/GameLayout.h"
#include "zendrill/module/screens/GrandFinalistNameTag.h"

namespace zd {
namespace {

constexpr uint32_t SCROLL_BAR_COLOUR = 0xB9A2EE;

constexpr double READ_OUT_FONT_SIZE = 30;
constexpr double MARK_BUTTON_TILT = 2;
constexpr double COMBO_BAR_X = 140;
constexpr double EXIT_BUTTON_MARGIN = 10;

} // namespace

void UILayer::buildInterface(const SpriteRipperPtr& ripper, std::function<void()> onMark,
                             std::function<void()> onClear) {
    using Layout = GameLayout;
    // Kept because addLoop and addExitButton rip their art from it, so it must be set before
    // either is called.
    _spriteRipper = ripper;

    addLoop("assets.zendrill.InfoPanelBackground", INFO_PANEL_BACKGROUND_NAME, Layout::INFO_PANEL_BACK_X,
            Layout::INFO_PANEL_BACK_Y);
    _scoreText = addReadOut(Layout::TEXT_SCORE_X, Layout::TEXT_SCORE_Y);
    _timeText = addReadOut(Layout::TEXT_TIME_X, Layout::TEXT_TIME_Y);
    _clockIcon = adopt(make<ClockIconComponent>());
    _clockIcon->setupClockIcon(ripper);
    _clockIcon->setPosition(translatePoint(Layout::CLOCK_ICON_X, Layout::CLOCK_ICON_Y));
    // NotificationLayer sets up an icon of its own from the sequence ripped here, at the same
    // design point.
    addLoop("assets.zendrill.PointIcon", POINT_ICON_NAME, Layout::POINT_ICON_X, Layout::POINT_ICON_Y);

    _markButton =
        createButton(ripper, MARK_BUTTON_NAME, "assets.zendrill.MarkBtn", Layout::MARK_BUTTON_X, Layout::MARK_BUTTON_Y);
    _markButton->setRotation(MARK_BUTTON_TILT);
    _markButton->addEventListener(ButtonComponent::CLICK, this, [onMark] { onMark(); });
    _clearButton = createButton(ripper, CLEAR_BUTTON_NAME, "assets.zendrill.ClearBtn", Layout::CLEAR_BUTTON_X,
                                Layout::CLEAR_BUTTON_Y);
    _clearButton->addEventListener(ButtonComponent::CLICK, this, [onClear] { onClear(); });

    addWordsMadeScroller();
    _comboBar = adopt(make<ComboBar>());
    _comboBar->setupComboBar(ripper);
    _comboBar->setPosition(translatePoint(COMBO_BAR_X, 0));
    // A grand final gets the name tag in place of the exit button, so _exitButton stays null there
    // and whatever uses it has to check.
    if (ZendrillVO::getInstance().isGrandFinalBuild())
        adopt(make<GrandFinalistNameTag>())->setupNameTag(ripper);
    else
        addExitButton();
}

void UILayer::addLoop(const Art& art, std::string_view name, double x, double y) {
    // The sprite finds its frames in the ripper by name, so the clip must be ripped under that
    // name first.
    _spriteRipper->ripMovieClip(art, name);
    adopt(make<AnimatedSpriteComponent>())->setupAnimatedSpriteComponent(_spriteRipper, name, translatePoint(x, y));
}

std::shared_ptr<FteTextComponent> UILayer::addReadOut(double x, double y) {
    const auto text = adopt(make<FteTextComponent>());
    // The text starts empty and is filled through setScoreText or setTimeText.
    text->createTextFromString("", {.fontSize = READ_OUT_FONT_SIZE, .fontColour = ColourConsts::WHITE});
    text->setPosition(translatePoint(x, y));
    return text;
}

void UILayer::addWordsMadeScroller() {
    _wordsMadeScroller = adopt(make<VerticalListComponentTablet>());
    _wordsMadeScroller->setupScrollPaneComponent(GameLayout::MADE_WORD_SCROLLPANE_WIDTH,
                                                 GameLayout::MADE_WORD_SCROLLPANE_HEIGHT);
    _wordsMadeScroller->setPosition(
        translatePoint(GameLayout::MADE_WORD_SCROLLER_X_POS, GameLayout::MADE_WORD_SCROLLER_Y_POS));
    _wordsMadeScroller->enableTweening();
    _wordsMadeScroller->createScrollBar(SCROLL_BAR_COLOUR);
}

void UILayer::addExitButton() {
    _exitButton = createButton(_spriteRipper, BACK_BUTTON_NAME, "assets.zendrill.GameCloseBtn",
                               GameLayout::UI_BACK_BUTTON_X, GameLayout::UI_BACK_BUTTON_Y);
    // These two calls come after the button is made at its layout point, and settle its place by
    // the right and top edges instead.
    alignMCToRight(*_exitButton, EXIT_BUTTON_MARGIN);
    alignMCToTop(*_exitButton, EXIT_BUTTON_MARGIN);
}

// The button is on show from the start but has no click listener until this runs. In a grand final
// the call does nothing.
void UILayer::enableExitButton() {
    if (_exitButton)
        _exitButton->addEventListener(ButtonComponent::CLICK, this, [this] { sendEvent(UI_BACK_BUTTON_CLICK); });
}

void UILayer::disableUI() {
    // Only listeners registered with this layer as their owner are removed. Mark and Clear get
    // theirs in buildInterface alone, so they stay dead afterwards, whereas a later
    // enableExitButton would wake the exit button again.
    for (const auto& button : {_markButton, _clearButton, _exitButton})
        if (button) button->removeEventListeners(this);
}

} // namespace zd
