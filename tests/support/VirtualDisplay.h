#pragma once

#include "platform/display/Geometry.h"
#include "support/ChildProcess.h"

#include <cstdint>

namespace zd {

/// An X server of the test's own, 1280x900 and without a window manager.
class VirtualDisplay {
public:
    VirtualDisplay();

    /// For DISPLAY.
    const std::string& name() const { return _name; }
    /// A temporary folder that goes with the display.
    const std::string& folder() const { return _server.folder(); }

    /// Runs xdotool on the display with these space-separated arguments, and gives what it prints. Throws if it fails.
    std::string xdotool(const std::string& arguments) const;

    /// The rectangle around all the screen's pixels of the colour 0xRRGGBB, whichever program drew them.
    Rect extentOf(uint32_t rgb) const;
    /// The id of the very window that has the keyboard.
    unsigned long focusedWindow() const;

private:
    ChildProcess _server;
    std::string _name;
};

} // namespace zd
