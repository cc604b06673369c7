#include "platform/host/sdl/SdlFrontEnd.h"

#include "platform/core/Console.h"
#include "platform/display/UpcomingPictures.h"
#include "platform/host/Application.h"
#include "platform/time/Random.h"

#include <SDL.h>

#include <random>

namespace zd {
namespace {

/// No further picture is begun this close to the next frame.
constexpr Milliseconds IDLE_MARGIN{4};
/// A host sleeps for a frame at most, so a longer time between two turns is one in which the app could not run.
constexpr Milliseconds LONGEST_TURN{1000};

/// The steady clock stands still while the computer sleeps, and the calendar does not.
void followCalendar() {
    constexpr int64_t TOLERATED_MILLIS = 1000;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const int64_t millis = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    Clock& clock = Clock::getInstance();
    if (std::abs(millis - clock.epochMillis()) > TOLERATED_MILLIS) clock.setEpochMillis(millis);
}

void openAddress(const std::string& address) {
    // SDL's reason is left out, as it could quote an address that holds a login.
    if (SDL_OpenURL(address.c_str()) != 0) Console::getInstance().write("An address could not be opened");
}

/// The stage takes the window's real pixels, and the app is told of its screen so.
void sizeStage(int width, int height) {
    Stage& stage = Stage::getInstance();
    stage.setSize(width, height);
    DeviceFacts& device = Application::getInstance().device;
    device.screenWidth = stage.stageWidth();
    device.screenHeight = stage.stageHeight();
}

/// What an app may ask for as soon as it starts.
void prepareForApp(int width, int height) {
    sizeStage(width, height);
    Application::getInstance().setAddressOpener(openAddress);

    std::random_device entropy;
    Random::getInstance().seed(uint64_t{entropy()} << 32 | entropy());
    followCalendar();
}

} // namespace

SdlFrontEnd::SdlFrontEnd(const WindowOptions& options, const std::function<void()>& startApp, RealClock realClock)
    : _window(options,
              [&](int width, int height) {
                  _stageFitsWindow = {0, 0, width, height};
                  prepareForApp(width, height);
                  if (startApp) startApp();
              }),
      _realClock(std::move(realClock)) {}

void SdlFrontEnd::passOverStall() {
    // Made up for at once, such a time would fire every time-out and tick that fell due meanwhile, one after the
    // other, before any answer that came meanwhile could be heard: a connection that was never lost would be given
    // up, and a poll sent as often as it was missed.
    const Milliseconds stall = now() - Clock::getInstance().now();
    if (stall > LONGEST_TURN)
        _started += std::chrono::duration_cast<std::chrono::steady_clock::duration>(stall - Clock::FRAME_LENGTH);
}

bool SdlFrontEnd::fitStage() {
    const PixelRect window = _window.canvas().output();
    if (window == _stageFitsWindow) return false;
    _stageFitsWindow = window;
    sizeStage(window.width, window.height);
    return true;
}

void SdlFrontEnd::catchUp() {
    Clock::getInstance().advanceTo(now());
    followCalendar();
    _input.poll();
}

void SdlFrontEnd::runFrameIfDue() {
    const Milliseconds start = now();
    if (start < _nextFrame) return;
    // A frame that is a little late keeps the beat; those lost to a long stall are not made up for.
    _nextFrame = std::max(_nextFrame + Clock::FRAME_LENGTH, start);

    Clock::getInstance().runFrame();
    if (_drawable && _input.windowShown() && Stage::getInstance().needsRedraw()) _window.canvas().present();
    // The pointer takes its new look as the frame is shown: it is a request to the window system of its own.
    _input.updateCursor();
    if (!_drawable) return;
    // What was put off until the frame had been drawn is done as soon as it has been shown.
    Clock::getInstance().runCallsAfterFrame();

    // Waiting for the display can take all of a frame's spare time, so one picture is done in any case.
    while (const BitmapDataPtr picture = UpcomingPictures::getInstance().takeNext()) {
        runTurn([&] { _window.canvas().prepare(*picture); });
        if (now() + IDLE_MARGIN >= _nextFrame) break;
    }
}

void SdlFrontEnd::setDrawable(bool drawable) {
    _drawable = drawable;
    if (drawable) Stage::getInstance().requestRedraw();
}

Milliseconds SdlFrontEnd::timeToSpare() const {
    const Milliseconds wake = std::min(_nextFrame, Clock::getInstance().nextCallTime().value_or(_nextFrame));
    return std::max(wake - now(), Milliseconds(0));
}

} // namespace zd
