#pragma once

#include "platform/host/desktop/DesktopWebViews.h"
#include "platform/host/native/NativeHost.h"
#include "platform/host/sdl/SdlFrontEnd.h"

namespace zd {

/// Runs the app in a window on a computer.
class DesktopHost : public NativeHost {
public:
    /// Opens the window and starts the app in it, as early as the window allows. Throws, with one line for the user,
    /// if it cannot.
    explicit DesktopHost(const WindowOptions& options, const std::function<void()>& startApp = {},
                         SdlFrontEnd::RealClock realClock = std::chrono::steady_clock::now);

    /// Returns once the app has exited. Between frames it sleeps until input comes or a timer falls due.
    void run();
    /// The two halves of that loop.
    void sleep() const;
    void step();

    /// For placing a native view over the stage: the window's X11 id, none on any other window system, and the way
    /// from the stage to the window's pixels.
    std::optional<unsigned long> nativeWindow();
    Matrix stageToWindow() { return _frontEnd.window().canvas().view(); }

private:
    SdlFrontEnd _frontEnd;
    DesktopWebViews _webViews{nativeWindow()};
};

} // namespace zd
