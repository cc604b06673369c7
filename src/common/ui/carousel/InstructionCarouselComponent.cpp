/*
 * Slides three panes behind a fixed window and reuses them for any number of pages. Resting and
 * sliding alternate: the timer starts a slide, and the centre pane's finished tween starts the
 * timer again through `rest`.
 */
#include "common/ui/carousel/InstructionCarouselComponent.h"

#include "platform/display/Shape.h"

#include <algorithm>

namespace zd {
namespace {

/// In design pixels.
constexpr double WINDOW_WIDTH = 590;
constexpr double WINDOW_HEIGHT = 300;
constexpr int PANES = InstructionCarouselComponent::POS_AR.size();
constexpr int CENTRE = 1;

} // namespace

void InstructionCarouselComponent::setupInstructionsCarouselComponent(const SpriteRipperPtr& ripper,
                                                                      std::string_view assetName) {
    const auto holder = addChild(make<Sprite>());
    // The window is narrower than the 600 between panes, which hides the neighbours at rest.
    const Rect window{0, 0, WINDOW_WIDTH * scaleAmount(), WINDOW_HEIGHT * scaleAmount()};
    holder->setMask(addChild(make<Shape>(window, Pixel::fromRgb(0))));

    for (int place = 0; place < PANES; ++place) {
        const auto pane = _panes[place] = adopt(make<InstructionsComponent>(), holder.get());
        pane->setupAnimatedSpriteComponent(ripper, assetName, translatePoint(POS_AR[place], 0, false));
        // The panes ask for pages -1, 0 and 1; with five pages the first wraps to 4.
        pane->setFrameNum(place - CENTRE);
        pane->enableTween(TWEEN_DUR);
        pane->tween().setEase(easing::backIn);
    }
    rest();
    enableMe();
}

void InstructionCarouselComponent::slide(int step) {
    if (!_advanceTimer || !_advanceTimer->running()) return;
    _advanceTimer->stop();

    // The pane that would slide further away jumps to the other side instead, and takes the page that is due there.
    const int recycled = CENTRE + step;
    // For a step of 1, panes A, B, C become B, C, A; for -1 they become C, A, B.
    std::rotate(_panes.begin(), _panes.begin() + (PANES + step) % PANES, _panes.end());
    // With five pages at 4, 0, 1, a step of 1 takes the first pane from 4 to 7, which wraps to 2,
    // the page after the new centre's 1.
    _panes[recycled]->setFrameNum(_panes[recycled]->frameNum() + step * PANES);
    for (int place = 0; place < PANES; ++place) {
        InstructionsComponent& pane = *_panes[place];
        const Point position = translatePoint(POS_AR[place], 0, false);
        // The former centre pane still carries the callback to `rest`, which must fire only for
        // the new centre.
        pane.onTweenComplete(nullptr);
        place == recycled ? pane.setPosition(position) : pane.tweenTo(position);
    }
    _panes[CENTRE]->onTweenComplete([this] { rest(); });
}

void InstructionCarouselComponent::rest() {
    _advanceTimer = createQLTimer(_advanceTimer, TWEEN_DELAY, 0, [this] { nextInstruction(); });
}

} // namespace zd
