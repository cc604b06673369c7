/*
 * Declares the screen that shows a finished game's points and valid words. ZDEndViewMediator calls
 * setupMe and then setupPopup with both results, and listens for the continue event to leave the
 * module. The private steps share the monster sprite, the word list overlay and two timers.
 */
#pragma once

#include "common/tools/ViewNamesConsts.h"
#include "zendrill/module/screens/LockableScreen.h"

namespace zd {

// A forward declaration is enough here, since the header holds Box through a shared_ptr, which may
// name an incomplete type.
class Box;

/// Plays its sequence once, and holds the last frame.
class TimesUpTextComponent : public AnimatedSpriteComponent {
private:
    void defaultStateFunc() override { updateCurAnimFrame(false); }
};

/// Closes a game that ran its full time: the monster calls time, and a parchment brings the score and the words.
class ZDEndView : public LockableScreen {
public:
    static constexpr std::string_view VIEW_NAME = ViewNamesConsts::ZENDRILL_END_VIEW;
    // ZDEndViewMediator answers this event with the saving popup while leaving would lose work,
    // and otherwise by exiting the module.
    static constexpr std::string_view ZENDRILL_END_VIEW_CONTINUE_CLICK = "ZDEndView.ZDEndViewContinueClick";

    static constexpr std::string_view END_POPUP_CONTINUE_BUTTON_NAME = "ZDEndView.EndPopupContinueButtonName";
    static constexpr std::string_view END_POPUP_WORDS_BUTTON_NAME = "ZDEndView.EndPopupWordsButtonName";
    static constexpr std::string_view END_POPUP_CLOSE_BUTTON_NAME = "ZDEndView.EndPopupCloseButtonName";
    static constexpr std::string_view END_POPUP_WORD_LIST_NAME = "ZDEndView.EndPopupWordListName";
    static constexpr std::string_view DIZI_DUVEDUD_TIME_NAME = "ZDEndView.DiziDuvedudTimeName";
    static constexpr std::string_view TIMES_UP_NAME = "ZDEndView.TimesUpName";
    static constexpr std::string_view PARCHMENT_NAME = "ZDEndView.ParchmentName";
    static constexpr std::string_view BLOCKOUT_BACKING = "ZDEndView.BlockoutBacking";
    static constexpr std::string_view SFX_TIMES_UP = "ZDEndView.SFX_TimesUp";
    static constexpr double DIZI_DUVEDUD_RESCALE = 2.5;

    std::string_view viewName() const override { return VIEW_NAME; }

    /// Follows `setupMe`, and starts the opening sequence.
    void setupPopup(int points, const std::vector<std::string>& validWords);
    void clearViewData() override;

private:
    // The call has to be qualified: this override hides the base's overload that takes an asset
    // name, so a plain createBacking with an argument would not compile.
    void createBacking() override { PopupShell::createBacking("assets.zendrill.endscreen.EndBackground"); }

    static void recordCompletion();
    void createBlockout();
    void createParchment(int points, size_t numWords);
    void raiseMonster();
    void showTimesUp();
    void createWordList(const std::vector<std::string>& words);
    void showWordList();

    std::shared_ptr<AnimatedSpriteComponent> _monster;
    std::shared_ptr<Box> _wordListOverlay;
    Timer _parchmentTimer;
    Timer _monsterTimer;
};

} // namespace zd
