/*
 * Keeps the set of held key codes up to date from key and focus events.
 */
#include "common/tools/KeyPollTool.h"

#include "platform/display/InputEvents.h"
#include "platform/host/Application.h"

namespace zd {

KeyPollTool::KeyPollTool(EventDispatcher& displayObject) {
    // Holding a key may repeat this event. The set keeps one entry per code, so a single key-up is
    // enough to release it.
    displayObject.addEventListener(KeyboardEvent::KEY_DOWN, this,
                                   [this](KeyboardEvent& key) { _held.insert(key.keyCode); });
    displayObject.addEventListener(KeyboardEvent::KEY_UP, this,
                                   [this](KeyboardEvent& key) { _held.erase(key.keyCode); });
    for (const std::string_view type : {Application::ACTIVATE, Application::DEACTIVATE})
        Application::getInstance().addEventListener(type, this, [this] { _held.clear(); });
}

} // namespace zd
