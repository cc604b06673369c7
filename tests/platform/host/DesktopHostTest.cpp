/*
 * Runs the desktop host against a virtual X display and feeds it input through xdotool, so that
 * events take the whole way from the X server through SDL to the stage. Most tests add listeners
 * that write to heard, queue their actions with act, and call run, which returns on Escape or when
 * the application exits. Tests about time give the host a clock of their own and call step
 * instead. The display has to be there before the host and outlast it, which the order of the
 * members ensures.
 */
#include "platform/host/desktop/DesktopHost.h"

#include "platform/display/UpcomingPictures.h"
#include "platform/host/Application.h"
#include "platform/time/Timer.h"
#include "support/VirtualDisplay.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

namespace zd {
namespace {

using testing::ElementsAre;

class DrawCounter : public DisplayObject {
public:
    // The bounds are empty, yet the host still calls drawContent on each redraw, which is what the
    // test of still scenes counts.
    Rect contentBounds() const override { return {}; }
    void drawContent(Canvas&, const Matrix&, double) const override { ++draws; }

    // Mutable because drawContent is const.
    mutable int draws = 0;
};

/// A real window, 400x300, worked by a real pointer and keyboard.
class DesktopHostTest : public testing::Test, public Object {
protected:
    DesktopHostTest() {
        // SDL reads these variables when it starts, so they must be set before the host is made.
        // That is also why the host is an optional, filled in at the end and not in the
        // initialiser list.
        setenv("DISPLAY", _display.name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/no/such/bus", 1);
        host.emplace(WindowOptions{"Test", 400, 300});
        _window = std::to_string(host->nativeWindow().value());
    }

    /// An @ stands for the window.
    void act(std::string actions) {
        // The search starts from the beginning each time and still ends, as the window's number
        // that replaces an @ is made of digits.
        for (size_t at = 0; (at = actions.find('@')) != std::string::npos;) actions.replace(at, 1, _window);
        _display.xdotool(actions);
    }

    std::vector<std::string> heard;

private:
    // Declared before the host and so destroyed after it: the window closes while its display
    // still runs.
    VirtualDisplay _display;
    std::string _window;

protected:
    std::optional<DesktopHost> host;
};

TEST_F(DesktopHostTest, InputReachesALetterboxedStageUntilEscapeLeaves) {
    Stage& stage = Stage::getInstance();
    for (const std::string_view type : {PointerEvent::MOUSE_DOWN, PointerEvent::MOUSE_UP})
        stage.addEventListener(type, this, [this](PointerEvent& event) {
            heard.push_back(fmt::format("{} {} {}", event.type(), event.stagePoint.x, event.stagePoint.y));
        });
    stage.addEventListener(TextEvent::TEXT_INPUT, this, [this](TextEvent& event) { heard.push_back(event.text); });
    stage.addEventListener(KeyboardEvent::KEY_DOWN, this, [this](KeyboardEvent& event) {
        if (event.keyCode == KeyboardEvent::BACKSPACE) heard.push_back("backspace");
    });
    // In the actions below, the click at (50, 50) falls on the left bar and is not told, nor is
    // that of the right button. The point (300, 100) becomes (300 - 100) / 2 = 100 and 100 / 2 =
    // 50 on the stage. The release at (500, 800) becomes (200, 400), below the stage's 300,
    // because a drag is followed beyond the window.
    SDL_SetClipboardText("pasted");

    // Twice the size, with a bar of 100 pixels on each side. The drag ends below the window.
    act("windowmove @ 0 0 windowsize --sync @ 1000 600 windowfocus --sync @ mousemove 50 50 click 1 "
        "mousemove 300 100 click 3 mousedown 1 mousemove 500 800 mouseup 1 key shift+a BackSpace ctrl+v Escape");
    // The input is already waiting when the host starts, and is worked through in order until
    // Escape ends the run.
    host->run();
    EXPECT_THAT(heard, ElementsAre("mouseDown 100 50", "mouseUp 200 400", "A", "backspace", "pasted"));
    EXPECT_EQ(stage.stageWidth(), 400);
}

TEST_F(DesktopHostTest, TheWheelTurnsWhereThePointerIsAndShiftTabIsTold) {
    Stage& stage = Stage::getInstance();
    stage.addEventListener(WheelEvent::MOUSE_WHEEL, this, [this](WheelEvent& event) {
        heard.push_back(fmt::format("{} {} {}", event.notches, event.stagePoint.x, event.stagePoint.y));
    });
    stage.addEventListener(KeyboardEvent::KEY_DOWN, this, [this](KeyboardEvent& event) {
        if (event.keyCode == KeyboardEvent::TAB) heard.push_back(event.shiftKey ? "shift+tab" : "tab");
    });

    // The buttons of a wheel turned away from the reader and towards them.
    act("windowmove @ 0 0 windowfocus --sync @ mousemove 30 40 click 4 mousemove 60 70 click 5 key Tab shift+Tab "
        "Escape");
    // A turn away from the reader is one notch up, 1, and a turn towards them is -1, each told
    // with the place where the pointer was at that moment. The window keeps its first size, so its
    // pixels are those of the stage.
    host->run();
    EXPECT_THAT(heard, ElementsAre("1 30 40", "-1 60 70", "tab", "shift+tab"));
}

TEST_F(DesktopHostTest, HidingTheWindowSendsTheAppToTheBackground) {
    Application& application = Application::getInstance();
    // Showing the window from inside this handler is what brings on the activation, whose handler
    // ends the run. No Escape is sent here.
    application.addEventListener(Application::DEACTIVATE, this, [this] {
        heard.push_back("deactivate");
        act("windowmap --sync @");
    });
    application.addEventListener(Application::ACTIVATE, this, [&] {
        heard.push_back("activate");
        application.exit();
    });
    act("windowunmap --sync @");
    host->run();
    EXPECT_THAT(heard, ElementsAre("deactivate", "activate"));
}

/// A drag that hiding the window cuts short, and is let go of over another window.
class HiddenMidDrag : public DesktopHostTest {
protected:
    // The release happens while the window is hidden, so the window does not get to know of it.
    // The host has to end the drag by itself, at the last place it knew, which is why both tests
    // below expect "mouseUp 60 60" first.
    HiddenMidDrag() {
        for (const std::string_view type : {PointerEvent::MOUSE_DOWN, PointerEvent::MOUSE_UP})
            Stage::getInstance().addEventListener(type, this, [this](PointerEvent& event) {
                heard.push_back(fmt::format("{} {} {}", event.type(), event.stagePoint.x, event.stagePoint.y));
            });
        act("windowmove --sync @ 0 0 mousemove 50 50 mousedown 1 mousemove 60 60 windowunmap --sync @ mouseup 1 "
            "windowmap --sync @");
    }

