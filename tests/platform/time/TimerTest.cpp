/*
 * Checks what the Clock promises to timers, delayed calls and calls after a frame, and that Random
 * repeats its draws for a seed. Time moves only when a test runs frames or calls advanceTo(), so
 * the counts are exact.
 */
#include "platform/time/Timer.h"
#include "platform/time/Random.h"
#include "support/PlatformTest.h"

namespace zd {
namespace {

using Time = PlatformTest;

TEST_F(Time, ARepeatingTimerNeitherDriftsNorLosesTicksInAStall) {
    int ticks = 0;
    Timer timer;
    timer.startRepeating(Seconds(1), [&] { ++ticks; });

    // One frame short of 180 seconds at 60 frames a second, so a drift of a single frame would
    // show.
    runFrames(180 * 60 - 1);
    EXPECT_EQ(ticks, 179);
    runFrames(1);
    EXPECT_EQ(ticks, 180);
    // Ten seconds pass in one step, and the ten ticks due in them must still come.
    Clock::getInstance().advanceTo(Seconds(190));
    EXPECT_EQ(ticks, 190);
}

TEST_F(Time, TimersAndDelayedCallsEndWithTheirOwners) {
    int calls = 0;
    auto owner = make<Object>();
    Clock::getInstance().callLater(owner.get(), Seconds(2), [&] { calls += 100; });
    auto timer = std::make_unique<Timer>();
    timer->startRepeating(Seconds(1), [&] {
        // The callback destroys the timer that is running it and then goes on to use its captures,
        // so the timer has to keep the callback alive until it returns.
        timer.reset();
        owner.reset();
        ++calls;
    });

    runFor(Seconds(5));

    EXPECT_EQ(calls, 1);
}

TEST_F(Time, ACallAfterTheFrameWaitsForTheFrameUnderWayAndComesBeforeTheNext) {
    Clock& clock = Clock::getInstance();
    std::vector<std::string> happened;
    const auto owner = make<Object>();
    auto gone = make<Object>();
    clock.addEventListener(Clock::ENTER_FRAME, owner.get(), [&] {
        happened.emplace_back("frame");
        if (happened.size() == 1) clock.callAfterFrame(owner.get(), [&] { happened.emplace_back("after its frame"); });
    });
    clock.callAfterFrame(owner.get(), [&] { happened.emplace_back("after the next frame"); });
    clock.callAfterFrame(gone.get(), [&] { happened.emplace_back("for an owner that has gone"); });
    gone.reset();

    // This moves the time without a frame, so nothing may happen yet.
    clock.advanceTo(clock.now() + Seconds(1));
    EXPECT_THAT(happened, testing::IsEmpty());
    runFrames(2);
    EXPECT_THAT(happened, testing::ElementsAre("frame", "after the next frame", "after its frame", "frame"));
}

TEST_F(Time, TheSameSeedGivesTheSameDraws) {
    const auto firstDraw = [](uint64_t seed) {
        Random::getInstance().seed(seed);
        return Random::getInstance().next();
    };
    EXPECT_EQ(firstDraw(7), firstDraw(7));
    EXPECT_NE(firstDraw(7), firstDraw(8));
}

} // namespace
} // namespace zd
