/*
 * Drives the stage, clock and network by hand, and captures console lines and uncaught errors for
 * the test to inspect.
 */
#include "support/PlatformTest.h"

#include "platform/core/Console.h"
#include "platform/core/Numbers.h"
#include "platform/display/ImageCanvas.h"

namespace zd {

PlatformTest::PlatformTest() {
    Console::getInstance().setSink([this](std::string_view line) { console.append(line) += '\n'; });
    Console::getInstance().setUncaughtHandler(
        [this](const std::exception& error) { uncaught.push_back(error.what()); });
}

PlatformTest::~PlatformTest() {
    EXPECT_THAT(uncaught, testing::IsEmpty());
    resetSingletons();
}

void PlatformTest::runFrames(int count) {
    constexpr Seconds PATIENCE{2};
    Clock& clock = Clock::getInstance();
    // Transfers opened before the call are answered in time for the first frame, and those that a
    // frame opens in time for the next. Two frames thus make three waits.
    _network->settle(PATIENCE);
    for (int frame = 0; frame < count; ++frame) {
        clock.advanceTo(clock.now() + Clock::FRAME_LENGTH);
        clock.runFrame();
        _network->settle(PATIENCE);
    }
}

void PlatformTest::runFor(Seconds time) {
    // Rounds to the nearest whole number of frames.
    runFrames(roundToInt(time / Clock::FRAME_LENGTH));
}

void PlatformTest::click(Point point) {
    stage().pointerMove(point);
    stage().pointerDown(point);
    stage().pointerUp(point);
}

Image PlatformTest::picture() {
    Image image(stage().stageWidth(), stage().stageHeight(), Pixel::fromRgb(0));
    ImageCanvas canvas(image);
    stage().render(canvas);
    return image;
}

} // namespace zd
