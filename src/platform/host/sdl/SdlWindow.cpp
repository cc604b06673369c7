#include "platform/host/sdl/SdlWindow.h"

#include <SDL.h>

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
    return {SDL_INIT_VIDEO, "Cannot open the display"};
}

SDL_Window* openWindow(const WindowOptions& options) {
    SDL_Rect area{0, 0, options.width, options.height};
    uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        // The stage is measured at once, before the window manager has had its say.
        SDL_GetDisplayBounds(0, &area);
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    // Asking for OpenGL now spares the renderer making the window a second time.
    for (const uint32_t drawing : {uint32_t{SDL_WINDOW_OPENGL}, 0u})
        if (SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                  area.w, area.h, flags | drawing))
            return window;
    throwSdlError("Cannot open a window");
}

} // namespace

SdlWindow::SdlWindow(const WindowOptions& options)
    : _video(startVideo(options)),
      _window(openWindow(options), SDL_DestroyWindow),
      _canvas(handle(), !options.offscreen) {}

Point SdlWindow::toStage(Point point) const {
    int width = 0;
    SDL_GetWindowSize(handle(), &width, nullptr);
    const double density = width > 0 ? static_cast<double>(_canvas.output().width) / width : 1;
    return _canvas.view().inverted().value_or(Matrix{}).map(point * density);
}

} // namespace zd
