/*
 * Plays the end of a game: a monster rises with the time's up title, then a parchment comes up
 * with the number of words and the points. setupPopup builds nearly everything at once, and two
 * timers and the monster's tweens set the order in which it appears. The word list is made hidden
 * and only shown or hidden by its buttons. Continue leaves through LockableScreen, which asks for
 * the code in a grand final.
 */
#include "zendrill/module/screens/ZDEndView.h"

#include "common/model/LayoutConsts.h"
#include "common/model/QLTracker.h"
#include "common/tools/ColourConsts.h"
#include "common/ui/layout/Box.h"
#include "common/ui/lists/VerticalListComponentTablet.h"
#include "common/ui/sound/SoundManager.h"
#include "common/ui/text/FontConsts.h"
#include "common/ui/text/FteTextComponent.h"
#include "zendrill/model/ZDTrackEvents.h"
#include "zendrill/model/ZendrillVO.h"
#include "zendrill/module/hud/WordRow.h"
#include "zendrill/module/screens/GrandFinalistNameTag.h"

namespace zd {
namespace {

constexpr int ART_WIDTH = LayoutConsts::ORIG_ARTWORK_X_RES;
constexpr int ART_HEIGHT = LayoutConsts::ORIG_ARTWORK_Y_RES;

constexpr double PARCHMENT_PARKED_Y = 800;
constexpr Milliseconds PARCHMENT_DELAY{1200};
constexpr Seconds PARCHMENT_RISE{0.6};
constexpr Point WORD_COUNT_POSITION{330, 263};
constexpr Point POINTS_POSITION{330, 325};
constexpr Point WORDS_BUTTON_POSITION{500, 264};
constexpr Point CONTINUE_BUTTON_POSITION{496, 328};
constexpr double FIGURE_FONT_SIZE = 50;
constexpr uint32_t FIGURE_COLOUR = 0x4E2814;

constexpr Milliseconds MONSTER_DELAY{200};
constexpr Milliseconds MONSTER_STAY{1400};
constexpr Seconds MONSTER_MOVE{0.2};
constexpr Point MONSTER_START{500, 1000};
constexpr double MONSTER_RAISED_Y = 380;
constexpr double MONSTER_GONE_Y = 1200;
constexpr int MONSTER_FRAME_SKIP = 3;
constexpr Point TIMES_UP_POSITION{558, 375};
/// The monster is ripped at its full size, like the title, because an enlarged bitmap would blur.
constexpr RipOptions ENLARGED{.rescaleW = ZDEndView::DIZI_DUVEDUD_RESCALE, .rescaleH = ZDEndView::DIZI_DUVEDUD_RESCALE};

constexpr uint32_t OVERLAY_COLOUR = 0xCC000000;
/// From the panel's top right corner.
constexpr Point CLOSE_BUTTON_OFFSET{-15, -20};
constexpr double CLOSE_BUTTON_ROTATION = 10;
constexpr Point LIST_OFFSET{10, 85};
constexpr int LIST_WIDTH = 275;
constexpr int LIST_HEIGHT = 360;
constexpr uint32_t SCROLL_BAR_COLOUR = 0x003333;

} // namespace

void ZDEndView::setupPopup(int points, const std::vector<std::string>& validWords) {
    // A screen that has been cleared is left alone: nothing is recorded, played or built.
    if (isCleared()) return;
    recordCompletion();
    soundManager().addToSFXLibrary("assets.zendrill.sounds.SFX_TimesUp", SFX_TIMES_UP);
    soundManager().playSFX(SFX_TIMES_UP);

    createBlockout();
    createParchment(points, validWords.size());
    // Both clips are ripped now, although their sprites are made later, so that the work does not
    // fall into the animation.
    _spriteRipper->ripMovieClip("assets.zendrill.endscreen.DiziDuvedudTime", DIZI_DUVEDUD_TIME_NAME, ENLARGED);
    _spriteRipper->ripMovieClip("assets.zendrill.endscreen.TimesUp", TIMES_UP_NAME, ENLARGED);
    _monsterTimer.startOnce(MONSTER_DELAY, [this] { raiseMonster(); });
    createWordList(validWords);
    // Comes after the parchment and the word list, so that the lock lies above them.
    createAdminLock();
    if (ZendrillVO::getInstance().isGrandFinalBuild()) adopt(make<GrandFinalistNameTag>())->setupNameTag(_spriteRipper);
}

void ZDEndView::recordCompletion() {
    ZendrillVO& record = ZendrillVO::getInstance();
    // A practice game leaves no trace in the record. A final is marked as having reached this view
    // too, but only a regular build sends the tracking event.
    if (record.practiceMode) return;
    record.madeItToEndView = true;
    if (record.isRegularBuild()) QLTracker::trackEvent(ZDAuthenticatedEvent(ZDAuthenticatedEvent::GAME_COMPLETE));
}

void ZDEndView::createBlockout() {
    _spriteRipper->ripInitMovieClip(Clip::rectangle({0, 0, ART_WIDTH, ART_HEIGHT}, ColourConsts::BLACK),
                                    BLOCKOUT_BACKING);
    const auto blockout = adopt(make<AnimatedSpriteComponent>());
    blockout->setupAnimatedSpriteComponent(_spriteRipper, BLOCKOUT_BACKING);
    // The black backing goes to the very bottom, beneath whatever the popup already holds.
    setChildIndex(*blockout, 0);
}

void ZDEndView::createParchment(int points, size_t numWords) {
    const auto parchment =
        createStaticSprite(PARCHMENT_NAME, "assets.zendrill.endscreen.EndBackgroundPopup", 0, PARCHMENT_PARKED_Y);
    parchment->enableTween(PARCHMENT_RISE);
    parchment->tween().setEase(easing::bounceOut);
    // The parchment waits at its parked position until the timer fires. The callback holds a
    // shared pointer to it, so it still exists by then.
    _parchmentTimer.startOnce(PARCHMENT_DELAY, [parchment] { parchment->tweenYto(0); });

    // The figures and buttons are children of the parchment: their positions count from its
    // corner, and they rise with it.
    const auto addFigure = [&](const std::string& figure, Point position) {
        const auto text = adopt(make<FteTextComponent>(), parchment.get());
        text->createTextFromString(
            figure,
            {.fontSize = FIGURE_FONT_SIZE, .fontName = FontConsts::CFF_MIKADO_BOLD, .fontColour = FIGURE_COLOUR});
        text->setPosition(position * scaleAmount());
    };
    addFigure(std::to_string(numWords), WORD_COUNT_POSITION);
    addFigure(std::to_string(points), POINTS_POSITION);

    addButton(*parchment, END_POPUP_WORDS_BUTTON_NAME, "assets.zendrill.EndScreenWordsBtn", WORDS_BUTTON_POSITION,
              [this] { showWordList(); });
    const char* continueArt = ZendrillVO::getInstance().showRegisterBtn ? "assets.zendrill.EndScreenRegisterBtn"
                                                                        : "assets.zendrill.EndScreenContinueBtn";
    addButton(*parchment, END_POPUP_CONTINUE_BUTTON_NAME, continueArt, CONTINUE_BUTTON_POSITION,
              [this] { leaveWith(ZENDRILL_END_VIEW_CONTINUE_CLICK); });
}

void ZDEndView::raiseMonster() {
    _monster = adopt(make<AnimatedSpriteComponent>(), backingComponent.get());
    _monster->setupAnimatedSpriteComponent(_spriteRipper, DIZI_DUVEDUD_TIME_NAME, MONSTER_START * scaleAmount());
    _monster->setFrameSkip(MONSTER_FRAME_SKIP);
    _monster->enableMe();
    _monster->enableTween(MONSTER_MOVE);
    // The callback is set before the tween starts, so the end of the rise cannot be missed.
    _monster->onTweenComplete([this] { showTimesUp(); });
    _monster->tweenYto(MONSTER_RAISED_Y * scaleAmount());
}

void ZDEndView::showTimesUp() {
    // The same sprite tweens again when it sinks. If the callback stayed, the end of that move
    // would bring up a second title and start the timer afresh.
    _monster->onTweenComplete(nullptr);
    const auto title = adopt(make<TimesUpTextComponent>(), backingComponent.get());
    title->setupAnimatedSpriteComponent(_spriteRipper, TIMES_UP_NAME, TIMES_UP_POSITION * scaleAmount());
    title->setFrameSkip(AnimatedSpriteComponent::FRAME_SKIP_2);
    title->enableMe();
    // The timer is free for a second use, since its first run is what raised the monster. One stop
    // in clearViewData therefore covers both.
    _monsterTimer.startOnce(MONSTER_STAY, [this] { _monster->tweenYto(MONSTER_GONE_Y * scaleAmount()); });
}

void ZDEndView::createWordList(const std::vector<std::string>& words) {
    // The overlay holds the panel, the close button and the list, so hiding it hides them all.
    _wordListOverlay = adopt(make<Box>(0, ART_WIDTH, ART_HEIGHT), backingComponent.get());
    _wordListOverlay->setBackgroundColor(OVERLAY_COLOUR);
    _wordListOverlay->setVisible(false);

    _spriteRipper->ripMovieClip("assets.zendrill.EndScreenWordList", END_POPUP_WORD_LIST_NAME);
    const auto panel = adopt(make<AnimatedSpriteComponent>(), _wordListOverlay.get());
    panel->setupAnimatedSpriteComponent(_spriteRipper, END_POPUP_WORD_LIST_NAME);
    // The close button and the list are placed from the panel's position, so the panel must be
    // centred first.
    centreMC(*panel);

    const auto closeButton =
        addButton(*_wordListOverlay, END_POPUP_CLOSE_BUTTON_NAME, "assets.zendrill.EndScreenCloseBtn", {},
                  [this] { _wordListOverlay->setVisible(false); });
    // The button could not be placed when it was made, as its point depends on the panel's width.
    // With a scale of 2 and a panel 600 pixels wide at x = 300, its x is 300 + 600 - 30 = 870, and
    // its y is 40 above the panel's top.
    closeButton->setPosition(panel->position() + Point{panel->width(), 0} + CLOSE_BUTTON_OFFSET * scaleAmount());
    closeButton->setRotation(CLOSE_BUTTON_ROTATION);

    const auto list = adopt(make<VerticalListComponentTablet>(), _wordListOverlay.get());
    list->setupScrollPaneComponent(LIST_WIDTH, LIST_HEIGHT);
    list->createScrollBar(SCROLL_BAR_COLOUR);
    list->setPosition(panel->position() + LIST_OFFSET * scaleAmount());
    // Rows are made to the list's own width, so that a long word is fitted to it. Without words
    // the list simply stays empty.
    for (const std::string& word : words) list->addToMe(make<WordRow>(word, LIST_WIDTH));
    list->enableMe();
}

void ZDEndView::showWordList() {
    // The monster and the title join backingComponent after the overlay did, so it is added once
    // more on opening to lie above them.
    addChild(_wordListOverlay)->setVisible(true);
}

void ZDEndView::clearViewData() {
    // Both timers call back into this view and its sprites, so they are stopped before the base
    // class clears anything.
    _parchmentTimer.stop();
    _monsterTimer.stop();
    LockableScreen::clearViewData();
}

} // namespace zd
