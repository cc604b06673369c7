#pragma once

#include "platform/host/sdl/SdlCanvas.h"
#include "platform/host/sdl/SdlSubsystem.h"

#include <functional>
#include <future>
#include <optional>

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
    /// Given the window's size in pixels, as soon as that is known.
    using Start = std::function<void(int width, int height)>;

    /// Where a window has just the pixels that it asks for, as on X11, `start` is called before it opens, and the
    /// pictures that are waiting when it returns are painted on another thread meanwhile, as opening takes the
    /// renderer long. Elsewhere `start` is called once the window is open.
    explicit SdlWindow(const WindowOptions& options, const Start& start = {});

    SDL_Window* handle() const { return _window.get(); }
    SdlCanvas& canvas() { return *_canvas; }

    /// Closes the window and opens it again, drawn by that renderer, as when a web page's canvas has lost what it drew
    /// through. Each picture goes to the new renderer when it is next drawn. If this throws, it may only be tried
    /// again.
    void reopen(SdlCanvas::Renderer renderer);

    /// From the window system's units, in which the pointer is reported, to the stage.
    Point toStage(Point point) const;

private:
    WindowOptions _options;
    SdlSubsystem _video;
    SdlCanvas::Renderer _renderer;
    std::future<void> _paintedAhead;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::optional<SdlCanvas> _canvas;
};

} // namespace zd
