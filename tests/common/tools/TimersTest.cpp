/*
 * Runs timers, clocks and chunked loading on the fixture's simulated time and writes each callback
 * into one string, so that a single comparison checks both how often and in which order they ran.
 * The chunk tests add a dot per frame to that string and thereby show in which frame a step fell.
 * Several cases stop, clear or destroy an object from inside its own callback, which the timers
 * must survive.
 */
#include "common/tools/ChunkLoader.h"
#include "common/tools/CustomEvent.h"
#include "common/tools/QLLogger.h"
#include "common/tools/TimeTool.h"
#include "support/PlatformTest.h"

namespace zd {
namespace {

struct Timers : PlatformTest {
    // Only the pointer to the mark is kept, so pass a string literal.
    std::function<void()> note(const char* mark) {
        return [this, mark] { log += mark; };
    }

    std::string log;
};

TEST_F(Timers, AStoppedTimerGoesOnWithTheCyclesItHasLeft) {
    QLTimer timer(Seconds(1), 3, note("c"), note("!"));
    timer.start();
    runFor(Seconds(1));
    timer.stop();
    runFor(Seconds(5));
    EXPECT_EQ(log, "c");
    // One of the three cycles was used before the stop, so two more follow and then the completion
    // mark.
    timer.start();
    runFor(Seconds(5));
    EXPECT_EQ(log, "ccc!");
    EXPECT_FALSE(timer.running());

    // Without the reset no cycles would be left; with it all three run again.
    timer.reset();
    timer.start();
    runFor(Seconds(5));
    EXPECT_EQ(log, "ccc!ccc!");
}

TEST_F(Timers, ACallbackMayClearOrDestroyItsTimer) {
    std::unique_ptr<QLTimer> cleared, destroyed;
    // The callbacks capture the pointers by reference, because these are filled only after the
    // timers have been made.
    cleared = std::make_unique<QLTimer>(
        Seconds(1), 1,
        [&] {
            cleared->clearTimer();
            log += "a";
        },
        note("!"));
    destroyed = std::make_unique<QLTimer>(
        Seconds(1), 1,
        [&] {
            destroyed.reset();
            // This runs after the timer is gone, so the timer has to keep the running callback
            // alive until it returns.
            log += "b";
        },
        note("!"));
    cleared->start();
    destroyed->start();
    runFor(Seconds(2));
    // A cleared timer can't be started again, so the log gains nothing.
    cleared->start();
    runFor(Seconds(2));
    EXPECT_EQ(log, "ab");
    EXPECT_TRUE(cleared->hasBeenCleared());
}

TEST_F(Timers, ACountDownEndsAtZeroAndStaysThere) {
    TimeTool clock(1, 1, TimeTool::COUNT_DOWN);
    clock.start();
    // There is no text before the first tick.
    EXPECT_EQ(clock.getTimeText(), std::nullopt);
    runFor(Seconds(1));
    EXPECT_EQ(clock.getTimeText(), "01:00");
    runFor(Seconds(1));
    EXPECT_EQ(clock.getTimeText(), "00:59");
    EXPECT_EQ(clock.getNumOfSecondsElapsed(), 2);
    EXPECT_EQ(clock.getProg(), 3);

    runFor(Seconds(60));
    // Resuming after the end adds nothing: the elapsed time stays at 1:01, which is 61 seconds.
    clock.resume();
    runFor(Seconds(2));
    EXPECT_EQ(clock.getTimeText(), "00:00");
    EXPECT_EQ(clock.getNumOfSecondsElapsed(), 61);
    EXPECT_EQ(TimeTool::formatTotalSecondsToString(6000), "100:00");
}

TEST_F(Timers, ACountUpPausesAtItsLimitAndKeepsItsLabelCurrent) {
    struct Label : Object {
        const std::string& text() const { return shown; }
        void setText(std::string_view text) { shown = text; }
        std::string shown = "ready";
    };
    auto label = make<Label>();
    // The last argument is the limit of 5 seconds of uninterrupted running.
    const auto clock = make<TimeTool>(1, 0, TimeTool::COUNT_UP, label.get(), 0, 5);
    clock->addEventListener(TimeTool::MAX_CONTINUOUS_UPTIME_REACHED, this, [this] { log += "limit "; });
    EXPECT_EQ(clock->getTimeText(), "ready");
    clock->start();
    runFor(Seconds(8));
    EXPECT_EQ(label->shown, "00:05");

    // The clock must go on without its label. It runs 5 more seconds to the limit, which makes 10
    // of its 60.
    label.reset();
    clock->resume();
    runFor(Seconds(8));
    EXPECT_EQ(log, "limit limit ");
    EXPECT_EQ(clock->getTimeText(), "00:10");
    EXPECT_EQ(clock->getNumOfSecondsRemaining(), 50);

    const TimeTool lost(0, 1, "sideways");
    EXPECT_EQ(QLLogger::errorCount(), 1);
}

struct Chunks : Timers {
    Chunks() {
        screen->addEventListener(ChunkLoader::CHUNK_FINISHED_LOADING, this,
                                 [this](CustomEvent& event) { log += event.eventBody().text(); });
        screen->addEventListener(ChunkLoader::ALL_CHUNKS_FINISHED_LOADING, this, [this] { log += "!"; });
    }

    /// Runs three steps for eight frames, with a dot for each frame.
    std::string run(std::function<void()> secondStep) {
        log.clear();
        ChunkLoader::loadDataInChunks({{note("1"), "a"}, {std::move(secondStep), "b"}, {note("3"), "c"}}, *screen);
        // The dot is written before the frame runs, so a mark after the third dot belongs to the
        // third frame.
        for (int frame = 0; frame < 8; ++frame) {
            log += ".";
            runFrames(1);
        }
        return log;
    }

    std::shared_ptr<Sprite> screen = make<Sprite>();
};

TEST_F(Chunks, StepsRunAFewFramesApart) {
    // The first step runs inside the call itself, before any frame.
    EXPECT_EQ(run(note("2")), "1a...2b..3c..!.");
    log.clear();
    ChunkLoader::loadDataInChunks({}, *screen);
    EXPECT_EQ(log, "!");
}

TEST_F(Chunks, ARunEndsWithAFailedStepOrItsOwnScreen) {
    EXPECT_EQ(run([] { throw std::runtime_error("broken"); }), "1a........");
    EXPECT_THAT(std::exchange(uncaught, {}), testing::ElementsAre("broken"));
    // Cancelling for another display object leaves this run alone.
    EXPECT_EQ(run([] { ChunkLoader::cancel(stage()); }), "1a...b..3c..!.");
    EXPECT_EQ(run([this] { ChunkLoader::cancel(*screen); }), "1a........");
    // This must come last, since it destroys the screen that every run needs.
    EXPECT_EQ(run([this] { screen.reset(); }), "1a........");
}

} // namespace

} // namespace zd
