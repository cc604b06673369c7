// The part of FteInputTextComponent that follows the pointer and keeps the focus.
#include "common/keyboard/FteInputTextComponent.h"
#include "common/keyboard/IKeyboardView.h"
#include "common/keyboard/ShiftKeyComponent.h"
#include "common/tools/InputTextEvent.h"
#include "common/tools/QLLogger.h"
#include "common/ui/buttons/ButtonComponent.h"
#include "platform/display/Stage.h"

namespace zd {
namespace {

/// A press this little below the field still counts as on it.
constexpr Point PRESS_ALLOWANCE{0, 3};
/// How far a press must move, in design pixels, before it selects: an unsteady tap only places the cursor.
constexpr double DRAG_THRESHOLD = 8;

// The press may land on the keyboard itself, on a button inside a shift key, or on a button that
// sits directly on the keyboard. A press without a target counts as off the keyboard, and a
// missing parent simply fails the casts.
bool isOnKeyboard(const DisplayObject* pressed) {
    if (!pressed) return false;
    const Sprite* parent = pressed->parent();
    return dynamic_cast<const IKeyboardView*>(pressed) || dynamic_cast<const ShiftKeyComponent*>(parent) ||
           (dynamic_cast<const ButtonComponent*>(pressed) && dynamic_cast<const IKeyboardView*>(parent));
}

} // namespace

// Runs once, since it takes its own listener off first. If enableMe ran before there was a stage,
// listenToStage did nothing then, so it is called again here now that _stage is known. The field
// starts out without focus.
void FteInputTextComponent::addStageFocusListener() {
    removeEventListener(ADDED_TO_STAGE, this);
    _stage = stage();
    if (enabled) listenToStage();
    unselected();
}

// The release is heard on the stage, so that a drag ends even when the pointer has left the field
// by then.
void FteInputTextComponent::listenToStage() {
    if (!_stage) return;
    _stage->addEventListener(PointerEvent::MOUSE_DOWN, this, &FteInputTextComponent::focusOutTest);
    _stage->addEventListener(PointerEvent::MOUSE_UP, this, [this] { _drag.reset(); });
}

void FteInputTextComponent::enableMe() {
    VBox::enableMe();
    // Read after the base call, so the listeners are added only if the component really ended up
    // enabled.
    if (!enabled) return;
    listenToStage();
    addEventListener(PointerEvent::MOUSE_DOWN, this, &FteInputTextComponent::onPress);
    addEventListener(PointerEvent::MOUSE_MOVE, this, &FteInputTextComponent::onPointerMove);
    addEventListener(PointerEvent::MOUSE_OVER, this, &FteInputTextComponent::onMouseOver);
    addEventListener(PointerEvent::MOUSE_OUT, this, &FteInputTextComponent::onMouseOut);
}

// Undoes enableMe and also what a press in progress has set up. MOUSE_UP is in the list because
// selectMe adds it. onMouseOut is called directly: the pointer may still be over the field, and
// once the listeners are gone nothing else here would release the text beam.
void FteInputTextComponent::disableMe() {
    _cursor->setVisible(false);
    unselected();
    onMouseOut();
    _startIndex.reset();
    for (const auto type : {PointerEvent::MOUSE_DOWN, PointerEvent::MOUSE_MOVE, PointerEvent::MOUSE_UP,
                            PointerEvent::MOUSE_OVER, PointerEvent::MOUSE_OUT})
        removeEventListener(type, this);
    if (_stage) _stage->removeEventListeners(this);
    VBox::disableMe();
}

void FteInputTextComponent::onMouseOver() {
    _showsTextBeam = true;
    Stage::getInstance().forceCursor(Cursor::IBeam);
}

void FteInputTextComponent::onMouseOut() {
    // The flag is cleared as it is read, so the cursor is released only if this field forced it.
    // disableMe can therefore call this with the pointer elsewhere.
    if (std::exchange(_showsTextBeam, false)) Stage::getInstance().forceCursor(std::nullopt);
}

void FteInputTextComponent::selected() {
    if (isCleared()) return;
    _isSelected = true;
    dispatchEvent(Event::bubbling(FocusEvent::FOCUS_IN));
}

// The state is reset even on a cleared component; only the event is held back.
void FteInputTextComponent::unselected() {
    _isSelected = false;
    _drag.reset();
    dropSelection();
    if (!isCleared()) dispatchEvent(Event::bubbling(FocusEvent::FOCUS_OUT));
}

// Announces the field with its keyboard settings, then waits for the press to end, either by a
// release or by the pointer leaving the field.
void FteInputTextComponent::selectMe() {
    if (isCleared()) return;
    sendInputTextEvent(InputTextEvent::INPUT_TEXT_SELECTED);
    defaultState();
    drawCursor();
    addEventListener(PointerEvent::MOUSE_UP, this, &FteInputTextComponent::onPressEnd);
    addEventListener(PointerEvent::MOUSE_OUT, this, &FteInputTextComponent::onPressEnd);
}

// Puts the cursor after the last component of the first line, so _lineAr must hold at least one
// line.
void FteInputTextComponent::tabbedTo() {
    if (isCleared()) return;
    _curIndex = _lineAr.front()->numComponentsInBox();
    drawCursor();
    selected();
    selectMe();
}

// Copies the field's keyboard settings into the event, from which KeyboardView::showMe decides
// which keys to show and whether to ask for recentring.
void FteInputTextComponent::sendInputTextEvent(std::string_view type) {
    InputTextEvent event(type, *this);
    event.dontMoveView = _dontMoveView;
    event.showHide = _hideKeyVisible;
    event.showDelete = _deleteKeyVisible;
    event.showEnter = _enterKeyVisible;
    event.enterText = _enterText;
    dispatchEvent(event);
}

// Remembers where the press began, for onPressEnd to place the cursor and for onPointerMove to
// select from. In lock-down mode the index stays empty, so no drag starts and the cursor goes to
// the end of the text.
void FteInputTextComponent::onPress(PointerEvent& press) {
    dropSelection();
    _startIndex = _lockDownMode ? std::nullopt : indexOf(press.target());
    if (_startIndex) _drag = Drag{*_startIndex, press.stagePoint};
    selected();
    selectMe();
}

void FteInputTextComponent::onPressEnd() {
    stopWaitingForPressEnd();
    // A press that began at index 4 puts the cursor at 4; one without an index puts it after the
    // last character. The start is cleared at the same time, so the next press cannot inherit it.
    _curIndex = std::exchange(_startIndex, std::nullopt).value_or(numCharacters());
    drawCursor();
}

// The handler is named in each call, so that onMouseOut stays registered for the same event.
void FteInputTextComponent::stopWaitingForPressEnd() {
    removeEventListener(PointerEvent::MOUSE_UP, this, &FteInputTextComponent::onPressEnd);
    removeEventListener(PointerEvent::MOUSE_OUT, this, &FteInputTextComponent::onPressEnd);
}

void FteInputTextComponent::onPointerMove(PointerEvent& move) {
    if (!_drag || _lockDownMode) return;
    const auto index = indexOf(move.target());
    // The threshold grows with the art: at a scale of 1.5 a press must move 12 stage pixels. Once
    // _endIndex is set the distance no longer matters, so the pointer can come back close to its
    // start and still adjust the selection.
    const bool hasMoved = (move.stagePoint - _drag->stagePoint).length() >= DRAG_THRESHOLD * scaleAmount();
    if (!index || !(hasMoved || _endIndex)) return;
    // Once a drag selects, the release must not move the cursor as a plain tap would.
    stopWaitingForPressEnd();
    selectCharacters(_drag->index, *index);
}

void FteInputTextComponent::focusOutTest(PointerEvent& press) {
    if (!_stage) return QLLogger::warning("COMPONENT HAS NO REFERENCE TO THE STAGE SO THIS SHOULD NOT BE CALLED");
    const auto* pressed = press.targetAs<DisplayObject>();
    if (_focusLocked || !_isSelected || isOnKeyboard(pressed)) return;
    // The allowance alone would have a press on the top edge select the field and deselect it at once.
    if (contains(pressed) || hitTestPoint(press.stagePoint - PRESS_ALLOWANCE, true)) return;
    sendInputTextEvent(InputTextEvent::INPUT_TEXT_DESELECTED);
    unselected();
}

} // namespace zd
