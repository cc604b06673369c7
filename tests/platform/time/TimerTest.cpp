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

    runFrames(180 * 60 - 1);
    EXPECT_EQ(ticks, 179);
    runFrames(1);
    EXPECT_EQ(ticks, 180);
    Clock::getInstance().advanceTo(Seconds(190));
    EXPECT_EQ(ticks, 190);
}

TEST_F(Time, TimersAndDelayedCallsEndWithTheirOwners) {
    int calls = 0;
    auto owner = make<Object>();
    Clock::getInstance().callLater(owner.get(), Seconds(2), [&] { calls += 100; });
    auto timer = std::make_unique<Timer>();
    timer->startRepeating(Seconds(1), [&] {
        timer.reset();
        owner.reset();
        ++calls;
    });

    runFor(Seconds(5));

    EXPECT_EQ(calls, 1);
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
