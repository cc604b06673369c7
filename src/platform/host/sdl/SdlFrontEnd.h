#pragma once

#include "platform/host/sdl/SdlInput.h"
#include "platform/time/Clock.h"

namespace zd {

/// Runs the app in an SDL window on the real clock. It never waits: its host decides when to call it again.
class SdlFrontEnd {
public:
    /// Where the real time is read from.
    using RealClock = std::function<std::chrono::steady_clock::time_point()>;

    /// Opens the window, gives the stage its size in real pixels, seeds the random source, and then starts the app,
    /// if it is given, as early as the window allows.
    explicit SdlFrontEnd(const WindowOptions& options, const std::function<void()>& startApp = {},
                         RealClock realClock = std::chrono::steady_clock::now);

    SdlWindow& window() { return _window; }

    /// Gives the stage the window's real pixels again if the window has been resized since, and says whether it did.
    /// What is on the stage stays laid out for the old size, so the app has to build it afresh.
    bool fitStage();

    /// After a time in which the process could not run at all, stopped or starved, takes the app's clock on from
    /// where it stood, as after the computer's sleep, rather than catching up on that time in one go.
    void passOverStall();
    /// Brings the clock up to the present and handles the input that is waiting.
    void catchUp();
    /// If a frame is due, runs it, draws the stage if it has changed, and spends what time is left on idle work.
    void runFrameIfDue();
    /// How long the host may sleep, unless input comes.
    Milliseconds timeToSpare() const;

    /// While the window cannot be drawn in, as while a browser has taken a canvas's WebGL context away, the app runs on
    /// undrawn and its pictures wait for the renderer. Once it can be again, all of the stage is drawn.
    void setDrawable(bool drawable);

private:
    Milliseconds now() const { return _realClock() - _started; }

    /// The window's size when the stage was last given it. It comes first, as the window's start sets it.
    PixelRect _stageFitsWindow;
    SdlWindow _window;
    SdlInput _input{_window};
    RealClock _realClock;
    std::chrono::steady_clock::time_point _started = _realClock();
    Milliseconds _nextFrame{};
    bool _drawable = true;
};

} // namespace zd
