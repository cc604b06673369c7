#pragma once

#include "platform/host/sdl/SdlCanvas.h"
#include "platform/host/sdl/SdlSubsystem.h"

namespace zd {

struct WindowOptions {
    std::string title;
    /// In the window system's units, of which each is several pixels on a dense screen.
    int width = 1024;
    int height = 768;
    bool fullscreen = false;
    /// Drawn by the real renderer, but on no display.
    bool offscreen = false;
};

/// An SDL window with its canvas. Throws if it cannot be opened.
class SdlWindow {
public:
    explicit SdlWindow(const WindowOptions& options);

    SDL_Window* handle() const { return _window.get(); }
    SdlCanvas& canvas() { return _canvas; }

    /// From the window system's units, in which the pointer is reported, to the stage.
    Point toStage(Point point) const;

private:
    SdlSubsystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    SdlCanvas _canvas;
};

} // namespace zd
