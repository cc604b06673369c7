#pragma once

#include "platform/events/EventDispatcher.h"

#include <cstdint>
#include <set>

namespace zd {

/// Knows which keys are held. It forgets them all when the app gains or loses the focus, so that none stays stuck.
class KeyPollTool : public Object {
public:
    explicit KeyPollTool(EventDispatcher& displayObject);

    bool isDown(uint32_t keyCode) const { return _held.contains(keyCode); }
    bool isUp(uint32_t keyCode) const { return !isDown(keyCode); }

private:
    std::set<uint32_t> _held;
};

} // namespace zd
