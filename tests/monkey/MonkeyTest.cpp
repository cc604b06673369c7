/*
 * Lets a random user loose on the app, one seed after another, until enough actions have been
 * counted. Each seed gets a Habitat and a Monkey of its own, while one Tally outlives them all: it
 * ends the loop, and at the end shows whether the listed screens and feats were ever reached.
 */
#include "Monkey.h"
#include "startup/ReadNumber.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace zd {
namespace {

constexpr long ACTIONS_PER_RUN = 3000;

constexpr const char* MUST_BE_SEEN[] = {"ZDLoginMenuView",
                                        "ZDLoginPopupView",
                                        "ZDMainMenuView",
                                        "ZDOptionsPopupView",
                                        "ZDFinePrintPopupView",
                                        "ZDScoresPopupView",
                                        "ZDChallengePopupView",
                                        "ZDStartView",
                                        "Zendrill",
                                        "ZDEndView",
                                        "ZDEndView of practice",
                                        "ZDEndView of a challenge",
                                        "GoldTile",
                                        "a good word",
                                        "the board at rest",
                                        "the way out"};

long setting(const char* variable, long fallback) {
    const char* text = std::getenv(variable);
    return text ? readNumber<long>(text, 0, LONG_MAX) : fallback;
}

// The app is run afresh with one seed after another, odd ones by touch. For a longer or another test:
//     ZENDRILL_MONKEY_SEED=100 ZENDRILL_MONKEY_ACTIONS=1000000 build/debug/bin/monkey_tests
TEST(Monkey, GetsEverywhereAndBreaksNothing) {
    const long actions = setting("ZENDRILL_MONKEY_ACTIONS", 60'000);
    Tally tally;
    // The number of seeds is not fixed, as a monkey may quit the app early. Were each to use its
    // full 3,000 actions, 60,000 would take 20 seeds.
    for (long seed = setting("ZENDRILL_MONKEY_SEED", 0); tally.actions < actions; ++seed) {
        // This must be out before a sanitizer ends the process.
        fmt::print(stderr, "Seed {}, after {} actions\n", seed, tally.actions);
        // Declared outside the try block, so that the handler can still read the end of its log.
        Habitat habitat(seed);
        try {
            Monkey(habitat, seed, tally).play(ACTIONS_PER_RUN);
        } catch (const std::logic_error& fault) {
            ADD_FAILURE() << habitat.endOfLog() << "Seed " << seed << ": " << fault.what();
        }
    }

    fmt::print("{} actions and {} frames\n", tally.actions, tally.frames);
    for (const auto& [sight, times] : tally.sights) fmt::print("{:8} {}\n", times, sight);
    // The sights of all seeds count together. With ZENDRILL_MONKEY_ACTIONS at 0 no seed is run,
    // and each of these checks fails.
    for (const char* sight : MUST_BE_SEEN) EXPECT_TRUE(tally.sights.contains(sight)) << "It never saw " << sight;
}

} // namespace
} // namespace zd
