/*
 * Runs the on-screen keyboard from the press that opens it to the slide that closes it, for fields
 * of the launcher and of a module. Key taps and physical keys reach the selected field, while
 * notifications recorded from the launcher's core show what was sent and when each slide began or
 * ended. The default screen is 768 high, and the last suite repeats the layout checks on other
 * sizes.
 */
#include "common/keyboard/KeyboardMediator.h"
#include "common/keyboard/KeyboardTest.h"
#include "common/tools/CustomEvent.h"
#include "common/tools/InputTextEvent.h"

namespace zd {
namespace {

using namespace testing;

class Keyboard : public KeyboardTest {
protected:
    Keyboard() { start(); }

    std::shared_ptr<NotificationRecorder> recordSlides() {
        return record(launcherCore(),
                      {QLFacade::KEYBOARD_OPENED, QLFacade::KEYBOARD_CLOSING, QLFacade::KEYBOARD_CLOSED});
    }
};

TEST_F(Keyboard, SlidesInUnderALaunchersFieldTypesIntoItAndSlidesOut) {
    auto& field = form->addField(500);
    const auto slides = recordSlides();
    EXPECT_FALSE(keyboard().visible());

    click(field);
    runFrames(15);
    // The slide takes 30 frames and covers 352 pixels, from 768 to 416, so after 15 frames it is
    // 176 up.
    EXPECT_NEAR(keyboard().y(), 768 - 176, 1);
    EXPECT_THAT(slides->take(), IsEmpty());
    runFrames(15);
    EXPECT_EQ(keyboard().y(), 416);
    // The form moves up until the field starts halfway down the space that the keyboard leaves:
    // 416 / 2 = 208.
    EXPECT_EQ(form->y() + field.y(), 208);
    EXPECT_THAT(slides->take(), ElementsAre(QLFacade::KEYBOARD_OPENED));

    // Shift stays on until it is tapped again, so h gives H and i stays small. After number1 the w
    // key types 2, and number2 brings the letters back for u.
    tap("shift h shift i x delete comma space number1 w number2 u enter");
    EXPECT_EQ(field.text(), "Hi, 2u");
    EXPECT_TRUE(field.userInputted());
    EXPECT_EQ(form->returns, 1);

    tap("hide");
    // Closing is announced as the slide starts, closed only once it has ended.
    EXPECT_THAT(slides->take(), ElementsAre(QLFacade::KEYBOARD_CLOSING));
    finishSlide();
    EXPECT_THAT(slides->take(), ElementsAre(QLFacade::KEYBOARD_CLOSED));
    EXPECT_FALSE(keyboard().visible());
    EXPECT_EQ(keyboard().y(), 768);
    EXPECT_EQ(form->y(), 0);
}

TEST_F(Keyboard, TypesIntoAModulesFieldAcrossThePipesAndLeavesWithTheModule) {
    const auto moduleForm = make<FormView>();
    startModule().createCurView(moduleForm);
    auto& field = moduleForm->addField(500);

    open(field);
    EXPECT_EQ(moduleForm->y() + field.y(), 208);
    tap("c a r delete t enter");
    EXPECT_EQ(field.text(), "cat");
    EXPECT_EQ(moduleForm->returns, 1);

    // The module's form can close the launcher's keyboard, and its own slide is undone with it.
    moduleForm->hideKeyboard();
    finishSlide();
    EXPECT_FALSE(keyboard().visible());
    EXPECT_EQ(moduleForm->y(), 0);

    open(field);
    EXPECT_TRUE(keyboard().visible());
    // The keyboard belongs to the launcher, so it has to be told to go when the module does.
    moduleCore().sendNotification(QLFacade::EXIT_MODULE);
    finishSlide();
    EXPECT_FALSE(keyboard().visible());
}

TEST_F(Keyboard, EveryKeyTypesWhatItShowsInEachMode) {
    open(form->addField(100));
    const auto typed = record(launcherCore(), {QLFacade::KEYBOARD_APPEND_CHARACTER});
    constexpr std::string_view LOWER = "qwertyuiopasdfghjklzxcvbnm,. ";
    constexpr std::string_view UPPER = "QWERTYUIOPASDFGHJKLZXCVBNM,. ";
    // The three strings run in the order of the keys tapped below. In this mode the comma key
    // types a double quote and the fullstop key a hash.
    constexpr std::string_view SYMBOLS = "1234567890-/:;()$&@+_.,?!'\"# ";
    // Each step starts from the mode the one before it left. Returning from symbols by a number
    // key keeps the case, while returning by a shift key flips it: "number1 SHIFT" turns capitals
    // into small letters, and the same taps turn them back.
    const std::pair<std::string_view, std::string_view> steps[] = {
        {"number1", SYMBOLS}, {"number2", LOWER},       {"shift", UPPER},         {"number2", SYMBOLS},
        {"number1", UPPER},   {"number1 SHIFT", LOWER}, {"number1 SHIFT", UPPER}, {"shift", LOWER},
    };
    for (const auto& [taps, expected] : steps) {
        SCOPED_TRACE(taps);
        tap(taps);
        std::string shown, sent;
        for (const std::string& name :
             StringTool::split("q w e r t y u i o p a s d f g h j k l z x c v b n m comma fullstop space", ' ')) {
            shown += *key(name).bitmapTextStr();
            // No key may change the mode, or the label read for the next one would differ. Shift
            // therefore has to hold for all 29 keys.
            tap(name);
        }
        for (const Notification& note : std::exchange(typed->notes, {})) sent += note.body.text();
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(sent, expected);
        // The label names the mode the key leads to, not the present one.
        EXPECT_EQ(key("number2").bitmapTextStr(), expected == SYMBOLS ? "ABC" : ".?123");
        EXPECT_EQ(key("enter").bitmapTextStr(), "Mark");
    }
}

TEST_F(Keyboard, ShowsWhatEachFieldAsksForAndKeepsItsCaseMeanwhile) {
    auto& login = form->addField(20);
    auto& bare = form->addField(290);
    login.setupKeyboardParameters("Login");
    // An unknown text is logged and leaves "Login" in force.
    login.setupKeyboardParameters("Go");
    EXPECT_THAT(console, HasSubstr("enterText is not expected: Go. "));
    login.setSlidingRelativeYPosOverride(220);
    bare.setupKeyboardParameters("Check", false, false, false, true);

    open(bare);
    tap("shift a");
    EXPECT_EQ(form->y(), 0);
    for (const char* name : {"enter", "delete", "hide"}) EXPECT_FALSE(key(name).visible()) << name;
    // The hidden enter key does not take up the field's "Check".
    EXPECT_EQ(key("enter").bitmapTextStr(), "Enter");
    form->hideKeyboard();
    finishSlide();

    open(login);
    // Shift was left on with the other field, so this types a capital.
    tap("b");
    // The override of 220 stands in for the field's own place: 208 - 220 = -12.
    EXPECT_EQ(form->y(), -12);
    for (const char* name : {"enter", "delete", "hide"}) EXPECT_TRUE(key(name).visible()) << name;
    EXPECT_EQ(key("enter").bitmapTextStr(), "Login");
    EXPECT_EQ(bare.text(), "A");
    EXPECT_EQ(login.text(), "B");
    EXPECT_FALSE(bare.isSelected());
}

TEST_F(Keyboard, ASlideThatIsTurnedRoundReportsNoEndAndAnEmptyRequestChangesNothing) {
    auto& field = form->addField(100);
    const auto slides = recordSlides();
    form->hideKeyboard();
    // A request without a body is logged and dropped, so no slide starts.
    launcherCore().sendNotification(QLFacade::KEYBOARD_SHOW);
    finishSlide();
    EXPECT_THAT(console, HasSubstr("e DOES == null"));
    EXPECT_FALSE(keyboard().visible());
    EXPECT_THAT(slides->take(), IsEmpty());

    click(field);
    // Both slides are cut short after 20 of their 30 frames. The first opening therefore never
    // reports its end, nor does the closing; only the last opening does.
    runFrames(20);
    form->hideKeyboard();
    runFrames(20);
    open(field);
    EXPECT_THAT(slides->take(), ElementsAre(QLFacade::KEYBOARD_CLOSING, QLFacade::KEYBOARD_OPENED));
    EXPECT_EQ(keyboard().y(), 416);
}

TEST_F(Keyboard, OnlyAPressElsewhereDeselectsTheFieldAndNotWhileTheKeyboardIsOpen) {
    auto& field = form->addField(100);
    open(field);
    // An open keyboard holds the focus, so even a press elsewhere leaves the field selected until
    // unlockFocus is called.
    click({900, 20});
    EXPECT_TRUE(field.isSelected());

    field.unlockFocus();
    tap("a shift SHIFT");
    // Presses on the keyboard, on the field's top edge and 2 pixels below the field do not count
    // as elsewhere.
    click({20, 550});
    click({500, field.globalBounds().y});
    click({500, field.globalBounds().bottom() + 2});
    EXPECT_TRUE(field.isSelected());

    click({900, 20});
    // With no field selected the key types nothing, though the keyboard stays up.
    tap("b");
    EXPECT_FALSE(field.isSelected());
    EXPECT_EQ(field.text(), "a");
    EXPECT_TRUE(keyboard().visible());
}

TEST_F(Keyboard, PhysicalKeysTypeUntilTheKeyboardHasClosed) {
    auto& field = form->addField(100);
    const auto press = [](uint32_t keyCode, char32_t character) {
        stage().keyDown(keyCode, character);
        stage().keyUp(keyCode, character);
    };
    open(field);
    // No on-screen key types the tilde, so it is dropped, and the backspace below removes the x.
    for (const char character : std::string_view("No ~2x")) press(KeyboardEvent::keyCodeOf(character), character);
    press(KeyboardEvent::BACKSPACE, 0);
    press(KeyboardEvent::ENTER, 0);
    EXPECT_EQ(field.text(), "No 2");
    EXPECT_EQ(form->returns, 1);

    tap("hide");
    finishSlide();
    stage().keyDown('Z', 'z');
    EXPECT_EQ(field.text(), "No 2");
    // The form still follows the keys themselves: Z is down as it was never released, although
    // nothing is typed.
    EXPECT_TRUE(form->isKeyDown('Z'));
    EXPECT_TRUE(form->isKeyUp('N'));
}

TEST_F(Keyboard, AFieldsEventAsksForEveryKeyUnlessToldOtherwise) {
    EXPECT_EQ(InputTextEvent(InputTextEvent::INPUT_TEXT_SELECTED, form->addField(100)).toString(),
              "[InputTextEvent.InputTextSelected inputTextMC=FteInputTextComponent bubbles=true cancelable=true "
              "dontMoveView=false showHide=true showDelete=true showEnter=true enterText=\"enter\"]");
}

TEST_F(Keyboard, RestsInTheBackgroundAndGoesOnlyWithThePersistentMediators) {
    // The launcher has its keyboard already, so a second registration must not add another. Two
    // shift keys mean one keyboard.
    launcher->dispatchEvent(CustomEvent(QLLauncher::REGISTER_KEYBOARD_MEDIATOR, TestLauncher::KEY));
    EXPECT_THAT(findAll<ShiftKeyComponent>(), SizeIs(2));
    auto& field = form->addField(100);
    open(field);
    const auto typed = record(launcherCore(), {QLFacade::KEYBOARD_APPEND_CHARACTER});
    launcherCore().sendNotification(QLFacade::DEACTIVATE_APP);
    // Both taps are lost while the app is in the background. The b that follows is small, so shift
    // was ignored too.
    tap("shift a");
    launcherCore().sendNotification(QLFacade::REACTIVATE_APP);
    tap("b");
    EXPECT_THAT(typed->take(), ElementsAre("QLFacade.keyboardAppendChar b"));

    // Loading a view leaves the mediator in place; only the notification below removes it.
    launcher->loadFirstView();
    EXPECT_TRUE(launcherCore().retrieveMediator(KeyboardMediator::NAME));
    const auto slides = recordSlides();
    launcherCore().sendNotification(QLFacade::CLEAR_PERSISTENT_MEDIATORS);
    finishSlide();
    EXPECT_FALSE(launcherCore().retrieveMediator(KeyboardMediator::NAME));
    EXPECT_EQ(keyboard().numChildren(), 0);
    // The keyboard is taken down without a slide, so neither closing nor closed is sent.
    EXPECT_THAT(slides->take(), IsEmpty());
}

// A device and the layout expected on it: the top of the open keyboard, and the q key's position
// within its parent.
struct Screen {
    int width;
    int height;
    bool touch;
    double keyboardTop;
    Point keyQ;
};

// Unlike the fixture above, this one does not start the launcher itself, because the device has to
// be set up first.
class KeyboardOnAScreen : public KeyboardTest, public WithParamInterface<Screen> {};

TEST_P(KeyboardOnAScreen, SpansItWithKeysThatDoNotOverlap) {
    const Screen screen = GetParam();
    setUpDevice(screen.width, screen.height, screen.touch ? Device::TOUCH : Device::COMPUTER);
    start();
    auto& field = form->addField(100);
    open(field);
    EXPECT_NEAR(keyboard().y(), screen.keyboardTop, 1);
    EXPECT_NEAR(keyboard().width(), screen.width, 1);
    EXPECT_EQ(key("q").position(), screen.keyQ);

    std::vector<Rect> taken;
    for (const ButtonComponent* button : findAll<ButtonComponent>(keyboard())) {
        if (!button->visible()) continue;
        const Rect area = button->globalBounds();
        EXPECT_LE(area.right(), screen.width) << button->name();
        EXPECT_LE(area.bottom(), screen.height) << button->name();
        // Comparing each key with those before it covers every pair; keys may touch but not
        // overlap.
        for (const Rect& other : taken) EXPECT_TRUE(area.intersected(other).isEmpty()) << button->name();
        taken.push_back(area);
    }
    // 29 keys that type, two shift keys, two number keys, enter, delete and hide.
    EXPECT_THAT(taken, SizeIs(36));
    tap("o SHIFT k");
    EXPECT_EQ(field.text(), "oK");
}

// Test names must be unique in a suite, so each row needs a width of its own.
INSTANTIATE_TEST_SUITE_P(, KeyboardOnAScreen,
                         Values(Screen{2048, 1536, true, 832, {18, 10}}, Screen{1920, 1080, false, 552, {17, 8}},
                                Screen{2560, 1080, false, 376, {23, 10}}, Screen{1280, 1024, false, 555, {11, 7}}),
                         [](const auto& info) { return "Width" + std::to_string(info.param.width); });

} // namespace
} // namespace zd