    /// Once the window is back, and the host has seen that it is.
    void thenOnShowing(std::string actions) {
        // The actions are captured by value, since they are sent during the run, long after this
        // call has returned.
        Application::getInstance().addEventListener(Application::ACTIVATE, this, [this, actions] { act(actions); });
    }

    // Begins with a space because it is appended to other actions.
    static constexpr const char* LEAVE = " windowfocus --sync @ key Escape";
};

TEST_F(HiddenMidDrag, TheNextClickIsWhole) {
    thenOnShowing(std::string("mousemove 70 70 click 1") + LEAVE);
    host->run();
    EXPECT_THAT(heard, ElementsAre("mouseDown 50 50", "mouseUp 60 60", "mouseDown 70 70", "mouseUp 70 70"));
}

TEST_F(HiddenMidDrag, TheNextDragStartsAsThePointerMoves) {
    // The button goes down where the pointer still rests, at (60, 60), but the press is told with
    // the first move after it, hence "mouseDown 70 70".
    thenOnShowing("mousedown 1 mousemove 70 70");
    bool released = false;
    Stage::getInstance().addEventListener(PointerEvent::MOUSE_MOVE, this, [&](PointerEvent& event) {
        // The next actions are sent from inside the run, once the move has arrived. The flag keeps
        // a second event at the same place from sending them again.
        if (event.stagePoint == Point{70, 70} && !std::exchange(released, true))
            act(std::string("mousemove 90 90 mouseup 1") + LEAVE);
    });
    host->run();
    EXPECT_THAT(heard, ElementsAre("mouseDown 50 50", "mouseUp 60 60", "mouseDown 70 70", "mouseUp 90 90"));
}

TEST_F(DesktopHostTest, ATimeInWhichTheProcessCouldNotRunIsPassedOverAsTheComputersSleepIs) {
    using namespace std::chrono_literals;
    auto realNow = std::chrono::steady_clock::now();
    host.reset();
    // The host takes its time from this function, so the test decides how much passes between two
    // steps.
    host.emplace(WindowOptions{"Test", 400, 300}, nullptr, [&realNow] { return realNow; });
    const auto wait = [&](std::chrono::milliseconds time) {
        realNow += time;
        host->step();
    };
    const auto runFor = [&](std::chrono::seconds time) {
        // Steps of half a second pass as ordinary running, unlike the single leap of two minutes
        // further on.
        for (const auto end = realNow + time; realNow < end;) wait(500ms);
    };

    int polls = 0;
    Timer poll;
    poll.startRepeating(Seconds(20), [&polls] { ++polls; });
    runFor(10s);
    bool timedOut = false;
    Timer timeOut;
    timeOut.startOnce(Seconds(4), [&timedOut] { timedOut = true; });
    // Stopped, the process takes up again where it stood: its time-out has not passed while nothing could answer.
    wait(2min);
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(polls, 0);
    // The leap left both timers where they stood. These 15 seconds carry the time-out past its 4,
    // and the poll, which had run for 10, past 20 but not to 40, so it fires once. Had the two
    // minutes counted, the time-out would have struck during the leap.
    runFor(15s);
    EXPECT_TRUE(timedOut);
    EXPECT_EQ(polls, 1);
}

TEST_F(DesktopHostTest, WorkPutOffUntilAFrameHasBeenDrawnIsDoneBeforeTheHostWaitsForTheNext) {
    auto realNow = std::chrono::steady_clock::now();
    host.reset();
    host.emplace(WindowOptions{"Test", 400, 300}, nullptr, [&realNow] { return realNow; });
    Clock& clock = Clock::getInstance();
    clock.addEventListener(Clock::ENTER_FRAME, this, [&] {
        heard.emplace_back("frame");
        // Asked for anew in each frame, and done within the same step, before control comes back
        // to the loop that notes "waits".
        clock.callAfterFrame(this, [&] { heard.emplace_back("after it"); });
    });
    for (int frame = 0; frame < 2; ++frame) {
        realNow += std::chrono::duration_cast<std::chrono::steady_clock::duration>(Clock::FRAME_LENGTH);
        host->step();
        heard.emplace_back("waits");
    }
    EXPECT_THAT(heard, ElementsAre("frame", "after it", "waits", "frame", "after it", "waits"));
}

TEST_F(DesktopHostTest, AStillSceneIsNotDrawnAgainAndSpareTimeGoesToUpcomingPictures) {
    const auto counter = Stage::getInstance().addChild(make<DrawCounter>());
    const auto announce = [this](const char* name) {
        const auto picture = std::make_shared<BitmapData>(1, 1, [this, name] {
            heard.push_back(name);
            return Image(1, 1);
        });
        UpcomingPictures::getInstance().add(picture);
        return picture;
    };
    // The returned pointer is thrown away, so the picture dies at once. The queue does not keep it
    // alive, and its painter does not run.
    announce("dropped");
    const auto kept = announce("kept");
    int frame = 0;
    Clock::getInstance().addEventListener(Clock::ENTER_FRAME, this, [&] {
        // By then the new window has been exposed.
        if (++frame == 20) counter->draws = 0;
        // The one change after the count was reset at frame 20. Ten more frames follow before the
        // exit, and none of them may draw again.
        if (frame == 30) counter->setX(1);
        if (frame == 40) Application::getInstance().exit();
    });
    host->run();
    EXPECT_EQ(counter->draws, 1);
    EXPECT_THAT(heard, ElementsAre("kept"));
    // The picture is on no stage, so both its painting and its texture come from the host's spare
    // time.
    EXPECT_TRUE(kept->texture());
}

} // namespace
} // namespace zd
