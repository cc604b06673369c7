/*
 * Measures how much processor time the loop's thread spends on a frame, leaving out its sleep.
 * runFrame() starts a stretch of work after sleep(), and when step() draws, the wrapped
 * SDL_RenderPresent calls frameDrawn(), which closes the stretch and stores the total before the
 * real present runs. The `running` pointer brings the window to that C function, so runFrame()
 * must have set it before the app presents.
 */
#include "TimedWindow.h"

#include "platform/core/Numbers.h"

#include <SDL.h>

#include <ctime>

namespace zd {
namespace {

TimedWindow* running = nullptr;

Milliseconds processorTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

} // namespace

void TimedWindow::runFrame() {
    running = this;
    const auto frames = make<EventDispatcher>();
    bool ran = false;
    Clock::getInstance().addEventListener(Clock::EXIT_FRAME, frames.get(), [&ran] { ran = true; });
    // A step that presents nothing leaves _workingSince set, so its time is carried over: steps of
    // 2 and 3 ms before one that presents after 4 ms record 9 ms.
    for (_workSoFar = {}; !ran;) {
        sleep();
        _workingSince = processorTime();
        step();
        if (_workingSince) _workSoFar += processorTime() - *_workingSince;
    }
}

void TimedWindow::frameDrawn() {
    work.push_back(_workSoFar + processorTime() - *std::exchange(_workingSince, std::nullopt));
    if (isSpelling()) workInPlay.push_back(work.back());
    if (const auto lag = tileLag()) lags.push_back(*lag);
}

void TimedWindow::point(Action action, Point point) {
    const int x = roundToInt(point.x), y = roundToInt(point.y);
    SDL_Event event{};
    if (action == Action::Move) {
        event.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y};
    } else {
        const bool down = action == Action::Press;
        event.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                        .button = SDL_BUTTON_LEFT,
                        .state = down,
                        .x = x,
                        .y = y};
    }
    SDL_PushEvent(&event);
}

} // namespace zd

// The linker sends the app's calls of SDL_RenderPresent here.
extern "C" void __real_SDL_RenderPresent(SDL_Renderer* renderer);
extern "C" void __wrap_SDL_RenderPresent(SDL_Renderer* renderer) {
    zd::running->frameDrawn();
    __real_SDL_RenderPresent(renderer);
}
