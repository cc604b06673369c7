/*
 * Fills the start popup with its four buttons and the instruction carousel, all placed on the
 * backing. Start and Back become events for the mediator, while Next and Prev turn the carousel's
 * pages directly.
 */
#include "zendrill/module/screens/ZDStartView.h"

#include "common/ui/carousel/InstructionCarouselComponent.h"
#include "zendrill/module/hud/GameLayout.h"

namespace zd {
namespace {

constexpr Point START_POSITION{GameLayout::START_BUTTON_X_POS, GameLayout::START_BUTTON_Y_POS};
constexpr Point BACK_POSITION{GameLayout::BACK_BUTTON_X_POS, GameLayout::BACK_BUTTON_Y_POS};
constexpr Point NEXT_POSITION{GameLayout::NEXT_BUTTON_X_POS, GameLayout::NEXT_BUTTON_Y_POS};
constexpr Point PREV_POSITION{GameLayout::PREV_BUTTON_X_POS, GameLayout::PREV_BUTTON_Y_POS};
constexpr Point CAROUSEL_POSITION{129, 145};

} // namespace

void ZDStartView::setupPopup() {
    if (isCleared()) return;
    // The backing must exist by now, which is why setupMe comes first.
    Sprite& backing = *backingComponent;
    addButton(backing, START_BTN, "assets.zendrill.StartBtn", START_POSITION,
              [this] { sendEvent(START_BUTTON_CLICKED); });
    addButton(backing, BACK_BTN, "assets.zendrill.BackBtn", BACK_POSITION, [this] { leaveWith(BACK_BUTTON_CLICKED); });
    // The lambda reads _carousel when clicked, so the button can be made before the carousel is.
    addButton(backing, NEXT_BTN, "assets.zendrill.NextBtn", NEXT_POSITION, [this] { _carousel->nextInstruction(); });
    addButton(backing, PREV_BTN, "assets.zendrill.PrevBtn", PREV_POSITION, [this] { _carousel->prevInstruction(); });

    _spriteRipper->ripMovieClip("assets.zendrill.Instructions", INSTRUCTIONS);
    _carousel = adopt(make<InstructionCarouselComponent>(), &backing);
    _carousel->setupInstructionsCarouselComponent(_spriteRipper, INSTRUCTIONS);
    // Design units are scaled here: at a scale of 2, (129, 145) becomes (258, 290).
    _carousel->setPosition(CAROUSEL_POSITION * scaleAmount());

    createAdminLock();
}

} // namespace zd
