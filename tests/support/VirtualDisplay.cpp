/*
 * Starts a private Xvfb server for tests, drives it with xdotool and reads back its pixels and
 * keyboard focus. The constructor learns the display's name from the server, and the later calls
 * all depend on that name. Each of them opens a short connection or runs a tool of its own, so
 * nothing stays connected between calls.
 */
#include "support/VirtualDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace zd {
namespace {

std::shared_ptr<Display> connectTo(const std::string& name) {
    Display* display = XOpenDisplay(name.c_str());
    if (!display) throw std::runtime_error("Cannot reach the display " + name);
    return {display, XCloseDisplay};
}

} // namespace

// With -displayfd 1 Xvfb picks a free display number and prints it once it is ready, so reading
// that line also waits for the start. A line of 99 gives the name ":99". Without -noreset the
// server would reset whenever its last client left, as happens after each short connection here.
VirtualDisplay::VirtualDisplay()
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x900x24", "-nolisten", "tcp", "-noreset"}) {
    const auto number = _server.readLine();
    if (!number) throw std::runtime_error("Xvfb did not start: " + _server.errors());
    _name = ":" + *number;
}

std::string VirtualDisplay::xdotool(const std::string& arguments) const {
    std::vector<std::string> command{"xdotool"};
    std::istringstream words(arguments);
    for (std::string word; words >> word;) command.push_back(word);

    ChildProcess tool(command, {{"DISPLAY", _name}});
    std::string output;
    while (const auto line = tool.readLine()) output += *line + '\n';
    if (tool.wait() != 0) throw std::runtime_error("xdotool " + arguments + " failed: " + tool.errors());
    return output;
}

Rect VirtualDisplay::extentOf(uint32_t rgb) const {
    const auto display = connectTo(_name);
    const Screen* screen = DefaultScreenOfDisplay(display.get());
    XImage* image = XGetImage(display.get(), screen->root, 0, 0, screen->width, screen->height, AllPlanes, ZPixmap);
    // The top byte of a 32-bit pixel is no part of the colour, so it is masked off before the
    // comparison.
    const auto matches = [rgb](uint32_t pixel) { return (pixel & 0xFFFFFF) == rgb; };
    Rect extent;
    for (int y = 0; y < image->height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(image->data + y * image->bytes_per_line);
        const uint32_t* end = row + image->width;
        // Only the outermost matches of a row count. With matches at x 3 and 6, first stands at 3
        // and end stops at 7, which gives a strip 4 wide and 1 high. In a row without a match
        // first equals end, and the extent stays as it was.
        const uint32_t* first = std::find_if(row, end, matches);
        while (end != first && !matches(end[-1])) --end;
        if (end != first) extent = extent.united({double(first - row), double(y), double(end - first), 1});
    }
    XDestroyImage(image);
    return extent;
}

unsigned long VirtualDisplay::focusedWindow() const {
    Window window = 0;
    int revertTo = 0;
    XGetInputFocus(connectTo(_name).get(), &window, &revertTo);
    return window;
}

} // namespace zd
