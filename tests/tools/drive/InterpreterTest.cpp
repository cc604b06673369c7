/*
 * Sends text commands to the interpreter and checks its JSON replies, the display tree and the
 * events that result. A test puts objects on the stage, sends lines through ask or run, and
 * compares the events that record has gathered in heard. The interpreter is built anew for each
 * line, so whatever lasts from one command to the next, such as the focus or the clock, lives
 * outside it.
 */
#include "drive/Interpreter.h"

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/host/Application.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zd {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;

// Accepts typing but only logs it: text as it comes, and control keys as their code in angle
// brackets. Backspace therefore adds <8> and removes nothing, which lets a test see each key that
// arrived.
class Field : public InteractiveObject {
public:
    Field() {
        addEventListener(TextEvent::TEXT_INPUT, this, [this](TextEvent& event) { _text += event.text; });
        addEventListener(KeyboardEvent::KEY_DOWN, this, [this](KeyboardEvent& event) {
            // Limited to codes 1 to 31. A key with a higher code adds nothing here and shows only
            // through its text event.
            if (event.keyCode > 0 && event.keyCode < ' ') _text += '<' + std::to_string(event.keyCode) + '>';
        });
    }

    bool acceptsTyping() const override { return true; }
    Rect contentBounds() const override { return {0, 0, 100, 20}; }
    void drawContent(Canvas&, const Matrix&, double) const override {}
    std::optional<std::string> shownArt() const override { return "Field1"; }
    std::optional<std::string> shownText() const override { return _text; }

private:
    std::string _text;
};

class InterpreterTest : public testing::Test, public Object {
protected:
    explicit InterpreterTest(bool touch = false) : _host({.width = 320, .height = 240, .touch = touch}) {}

    Json ask(std::string_view line) { return Json::parse(Interpreter(_host).execute(line)); }
    void run(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) EXPECT_EQ(ask(line)["ok"], true) << line;
    }
    // All sources and types append to the one list, so a test can check the order of events
    // between them.
    void record(EventDispatcher& source, std::initializer_list<std::string_view> types) {
        for (const std::string_view type : types)
            source.addEventListener(type, this, [this](Event& event) { heard.push_back(event.type()); });
    }

    Stage& stage = Stage::getInstance();
    Application& application = Application::getInstance();
    std::vector<std::string> heard;

private:
    // Declared last, so it is built after the members above and destroyed before them, while heard
    // can still take an event.
    HeadlessHost _host;
};

struct TouchInterpreterTest : InterpreterTest {
    TouchInterpreterTest() : InterpreterTest(true) {}
};

// The field is 100 by 20 at scale 2 in a panel at 10,30, so it covers x 10 to 210 and y 30 to 70,
// and the click at 50,60.5 hits it. The text typed before that click reaches no field. One space
// parts a command from its text and any further ones belong to the text, while a carriage return
// at the end of a line is tolerated.
TEST_F(InterpreterTest, TypingGoesToTheClickedFieldAndTheTreeListsOnlyWhatIsVisible) {
    const auto panel = stage.addChild(make<Sprite>());
    panel->setXY({10, 30});
    panel->addChild(make<Field>())->setScale(2);
    stage.addChild(make<Field>())->setVisible(false);
    stage.addChild(make<Field>())->setAlpha(0);

    run({"type lost", "click 50 60.5", "type  Zoë \"B\" ", "key backspace", "key tab", "key enter\r"});
    EXPECT_EQ(ask("tree")["nodes"], Json::parse(R"([{"class":"Sprite","x":10,"y":30,"w":200,"h":40},
        {"class":"Field","x":10,"y":30,"w":200,"h":40,"art":"Field1","text":" Zoë \"B\" <8><9><13>"}])"));
}

// A frame lasts 1/60 s, so 120 of them take 2000 ms. The shape of 10 by 10 pixels needs 400 bytes
// at 4 bytes each, and these appear only after the shot.
TEST_F(InterpreterTest, FramesMoveTheClockAndOnlyAShotPaints) {
    const Json before = ask("stats");
    stage.addChild(make<Shape>(Rect{0, 0, 10, 10}, Pixel::fromRgb(0xFFFFFF), 3));
    record(Clock::getInstance(), {Clock::ENTER_FRAME});
    run({"frames 120"});
    EXPECT_EQ(heard.size(), 120u);
    EXPECT_NEAR(Clock::getInstance().now().count(), 2000, 0.01);
    EXPECT_EQ(ask("stats")["objects"], before["objects"].get<int>() + 1);
    EXPECT_EQ(ask("stats")["bitmapBytes"], before["bitmapBytes"]);
    run({"shot /dev/null"});
    EXPECT_EQ(ask("stats")["bitmapBytes"], before["bitmapBytes"].get<int>() + 400);
}

// The moves before the press and after the release have no finger on the screen, so they cause no
// touch event.
TEST_F(TouchInterpreterTest, ATabletHasTouchesAndNoHover) {
    record(stage, {PointerEvent::TOUCH_BEGIN, PointerEvent::TOUCH_MOVE, PointerEvent::TOUCH_END});
    run({"move 1 1", "down 5 5", "move 9 9", "up 9 9", "move 2 2"});
    EXPECT_EQ(ask("wheel 2 2 -1")["ok"], false);
    EXPECT_THAT(heard, ElementsAre("touchBegin", "touchMove", "touchEnd"));
}

// The reply to a command lists the addresses that were opened while it ran. The back key ends the
// application, after which a further command is refused.
TEST_F(InterpreterTest, TheAppsLifeCycleAndOpenedAddressesAreReported) {
    record(application, {Application::ACTIVATE, Application::DEACTIVATE, Application::EXITING});
    stage.addEventListener(PointerEvent::CLICK, this, [this] { application.openAddress("https://example.org/"); });
    EXPECT_EQ(ask("click 1 1")["opened"], Json::array({"https://example.org/"}));
    run({"deactivate", "activate"});
    EXPECT_EQ(ask("key back"), (Json{{"ok", true}, {"exited", true}}));
    EXPECT_EQ(ask("frames 1")["ok"], false);
    EXPECT_THAT(heard, ElementsAre("deactivate", "activate", "exiting"));
}

// The lines have missing, surplus, malformed, non-finite or out-of-range arguments. Even for bytes
// that are not UTF-8 the reply must be valid JSON, as ask would throw on anything else.
TEST_F(InterpreterTest, ABadCommandIsRefusedAndDoesNothing) {
    record(stage,
           {PointerEvent::MOUSE_DOWN, PointerEvent::MOUSE_MOVE, KeyboardEvent::KEY_DOWN, WheelEvent::MOUSE_WHEEL});
    for (const char* line : {"",
                             "dance",
                             "\xFF\xFE",
                             "frames",
                             "frames -1",
                             "frames 1.5",
                             "frames 99999999999999",
                             "click 1",
                             "click 1 2 3",
                             "down nan 1",
                             "move 1 inf",
                             "wheel 1 2",
                             "wheel 1 2 nan",
                             "wheel 1 2 3 4",
                             "wheel 1 2 1e9",
                             "key",
                             "key space",
                             "key shift+enter",
                             "tree now",
                             "shot",
                             "shot /no/such/folder/a.png"}) {
        const Json answer = ask(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
    }
    // A line must be checked in full before any of it is carried out: "click 1" may not press the
    // mouse, nor "frames 1.5" run a first frame and move the clock from 0.
    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_EQ(Clock::getInstance().now().count(), 0);
}

} // namespace
} // namespace zd
