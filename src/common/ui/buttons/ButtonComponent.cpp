/*
 * Keeps a button's look in step with its input and reports that input as the button's own events.
 * The set-up builds a frame sequence for each state, and `enter` swaps in the sequence together
 * with the function that advances it. A handler changes the look first, then sends its event, and
 * last plays a sound if it has one. Being disabled or deactivated removes the listeners, whereas a
 * locked button keeps them and its handlers turn the input away. `setupButtonComponent` has to
 * come first, since the sequence names and the label's place depend on it.
 */
#include "common/ui/buttons/ButtonComponent.h"

#include "common/ui/sound/SoundManager.h"
#include "platform/display/Stage.h"

namespace zd {
namespace {

void playSound(const std::string& key) {
    if (!key.empty()) SoundManager::getInstance().playSFX(key);
}

} // namespace

void ButtonComponent::setupButtonComponent(const SpriteRipperPtr& ripper, std::string_view seqNameBase,
                                           std::optional<Point> position, std::string_view name) {
    // Stored first, because every sequence name is built from it: "play" gives "play_default_fra"
    // and "play_rollOver_fra".
    _seqNameBase = seqNameBase;
    if (!name.empty()) setName(name);
    setupAnimatedSpriteComponent(ripper, _seqNameBase + std::string(BUTTON_DEFAULT), position);
    _rollOverState.frames = sequenceOf(BUTTON_ROLL_OVER);
    _mouseDownState.frames = sequenceOf(BUTTON_MOUSE_DOWN);
    // The pointer's coming and a press show their first frames at once.
    expectStart(_rollOverState.frames);
    expectStart(_mouseDownState.frames);
    // All kinds of input are switched on again here, so custom requirements must be set after this
    // call.
    _inputs = {};
}

void ButtonComponent::setupAnswerStates() {
    _correctState.frames = sequenceOf(BUTTON_CORRECT);
    _wrongState.frames = sequenceOf(BUTTON_WRONG);
}

void ButtonComponent::enableStateLooping(bool rollOverLoop, bool mouseDownLoop, bool lockedLoop, bool deactiveLoop) {
    _rollOverState.loops = rollOverLoop;
    _mouseDownState.loops = mouseDownLoop;
    _lockedState.loops = lockedLoop;
    _deactivatedState.loops = deactiveLoop;
}

void ButtonComponent::setText(std::string_view text, const TextOptions& options, std::optional<Point> labelPoint) {
    if (isCleared()) return;
    if (!_bitmapText) {
        _bitmapText = adopt(make<FteTextComponent>());
        // With the label closed to the mouse, the pointer acts on the button and not on its text.
        _bitmapText->setMouseEnabled(false);
        _bitmapText->setMouseChildren(false);
    }
    _bitmapText->createTextFromString(text, options);
    positionText(labelPoint);
}

// A skin of 200 by 80 and a label of 120 by 30 leave room of 80 by 50, so the label starts 40 and
// 25 from the skin's corner. A label larger than the skin gives negative room and overhangs
// equally on both sides. A given point is scaled instead, and the sizes play no part.
void ButtonComponent::positionText(std::optional<Point> labelPoint) {
    if (!_bitmapText) return;
    const Point room{skinWidth() - _bitmapText->width(), skinHeight() - _bitmapText->height()};
    _bitmapText->setXY(_bitmapSkin->position() + (labelPoint ? *labelPoint * scaleAmount() : room / 2));
}

std::optional<std::string> ButtonComponent::bitmapTextStr() const {
    return bitmapText() ? std::optional(_bitmapText->text()) : std::nullopt;
}

void ButtonComponent::setArrayIndex(int index) {
    if (_arrayIndex == UNASSIGNED_ARRAY_INDEX) _arrayIndex = index;
}

void ButtonComponent::enableMe() {
    AnimatedSpriteComponent::enableMe();
    setMouseChildren(false);
    listenToInput();
}

void ButtonComponent::disableMe() {
    AnimatedSpriteComponent::disableMe();
    ignoreInput();
}

// A second call does nothing, so LOCK goes out once for each locking. The listeners stay, which
// lets `onBtnClick` report clicks on a locked button.
void ButtonComponent::lockMe() {
    if (_answered || locked()) return;
    AnimatedSpriteComponent::lockMe();
    gotoLockedFrame();
    sendEvent(LOCK, true);
}

void ButtonComponent::unlockMe() {
    if (_answered) return;
    AnimatedSpriteComponent::unlockMe();
    sendEvent(followPointer() ? UNLOCK_MOUSE_STILL_OVER : UNLOCK);
}

// The flag outlasts a disabling and enabling: `listenToInput` checks it, so only `activateMe`
// brings the input back.
void ButtonComponent::deactivateMe() {
    _deactivated = true;
    gotoDeactivatedFrame();
    ignoreInput();
}

void ButtonComponent::activateMe() {
    _deactivated = false;
    // The pointer may have come or gone while the button was not listening, so the look is taken
    // from where it is now.
    followPointer();
    listenToInput();
}

void ButtonComponent::gotoDefaultFrame() {
    switchToNewState(_defaultAnimAr, [this] { defaultStateFunc(); });
}

// The function holds a reference to `state`, so it must be one of the button's members and not a
// temporary. A change made by `enableStateLooping` therefore also reaches the state being shown.
void ButtonComponent::enter(const State& state) {
    if (state.frames.empty()) return gotoDefaultFrame();
    switchToNewState(state.frames, [this, &state] { updateCurAnimFrame(state.loops); });
}

void ButtonComponent::correct() {
    gotoCorrectFrame();
    markAnswered();
}

void ButtonComponent::wrong() {
    gotoWrongFrame();
    markAnswered();
}

// The base class's `lockMe` is called directly, because the button's own returns at once when
// `_answered` is set, and would otherwise replace the answer's look with the locked one.
void ButtonComponent::markAnswered() {
    _answered = true;
    overrideCurAnimFrame(0);
    AnimatedSpriteComponent::lockMe();
}

bool ButtonComponent::followPointer() {
    // Off the stage there is no pointer to test, and the button counts as not hovered.
    const bool isOver = stage() && hitTestPoint(stage()->pointer(), true);
    isOver ? gotoRollOverFrame() : gotoDefaultFrame();
    return isOver;
}

void ButtonComponent::listenToInput() {
    // Enabling and activating both lead here, and whichever comes last turns the input on. A
    // button enabled while deactivated stays deaf until `activateMe`.
    if (!enabled || _deactivated) return;
    setButtonMode(true);
    const auto listen = [this](bool required, std::string_view mouseType, std::string_view touchType, auto handler) {
        if (required) addEventListener(playingOnComputer() ? mouseType : touchType, this, handler);
    };
    listen(_inputs.click, PointerEvent::CLICK, PointerEvent::TOUCH_TAP, &ButtonComponent::onBtnClick);
    listen(_inputs.rollOver, PointerEvent::MOUSE_OVER, PointerEvent::TOUCH_OVER, &ButtonComponent::onBtnRollOver);
    listen(_inputs.rollOut, PointerEvent::MOUSE_OUT, PointerEvent::TOUCH_OUT, &ButtonComponent::onBtnRollOut);
    listen(_inputs.mouseDown, PointerEvent::MOUSE_DOWN, PointerEvent::TOUCH_BEGIN, &ButtonComponent::onBtnMouseDown);
    listen(_inputs.mouseUp, PointerEvent::MOUSE_UP, PointerEvent::TOUCH_END, &ButtonComponent::onBtnMouseUp);
}

void ButtonComponent::ignoreInput() {
    setButtonMode(false);
    removeEventListeners(this);
}

void ButtonComponent::onBtnClick(Event& event) {
    // The raw click ends here, so parents hear only CLICK or CLICK_LOCKED.
    event.stopImmediatePropagation();
    if (locked()) return sendEvent(CLICK_LOCKED, true);
    sendEvent(CLICK);
    playSound(clickSoundEffectName);
}

void ButtonComponent::onBtnRollOver() {
    if (locked()) return;
    gotoRollOverFrame();
    sendEvent(ROLL_OVER);
    playSound(rollOverSoundEffectName);
}

void ButtonComponent::onBtnRollOut() {
    if (locked()) return;
    gotoDefaultFrame();
    sendEvent(ROLL_OUT);
}

void ButtonComponent::onBtnMouseDown() {
    if (locked()) return;
    gotoMouseDownFrame();
    sendEvent(MOUSE_DOWN);
}

void ButtonComponent::onBtnMouseUp() {
    if (locked()) return;
    gotoDefaultFrame();
    sendEvent(MOUSE_UP);
}

} // namespace zd
