/*
 * Sets up the stage, the random seed and the device facts from the options, then drives the app
 * frame by frame on a simulated clock. Services are settled in real time around the frames, while
 * the app's own time moves by one frame length per step.
 */
#include "platform/host/headless/HeadlessHost.h"

#include "platform/display/Stage.h"
#include "platform/host/Application.h"
#include "platform/time/Random.h"

namespace zd {
namespace {

/// There is no window to freeze, and a run must not depend on how busy the machine is.
constexpr std::chrono::seconds KEYRING_PATIENCE{5};

void describeTablet(DeviceFacts& device) {
    device.runtimeVersion = "AND 1,0,0,0";
    device.manufacturer = "Android Linux";
    device.brand = "Generic";
    device.model = "Tablet";
}

} // namespace

HeadlessHost::HeadlessHost(const HeadlessOptions& options)
    : NativeHost(options.keyring ? std::optional(KEYRING_PATIENCE) : std::nullopt), _patience(options.patience) {
    Stage& stage = Stage::getInstance();
    stage.setSize(options.width, options.height);
    stage.setTouchInput(options.touch);
    Random::getInstance().seed(options.seed);

    Application& application = Application::getInstance();
    // Read back from the stage, so its size must be set before this.
    application.device.screenWidth = stage.stageWidth();
    application.device.screenHeight = stage.stageHeight();
    if (options.touch) describeTablet(application.device);
    application.setAddressOpener([this](const std::string& address) { _opened.push_back(address); });
}

void HeadlessHost::runFrames(int count) {
    Clock& clock = Clock::getInstance();
    // Answers to requests made before this call arrive ahead of the first frame, and even a count
    // of 0 settles them.
    settleServices(_patience);
    for (int frame = 0; frame < count && !Application::getInstance().hasExited(); ++frame) {
        clock.advanceTo(clock.now() + Clock::FRAME_LENGTH);
        clock.runFrame();
        settleServices(_patience);
    }
}

Image HeadlessHost::capture() {
    const Stage& stage = Stage::getInstance();
    // The window takes the stage's size at the first capture and is kept for later ones. If making
    // it throws, the next call tries again.
    if (!_window)
        _window.emplace(WindowOptions{.width = stage.stageWidth(), .height = stage.stageHeight(), .offscreen = true});
    return _window->canvas().capture();
}

} // namespace zd
