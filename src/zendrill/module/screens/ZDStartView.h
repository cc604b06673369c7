#pragma once

#include "zendrill/module/screens/LockableScreen.h"

namespace zd {

class InstructionCarouselComponent;

/// Opens every game with the pages of instructions, over the game screen, until the player starts or goes back.
class ZDStartView : public LockableScreen {
public:
    static constexpr std::string_view START_BUTTON_CLICKED = "ZDStartView.StartButtonClicked";
    static constexpr std::string_view BACK_BUTTON_CLICKED = "ZDStartView.BackBtnClicked";

    static constexpr std::string_view START_BTN = "ZDStartView.StartBtn";
    static constexpr std::string_view BACK_BTN = "ZDStartView.BackBtn";
    static constexpr std::string_view NEXT_BTN = "ZDStartView.NextBtn";
    static constexpr std::string_view PREV_BTN = "ZDStartView.PrevBtn";
    static constexpr std::string_view INSTRUCTIONS = "ZDStartView.Instructions";

    /// Follows `setupMe`.
    void setupPopup();

private:
    void createBacking() override { PopupShell::createBacking("assets.zendrill.IntroBackground"); }

    std::shared_ptr<InstructionCarouselComponent> _carousel;
};

} // namespace zd
