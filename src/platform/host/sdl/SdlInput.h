#pragma once

#include "platform/display/Stage.h"
#include "platform/host/sdl/SdlWindow.h"

#include <map>

union SDL_Event;
struct SDL_Cursor;
struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_MouseWheelEvent;
struct SDL_WindowEvent;

namespace zd {

/// Hands a window's events to the stage and the application, and shows the cursor that the stage asks for.
class SdlInput {
public:
    explicit SdlInput(const SdlWindow& window);

    /// Handles every event that is waiting, without waiting for more.
    void poll();
    void updateCursor();

    /// False while the window is minimised or hidden.
    bool windowShown() const { return _shown; }

private:
    void handle(const SDL_Event& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleWheel(const SDL_MouseWheelEvent& event) const;
    void handleWindow(const SDL_WindowEvent& event);
    static void handleKey(const SDL_KeyboardEvent& event);
    void setShown(bool shown);
    void takeLostPress(Point point);
    Point toStage(int x, int y) const { return _window.toStage({double(x), double(y)}); }

    const SdlWindow& _window;
    std::map<Cursor, std::shared_ptr<SDL_Cursor>> _cursors;
    Cursor _cursor = Cursor::Arrow;
    bool _pressed = false;
    /// SDL still counts the left button as held after its release went to another window, so it drops the next
    /// press as no change.
    bool _nextPressIsLost = false;
    bool _shown = true;
};

} // namespace zd
