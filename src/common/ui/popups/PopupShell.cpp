/*
 * Builds a popup in layers, the dark cover at the bottom and the backing over it, then enables the
 * parts and moves the focus to a field. Buttons and sprites made through the two create methods
 * are adopted by the backing, so they move with it when it shakes. The cover asks for that shake
 * with an event, and button clicks arrive as events too. Clearing drops the cover and the shake
 * first, and announces the removal before the base class clears.
 */
#include "common/ui/popups/PopupShell.h"

#include "common/tools/PopupEvent.h"
#include "platform/display/Stage.h"

namespace zd {
namespace {

/// In screen pixels, whatever the scale.
constexpr double SHAKE_DISTANCE = 10;
// Even, so that the last leg brings the backing home: six legs of 0.05 seconds go out and back
// three times in 0.3 seconds.
constexpr int SHAKE_LEGS = 6;

} // namespace

void PopupShell::setupMe() {
    if (isCleared()) return;
    buildStage();
    enable();
    // Most popups are set up before they are shown, but the buddies' one is shown first.
    if (stage())
        focusFirstField();
    else
        addEventListener(ADDED_TO_STAGE, this, &PopupShell::onAddedToStage);
}

void PopupShell::onAddedToStage() {
    // Removed at once, so that a later return to the stage does not move the focus again.
    removeEventListener(ADDED_TO_STAGE, this, &PopupShell::onAddedToStage);
    focusFirstField();
}

void PopupShell::focusFirstField() {
    Stage& stage = Stage::getInstance();
    // On a tablet the focus would bring up the keyboard over the popup, where its user expects it only on tapping a
    // field. A keyboard attached to it still enters the first field with Tab.
    if (!stage.touchInput()) stage.focusFirstField(*this);
}

void PopupShell::buildStage() {
    createDarkCover();
    // This is the virtual overload, so a subclass's own backing is made here.
    createBacking();
}

void PopupShell::createDarkCover() {
    _spriteRipper->ripSprite(DarkCoverComponent::DARK_COVER_ASSET, DarkCoverComponent::DARK_COVER);
    darkCoverComponent = make<DarkCoverComponent>();
    darkCoverComponent->setupDarkCoverComponent(_spriteRipper);
    // Index 0 keeps the cover beneath whatever the popup already holds.
    addChildAt(darkCoverComponent, 0);
    darkCoverComponent->showMe();
    // The flag may have been set before there was a cover, when the setter could only store it.
    setDarkCoverShouldBeZeroAlpha(_darkCoverShouldBeZeroAlpha);
}

void PopupShell::setDarkCoverShouldBeZeroAlpha(bool zeroAlpha) {
    _darkCoverShouldBeZeroAlpha = zeroAlpha;
    if (darkCoverComponent) darkCoverComponent->setAlpha(zeroAlpha ? 0 : 1);
}

void PopupShell::createBacking(const Art& art) {
    backingComponent = QLView::createStaticSprite(BACKING_ASSET_FRAME_NAME, art);
    centreMC(*backingComponent);
    // Read only after the centring, or the shake would start and end at the uncentred place.
    setShakeTweenDestX();
}

void PopupShell::setShakeTweenDestX() {
    scaledDefaultX = backingComponent->x();
    scaledDefaultY = backingComponent->y();
    // A backing resting at x 400 shakes between 400 and 390.
    _shakeTweenDestX = scaledDefaultX - SHAKE_DISTANCE;
}

void PopupShell::shakeMe() {
    if (!backingComponent || isCleared()) return;
    // A press may come in mid-shake. Starting again from the resting place keeps repeated presses
    // from shifting the backing.
    backingComponent->setX(scaledDefaultX);
    _shakeTween.emplace(*backingComponent, TW_DUR);
    _shakeTween->setReflectedRuns(SHAKE_LEGS);
    _shakeTween->to({.x = _shakeTweenDestX});
}

std::shared_ptr<ButtonComponent> PopupShell::createButton(std::string_view title, const Art& art, double x, double y,
                                                          bool requiresLockedState, bool requiresDeactivatedState) {
    const auto button = buildButton(_spriteRipper, title, art, translatePoint(x, y, false), requiresLockedState,
                                    requiresDeactivatedState);
    button->setName("");
    return adopt(button, backingComponent.get());
}

std::shared_ptr<StaticSpriteComponent> PopupShell::createStaticSprite(std::string_view title, const Art& art, double x,
                                                                      double y) {
    return adopt(buildStaticSprite(_spriteRipper, title, art, translatePoint(x, y, false)), backingComponent.get());
}

// Each listener added here is removed with the same arguments in disableComponents, so a new one
// needs a line in both.
void PopupShell::enableComponents() {
    addEventListener(ButtonComponent::CLICK, this, &PopupShell::onButtonClick);
    addEventListener(ButtonComponent::ROLL_OVER, this, &PopupShell::onButtonRollOver);
    addEventListener(DarkCoverComponent::SHAKE_THE_POPUP, this, &PopupShell::shakeMe);
    QLView::enableComponents();
}

void PopupShell::disableComponents() {
    removeEventListener(ButtonComponent::CLICK, this, &PopupShell::onButtonClick);
    removeEventListener(ButtonComponent::ROLL_OVER, this, &PopupShell::onButtonRollOver);
    removeEventListener(DarkCoverComponent::SHAKE_THE_POPUP, this, &PopupShell::shakeMe);
    QLView::disableComponents();
}

void PopupShell::closePopup() {
    // Sent first, while the popup still has its parts. The owner then gets REMOVE_ME as well, from
    // clearViewData.
    sendPopupEvent(PopupEvent::CLOSE_CLICK);
    clearViewData();
}

void PopupShell::sendPopupEvent(std::string_view name, Body body) {
    dispatchEvent(PopupEvent(name, std::move(body)));
}

void PopupShell::clearViewData() {
    // A listener may let go of the popup.
    const Turn turn;
    clearSingleComponent(darkCoverComponent);
    if (backingComponent) backingComponent->removeChildren();
    // The tween was made on the backing, so it goes before the components are cleared.
    _shakeTween.reset();
    clearComponents();
    sendEvent(PopupEvent::REMOVE_ME);
    QLView::clearViewData();
}

} // namespace zd
