#include "platform/host/sdl/SdlWindow.h"

#include "platform/core/LateLibrary.h"
#include "platform/display/UpcomingPictures.h"

#include <SDL.h>

#include <cstring>

namespace zd {
namespace {

SdlSubsystem startVideo(const WindowOptions& options) {
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // SDL's defaults suit a game that takes the whole machine over.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The software renderer draws in the window's own memory, rather than through another renderer's texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return {SDL_INIT_VIDEO, "Cannot open the display"};
}

/// Whether the X server lets OpenGL reach a graphics card. A server that offers no direct rendering, as a virtual
/// frame buffer or a remote display does, leaves OpenGL to the processor.
bool xServerRendersDirectly() {
    struct Display;
    Display* (*openDisplay)(const char*);
    int (*queryExtension)(Display*, const char*, int*, int*, int*);
    int (*closeDisplay)(Display*);
    try {
        const LateLibrary xlib("libX11.so.6");
        xlib.find(openDisplay, "XOpenDisplay");
        xlib.find(queryExtension, "XQueryExtension");
        xlib.find(closeDisplay, "XCloseDisplay");
        Display* display = openDisplay(nullptr);
        if (!display) return true;
        int opcode = 0, event = 0, error = 0;
        const bool direct = queryExtension(display, "DRI3", &opcode, &event, &error) ||
                            queryExtension(display, "DRI2", &opcode, &event, &error);
        closeDisplay(display);
        return direct;
    } catch (const std::runtime_error&) {
        return true;
    }
}

/// OpenGL on the processor brings a shader compiler that takes some 75 MB and draws no better than SDL's own software
/// renderer, so that draws where there is no graphics card to use. A renderer that the user names stands.
SdlCanvas::Renderer chooseRenderer() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool x11 = driver && std::strcmp(driver, "x11") == 0;
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) || !x11 || xServerRendersDirectly()) return SdlCanvas::Renderer::Any;
    return SdlCanvas::Renderer::Software;
}

SDL_Rect windowArea(const WindowOptions& options) {
    SDL_Rect area{0, 0, options.width, options.height};
    // The stage is measured at once, before the window manager has had its say.
    if (options.fullscreen) SDL_GetDisplayBounds(0, &area);
    return area;
}

/// Elsewhere a dense screen gives a window more pixels than its size.
bool pixelsAreKnownBeforeOpening() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "offscreen") == 0);
}

std::future<void> startBeforeOpening(const WindowOptions& options, const SdlWindow::Start& start) {
    if (!start || !pixelsAreKnownBeforeOpening()) return {};
    const SDL_Rect area = windowArea(options);
    start(area.w, area.h);
    // Until the window is open, nothing else touches the pictures.
    return std::async(std::launch::async, [] { UpcomingPictures::getInstance().paintWaiting(); });
}

SDL_Window* openWindow(const WindowOptions& options, SdlCanvas::Renderer renderer) {
    const SDL_Rect area = windowArea(options);
    const bool software = renderer == SdlCanvas::Renderer::Software;
    uint32_t flags = SDL_WINDOW_RESIZABLE;
    // SDL's own renderer draws in the window system's units, and in a web page it would fill only part of a canvas that
    // had the screen's real pixels.
    if (!software) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Asking for OpenGL now spares its renderer making the window a second time.
    const uint32_t openGl = software ? 0u : uint32_t{SDL_WINDOW_OPENGL};
    for (const uint32_t drawing : {openGl, 0u})
        if (SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                  area.w, area.h, flags | drawing))
            return window;
    throwSdlError("Cannot open a window");
}

} // namespace

SdlWindow::SdlWindow(const WindowOptions& options, const Start& start)
    : _options(options),
      _video(startVideo(options)),
      _renderer(chooseRenderer()),
      _paintedAhead(startBeforeOpening(options, start)),
      _window(openWindow(options, _renderer), SDL_DestroyWindow),
      _canvas(std::in_place, handle(), !options.offscreen, _renderer) {
    if (_paintedAhead.valid()) {
        _paintedAhead.get();
    } else if (start) {
        const PixelRect output = _canvas->output();
        start(output.width, output.height);
    }
}

void SdlWindow::reopen(SdlCanvas::Renderer renderer) {
    // The renderer goes before its window, and the window before the next one opens: in a web page that one takes
    // over the same canvas, and closing this one afterwards would take the canvas's events away from it.
    _canvas.reset();
    _window.reset();
    _renderer = renderer;
    _window.reset(openWindow(_options, renderer));
    _canvas.emplace(handle(), !_options.offscreen, renderer);
}

Point SdlWindow::toStage(Point point) const {
    int width = 0;
    SDL_GetWindowSize(handle(), &width, nullptr);
    const double density = width > 0 ? static_cast<double>(_canvas->output().width) / width : 1;
    return _canvas->view().inverted().value_or(Matrix{}).map(point * density);
}

} // namespace zd
