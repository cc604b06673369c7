// The part of QLView that serves text-engine input fields and makes room for the on-screen keyboard.
#include "common/tools/CustomEvent.h"
#include "common/tools/InputTextEvent.h"
#include "common/tools/KeyboardConsts.h"
#include "common/tools/KeyboardManager.h"
#include "common/tools/QLLogger.h"
#include "common/ui/base/QLView.h"
#include "platform/core/Numbers.h"
#include "platform/core/Utf8.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace zd {

// Selection events from the fields are heard on the view itself. The manager is made here but not
// yet enabled: key listening starts when a field is selected.
void QLView::createKeyboardManager() {
    _keyboardManager = make<KeyboardManager>(Stage::getInstance());
    addEventListener(InputTextEvent::INPUT_TEXT_SELECTED, this, &QLView::onInputTextSelected);
    addEventListener(InputTextEvent::INPUT_TEXT_DESELECTED, this, &QLView::onInputTextDeselected);
}

// The member is emptied before the manager is cleared, so anything that runs during the clearing
// finds no manager, and `isKeyDown` answers false.
void QLView::clearKeyboardManager() {
    _curInputTextComponent = {};
    if (const auto manager = std::exchange(_keyboardManager, nullptr)) manager->clearKeyboardManager();
}

void QLView::enableKeyboardManager() {
    if (!_keyboardManager) return;
    _keyboardManager->addEventListener(KeyboardManager::KEY_DOWN, this, &QLView::onKeyboardManagerKeyDown);
    _keyboardManager->addEventListener(KeyboardManager::KEY_UP, this, &QLView::onKeyboardManagerKeyUp);
    _keyboardManager->enable();
}

void QLView::disableKeyboardManager() {
    if (_keyboardManager) _keyboardManager->disable();
}

bool QLView::isKeyDown(uint32_t keyCode) const {
    return _keyboardManager && _keyboardManager->isKeyDown(keyCode);
}

// Null when no field is selected, when the selected one no longer exists, or when it refuses input
// at the moment. Typing and deleting then do nothing.
IInputTextComponent* QLView::enabledField() const {
    IInputTextComponent* field = _curInputTextComponent.get();
    return field && field->acceptsInput() ? field : nullptr;
}

void QLView::onInputTextSelected(InputTextEvent& event) {
    if (!contains(event.targetAs<DisplayObject>())) return;
    // The field is remembered even if it refuses input now, because `enabledField` asks again at
    // each key.
    _curInputTextComponent = event.inputTextMC;
    IInputTextComponent* field = enabledField();
    if (!field) return;

    field->selected();
    // The loop runs over a copy, so it stays valid should `unselected()` change the child list.
    // Only direct children are visited.
    for (const auto& child : std::vector(children())) {
        auto* other = dynamic_cast<IInputTextComponent*>(child.get());
        if (other && other != field) other->unselected();
    }
    sendCustomEvent(SHOW_KEYBOARD, event);
    enableKeyboardManager();
}

// A new field is stored before the others are unselected. If A's deselection arrives after B was
// selected, the pointers differ and B stays current.
void QLView::onInputTextDeselected(InputTextEvent& event) {
    if (event.inputTextMC.get() == _curInputTextComponent.get()) _curInputTextComponent = {};
}

void QLView::onKeyboardManagerKeyDown(CustomEvent& event) {
    const auto& key = event.eventBody().as<KeyboardEvent>();
    // Both keys are dealt with before the character is looked at, so their control codes are never
    // offered for appending.
    if (key.keyCode == KeyboardEvent::BACKSPACE || key.keyCode == KeyboardEvent::DELETE)
        return deleteLastCharacterFromCurInputTextComponent();
    const std::string character = encodeUtf8({&key.charCode, 1});
    if (KeyboardConsts::canCharacterBeAppended(character)) appendCharacterToCurInputTextComponent(character);
}

// Return acts on release, so a held key that repeats its key-down still triggers it once.
void QLView::onKeyboardManagerKeyUp(CustomEvent& event) {
    if (event.eventBody().as<KeyboardEvent>().keyCode == KeyboardEvent::ENTER) keyboardReturnPressed();
}

void QLView::appendCharacterToCurInputTextComponent(std::string_view character) {
    if (IInputTextComponent* field = enabledField()) field->addCharacter(character, true);
}

void QLView::deleteLastCharacterFromCurInputTextComponent() {
    if (IInputTextComponent* field = enabledField()) field->deleteSelected();
}

void QLView::keyboardReturnPressed() {
    if (isCleared()) return;
    // The copy keeps the function alive while it runs, even if it replaces or empties
    // `keyboardReturnFunc`.
    const auto callback = keyboardReturnFunc;
    callback ? callback() : defaultKeyboardReturnFunc();
}

void QLView::defaultKeyboardReturnFunc() {
    QLLogger::warning("Please override protected function defaultKeyboardReturnFunc() to set a default behaviour");
    QLLogger::warning("Additional behaviours can be defined by setting keyboardReturnFunc to the required function");
}

double QLView::scaledKeyboardHeight() const {
    return KeyboardConsts::KEYBOARD_HEIGHT * scaleAmount();
}

// The view may rise by at most the keyboard's height and never sinks below its resting place at 0.
// With a scaled height of 300, -450 becomes -300 and 40 becomes 0.
double QLView::withinSlideRange(double y) const {
    return std::clamp(y, -scaledKeyboardHeight(), 0.0);
}

// With a stage 768 high and a keyboard of 352, the free part is 416 and its middle 208. Text at
// 500 slides the view to -292, while text at 100 would need 108, which `slideTo` limits to 0.
void QLView::centreOnText(double relativeY) {
    slideTo((getStageHeight() - scaledKeyboardHeight()) / 2 - relativeY);
}

void QLView::slideTo(double y) {
    if (!isCleared()) _stageTween.to({.y = withinSlideRange(y)});
}

void QLView::enableSliding() {
    if (_allowMouseControlledStageSliding && !isCleared())
        addEventListener(PointerEvent::MOUSE_DOWN, this, &QLView::startDrag);
}

// The grip keeps the view from jumping to the pointer. Pressed at 500 with the view at -100, it is
// 600; moving the pointer to 450 then puts the view at -150.
void QLView::startDrag(PointerEvent& event) {
    _dragGrip = toInt(event.stagePoint.y) - toInt(y());
    addEventListener(PointerEvent::MOUSE_MOVE, this, &QLView::drag);
    addEventListener(PointerEvent::MOUSE_UP, this, &QLView::endDrag);
    addEventListener(PointerEvent::MOUSE_OUT, this, &QLView::endDrag);
}

void QLView::drag(PointerEvent& event) {
    setY(withinSlideRange(toInt(event.stagePoint.y) - _dragGrip));
}

void QLView::endDrag() {
    removeEventListener(PointerEvent::MOUSE_MOVE, this, &QLView::drag);
}

// Glides back down over the tween's duration, and a new press can no longer begin a drag.
// `disableSliding` does the same without the glide.
void QLView::closingKeyboard() {
    slideTo(0);
    removeEventListener(PointerEvent::MOUSE_DOWN, this, &QLView::startDrag);
}

void QLView::disableSliding() {
    // The tween must stop first, or it would go on moving the view after it has been put back at
    // 0.
    _stageTween.cancel();
    setY(0);
    removeEventListener(PointerEvent::MOUSE_DOWN, this, &QLView::startDrag);
}

void QLView::onKeyboardClosed() {
    disableSliding();
    disableKeyboardManager();
}

} // namespace zd
