#pragma once

#include "support/ChildProcess.h"

namespace zd {

/// An X server of the test's own, 1280x900 and without a window manager.
class VirtualDisplay {
public:
    VirtualDisplay();

    /// For DISPLAY.
    const std::string& name() const { return _name; }

    /// Runs xdotool on the display with these space-separated arguments, and gives what it prints. Throws if it fails.
    std::string xdotool(const std::string& arguments) const;

private:
    ChildProcess _server;
    std::string _name;
};

} // namespace zd
