/*
 * Passes the stage's key events on to this object's own listeners, wrapped in a CustomEvent.
 */
#include "common/tools/KeyboardManager.h"

#include "common/tools/CustomEvent.h"

namespace zd {

void KeyboardManager::enable() {
    if (!_stage || !_keyPoll) return;
    _stage->addEventListener(KeyboardEvent::KEY_DOWN, this, &KeyboardManager::relay);
    _stage->addEventListener(KeyboardEvent::KEY_UP, this, &KeyboardManager::relay);
}

// Stops the relay only. The key poll listens under its own identity, so isKeyDown goes on working.
void KeyboardManager::disable() {
    if (_stage) _stage->removeEventListeners(this);
}

// This is final: without the poll, enable returns at once and isKeyDown is false for every key.
void KeyboardManager::clearKeyboardManager() {
    disable();
    _keyPoll.reset();
}

void KeyboardManager::relay(KeyboardEvent& event) {
    dispatchEvent(CustomEvent(event.type() == KeyboardEvent::KEY_DOWN ? KEY_DOWN : KEY_UP, event));
}

} // namespace zd
