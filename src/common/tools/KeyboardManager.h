#pragma once

#include "common/tools/KeyPollTool.h"
#include "platform/display/InputEvents.h"

namespace zd {

/// Tracks the device's keys from the start, and while enabled relays the stage's key events as its own.
class KeyboardManager : public EventDispatcher {
public:
    /// Each is a CustomEvent whose body is the KeyboardEvent.
    static constexpr std::string_view KEY_DOWN = "KeyboardManager.keyDown";
    static constexpr std::string_view KEY_UP = "KeyboardManager.keyUp";

    explicit KeyboardManager(EventDispatcher& stage) : _stage(&stage), _keyPoll(make<KeyPollTool>(stage)) {}

    void enable();
    void disable();
    void clearKeyboardManager();

    bool isKeyDown(uint32_t keyCode) const { return _keyPoll && _keyPoll->isDown(keyCode); }
    bool isKeyUp(uint32_t keyCode) const { return !isKeyDown(keyCode); }

private:
    void relay(KeyboardEvent& event);

    Weak<EventDispatcher> _stage;
    std::shared_ptr<KeyPollTool> _keyPoll;
};

} // namespace zd
