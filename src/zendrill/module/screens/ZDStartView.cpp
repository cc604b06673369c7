#include "zendrill/module/screens/ZDStartView.h"

#include "common/ui/carousel/InstructionCarouselComponent.h"

namespace zd {
namespace {

constexpr Point START_POSITION{267, 427};
constexpr Point BACK_POSITION{25, 105};
constexpr Point NEXT_POSITION{710, 305};
constexpr Point PREV_POSITION{67, 305};
constexpr Point CAROUSEL_POSITION{129, 145};

} // namespace

void ZDStartView::setupPopup() {
    if (isCleared()) return;
    Sprite& backing = *backingComponent;
    addButton(backing, START_BTN, "assets.zendrill.StartBtn", START_POSITION,
              [this] { sendEvent(START_BUTTON_CLICKED); });
    addButton(backing, BACK_BTN, "assets.zendrill.BackBtn", BACK_POSITION, [this] { leaveWith(BACK_BUTTON_CLICKED); });
    addButton(backing, NEXT_BTN, "assets.zendrill.NextBtn", NEXT_POSITION, [this] { _carousel->nextInstruction(); });
    addButton(backing, PREV_BTN, "assets.zendrill.PrevBtn", PREV_POSITION, [this] { _carousel->prevInstruction(); });

    _spriteRipper->ripMovieClip("assets.zendrill.Instructions", INSTRUCTIONS);
    _carousel = adopt(make<InstructionCarouselComponent>(), &backing);
    _carousel->setupInstructionsCarouselComponent(_spriteRipper, INSTRUCTIONS);
    _carousel->setPosition(CAROUSEL_POSITION * scaleAmount());

    createAdminLock();
}

} // namespace zd
