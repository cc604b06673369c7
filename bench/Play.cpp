// Plays the app inside this process, and prints what it measures as lines of "name figure" for bench/run.

#include "TimedWindow.h"
#include "platform/display/Stage.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/time/Random.h"
#include "startup/Startup.h"
#include "zendrill/model/ZendrillVO.h"

#include <fmt/core.h>

#include <algorithm>
#include <sys/resource.h>

namespace zd {
namespace {

// Seeds both the headless player and the busy game, so that their random draws repeat from run to
// run.
constexpr uint64_t SEED = 1;
constexpr int BUSY_SECONDS = 30;
constexpr int GAMES = 100;
constexpr int SECONDS_PER_GAME = 8;

/// Plays on the virtual clock, and has the real renderer draw once in a while so that pictures are painted.
class HeadlessPlayer : public HeadlessHost, public Player {
public:
    HeadlessPlayer() : HeadlessHost({.seed = SEED}) {}

private:
    void runFrame() override {
        HeadlessHost::runFrames(1);
        // Captures once per two seconds of frames; at a rate of 60 that would be frames 120, 240
        // and so on.
        if (++_frames % (2 * Clock::FRAME_RATE) == 0) capture();
    }

    void point(Action action, Point point) override {
        Stage& stage = Stage::getInstance();
        if (action == Action::Press) stage.pointerDown(point);
        if (action == Action::Move) stage.pointerMove(point);
        if (action == Action::Release) stage.pointerUp(point);
    }

    int _frames = 0;
};

// Takes a copy, as sorting would otherwise disturb the caller's order. The rank is rounded down:
// for 200 times, the 99th percentile is index 199 * 99 / 100 = 197, and 100 gives the longest. An
// empty list makes `at` throw.
Milliseconds percentile(std::vector<Milliseconds> times, size_t percent) {
    std::sort(times.begin(), times.end());
    return times.at((times.size() - 1) * percent / 100);
}

/// The first game of a run, for which nothing has been read or painted before.
void timePractise(const Options& options) {
    TimedWindow window({"Zendrill", options.width, options.height});
    startApp(options);
    // Stops at the first frame on which the button shows, even if a popup still covers it; the
    // wait for the menu below sees to the popup.
    do window.runFrame();
    while (!Player::shows(Player::PRACTISE));
    fmt::print("framesToMenu {}\n", window.work.size());

    window.waitForMenu();
    window.click(Player::PRACTISE);
    // `click` runs a frame between press and release, so the clock starts after that frame and
    // after the release has been handled.
    const auto released = std::chrono::steady_clock::now();
    window.waitFor(Player::START);
    fmt::print("practise {:.0f}\n", Milliseconds(std::chrono::steady_clock::now() - released).count());
}

void timeBusyGame(const Options& options) {
    TimedWindow window({"Zendrill", options.width, options.height});
    // Seeded before the app starts, so that what it draws at launch comes from the same sequence
    // too.
    Random::getInstance().seed(SEED);
    startApp(options);
    window.waitForMenu();
    window.click(Player::PRACTISE);
    // Set after the click, so that nothing the click does can replace it.
    ZendrillVO::getInstance().setGameLength(BUSY_SECONDS);
    // Drops the launch from `work`, whose longest time is printed as `worst`. The median and p99
    // come from `workInPlay` instead.
    window.work.clear();
    window.waitFor(Player::START);
    window.playGame();

    // Linux gives `ru_maxrss` in KiB. It is the peak of the whole process, launch included.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("frames {}\nwords {}\n", window.workInPlay.size(), window.words());
    fmt::print("median {:.2f}\np99 {:.2f}\n", percentile(window.workInPlay, 50).count(),
               percentile(window.workInPlay, 99).count());
    fmt::print("worst {:.1f}\n", percentile(window.work, 100).count());
    fmt::print("dragFrames {}\n", window.lags.size());
    fmt::print("framesBehind {}\n",
               std::count_if(window.lags.begin(), window.lags.end(), [](double lag) { return lag > 1; }));
    fmt::print("peakKiB {}\n", usage.ru_maxrss);
}

// Plays every game in one process and prints what is alive after the first and the last, as
// `objects1` and `objects100`. Counting from the end of game 1 keeps what is loaded once out of
// the difference.
void countOverManyGames(const Options& options) {
    HeadlessPlayer player;
    startApp(options);
    player.waitForMenu();
    for (int game = 1; game <= GAMES; ++game) {
        // Can click at once, because `playGame` returns only when the menu is back.
        player.click(Player::PRACTISE);
        ZendrillVO::getInstance().setGameLength(SECONDS_PER_GAME);
        player.waitFor(Player::START);
        player.playGame();
        player.capture();
        if (game == 1 || game == GAMES)
            fmt::print("objects{0} {1}\nbitmapBytes{0} {2}\n", game, DisplayObject::liveCount(),
                       BitmapData::liveBytes());
    }
}

} // namespace
} // namespace zd

int main(int argc, char** argv) {
    zd::Options options;
    std::string scene;
    zd::CommandLine commandLine("bench-play", "Measures Zendrill at play.");
    addOptions(commandLine, options);
    commandLine.addOption("--scene", "practise|busy|games", "What to measure",
                          [&](const std::string& value) { scene = value; });
    return commandLine.run(argc, argv, [&] {
        configureApp(options);
        if (scene == "practise") return zd::timePractise(options);
        if (scene == "busy") return zd::timeBusyGame(options);
        if (scene == "games") return zd::countOverManyGames(options);
        // Reached when `--scene` is missing or unknown. `run` prints this after the program's name
        // and gives a failing status.
        throw std::invalid_argument("--scene is practise, busy or games");
    });
}
