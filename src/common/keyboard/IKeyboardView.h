#pragma once

namespace zd {

/// Marks the on-screen keyboard, so that an input field keeps its focus when that is pressed.
class IKeyboardView {
public:
    virtual ~IKeyboardView() = default;
};

} // namespace zd
