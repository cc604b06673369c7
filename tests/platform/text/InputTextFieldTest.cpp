/*
 * Drives InputTextField through the stage as a player would, with presses, keys and typed text,
 * and checks its text, its picture and which field has the focus. The first tests use the single
 * field of InputTextFieldTest. TabOrder adds groups of fields to it, to check where Tab goes and
 * which group gets the keys. Typed text goes to the field that has the stage's focus, so a test
 * clicks a field or sets the focus before it types.
 */
#include "platform/text/InputTextField.h"

#include "support/PlatformTest.h"

#include <functional>

namespace zd {
namespace {

class InputTextFieldTest : public PlatformTest {
protected:
    InputTextFieldTest() {
        // Twice as wide as the field, so that a click at (150, 50) lands beside it and takes the
        // focus away.
        stage().setSize(200, 60);
        field->setFormat(20, 0xFFFFFF);
        field->setFieldWidth(100);
    }

    static void press(std::initializer_list<uint32_t> keys) {
        for (uint32_t key : keys) stage().keyDown(key);
    }

    std::shared_ptr<InputTextField> field = stage().addChild(make<InputTextField>());
};

TEST_F(InputTextFieldTest, ItIsEditedByCharacterWhileItHasTheFocus) {
    stage().textInput("unheard");
    click(*field);
    press({KeyboardEvent::BACKSPACE, KeyboardEvent::LEFT, KeyboardEvent::DELETE, KeyboardEvent::RIGHT});
    stage().textInput("Zoë's");
    // From the end of "Zoë's", two steps left put the caret behind the ë. Backspace removes that
    // letter whole, though it is two bytes long, and é takes its place: "Zoé's". Home, Right and
    // Delete then remove the o.
    press({KeyboardEvent::LEFT, KeyboardEvent::LEFT, KeyboardEvent::BACKSPACE});
    stage().textInput("é");
    press({KeyboardEvent::HOME, KeyboardEvent::RIGHT, KeyboardEvent::DELETE, KeyboardEvent::END});
    stage().textInput("!");
    click(Point{150, 50});
    stage().textInput("unheard");
    EXPECT_EQ(field->text(), "Zé's!");
}

TEST_F(InputTextFieldTest, APasteLosesItsLineBreaksAndStopsAtTheLimit) {
    // The limit counts characters, not bytes: é, b, c and d fill it, although é takes two bytes.
    // The line break and the tab are dropped without using up any of it.
    field->setMaxChars(4);
    click(*field);
    stage().textInput("é\r\nb\tcdef");
    EXPECT_EQ(field->text(), "ébcd");

    // Text set by the program may be longer than the limit. It is not cut, but typing can add
    // nothing to it.
    field->setText("longer");
    stage().textInput("x");
    EXPECT_EQ(field->text(), "longer");
}

TEST_F(InputTextFieldTest, APasswordShowsOnlyItsLength) {
    field->setText("***");
    const Image stars = picture();
    // Three characters in four bytes, so a star for each byte would show one too many.
    field->setText("añb");
    field->setDisplayAsPassword(true);
    EXPECT_EQ(field->shownText(), "***");
    EXPECT_EQ(picture(), stars);
    EXPECT_EQ(field->text(), "añb");
}

TEST_F(InputTextFieldTest, APressPutsTheCaretWhereItLandsEvenInScrolledText) {
    field->setText("0123456789012345");
    click(Point{24, 10});
    stage().textInput("a");
    EXPECT_EQ(field->text(), "01a23456789012345");

    // End scrolls the text, which is wider than the field, until its last digit shows. The press
    // at 87 must count that scroll to land before the final 5; without it the caret would go into
    // the middle of the text.
    press({KeyboardEvent::END});
    click(Point{87, 10});
    stage().textInput("b");
    EXPECT_EQ(field->text(), "01a2345678901234b5");
}

TEST_F(InputTextFieldTest, TheCaretBlinksOnlyWithTheFocus) {
    const Image blank = picture();
    click(*field);
    EXPECT_NE(picture(), blank);
    // The caret shows at once on the click, is gone after 0.6 seconds and is back after 1.1. The
    // field is empty, so the caret is the one thing that can tell the pictures apart.
    runFor(Seconds(0.6));
    EXPECT_EQ(picture(), blank);
    runFor(Seconds(0.5));
    EXPECT_NE(picture(), blank);

    click(Point{150, 50});
    EXPECT_EQ(picture(), blank);
    field->setText("");
    runFor(Seconds(0.6));
    EXPECT_FALSE(stage().needsRedraw());
}

TEST_F(InputTextFieldTest, TextFilledInForThePlayerIsReplacedByTheFirstEdit) {
    // The first edit takes away the whole text and the "y" typed after it is simply added, hence
    // "xy". Home moves the caret but is no edit, so the Delete after it still clears everything.
    const std::pair<std::function<void()>, const char*> edits[] = {
        {[] { stage().textInput("x"); }, "xy"},
        {[] { press({KeyboardEvent::BACKSPACE}); }, "y"},
        {[] {
             press({KeyboardEvent::HOME, KeyboardEvent::DELETE});
         },
         "y"},
    };
    click(*field);
    for (const auto& [edit, result] : edits) {
        // The text must be set before the flag, because setText() turns the replacing off again,
        // as the end of this test shows.
        field->setText("remembered");
        field->setTypingReplacesText(true);
        edit();
        stage().textInput("y");
        EXPECT_EQ(field->text(), result);
    }

    // Text set anew is the player's to edit.
    field->setTypingReplacesText(true);
    field->setText("own");
    stage().textInput("s");
    EXPECT_EQ(field->text(), "owns");
}

/// Fields in a popup: one is hidden, one faded out, one out of use, and one lies in a group of its own inside it.
/// A group beneath the popup, which it covers, has a field too.
struct TabOrder : InputTextFieldTest {
    TabOrder() {
        beneath->setTabGroup(true);
        popup->setTabGroup(true);
        inner->setTabGroup(true);
        inner->setX(100);
        hidden->setVisible(false);
        faded->setAlpha(0);
        disabled->setTabEnabled(false);
        // It shares its row with the password field, so it is moved beside it, where a click can
        // reach it.
        disabled->setX(50);
    }

    static void tab(bool shift = false) { stage().keyDown(KeyboardEvent::TAB, shift ? 0 : '\t', shift); }

    static std::shared_ptr<InputTextField> fieldIn(Sprite& parent, double y) {
        const auto added = parent.addChild(make<InputTextField>());
        added->setFormat(10, 0xFFFFFF);
        added->setFieldWidth(50);
        added->setY(y);
        return added;
    }

    /// A popup without a field, such as an alert, over the others.
    static std::shared_ptr<Sprite> openAlert() {
        const auto alert = stage().addChild(make<Sprite>());
        alert->setTabGroup(true);
        // The empty child matters: a group with no children does not count as being in front, so
        // without it the alert would not take the keys.
        alert->addChild(make<Sprite>());
        return alert;
    }

    // Members are initialised in the order they are declared, so a parent must stand before its
    // fields. The order also puts the popup in front of the group beneath, and gives the round
    // that Tab makes: name, password, school.
    std::shared_ptr<Sprite> beneath = stage().addChild(make<Sprite>());
    std::shared_ptr<InputTextField> covered = fieldIn(*beneath, 0);
    std::shared_ptr<Sprite> popup = stage().addChild(make<Sprite>());
    std::shared_ptr<InputTextField> name = fieldIn(*popup, 0);
    std::shared_ptr<InputTextField> hidden = fieldIn(*popup->addChild(make<Sprite>()), 12);
    std::shared_ptr<InputTextField> faded = fieldIn(*popup, 24);
    std::shared_ptr<InputTextField> password = fieldIn(*popup, 36);
    std::shared_ptr<InputTextField> disabled = fieldIn(*popup, 36);
    std::shared_ptr<InputTextField> school = fieldIn(*popup, 48);
    std::shared_ptr<Sprite> inner = popup->addChild(make<Sprite>());
    std::shared_ptr<InputTextField> alone = fieldIn(*inner, 0);
};

TEST_F(TabOrder, TabGoesRoundTheFieldsThatCanBeSeenInTheFocusedOnesGroupAndShiftTabGoesBack) {
    const auto typeThenTab = [](std::string_view text, bool shift = false) {
        stage().textInput(text);
        tab(shift);
    };
    // Tab goes from name to password to school and round to name, which gets the "!". Shift+Tab
    // then goes back to school for the "t" and to password for the "?".
    click(*name);
    typeThenTab("mia");
    typeThenTab("secret7");
    typeThenTab("s");
    typeThenTab("!", true);
    typeThenTab("t", true);
    stage().textInput("?");
    EXPECT_EQ(name->text(), "mia!");
    EXPECT_EQ(password->text(), "secret7?");
    EXPECT_EQ(school->text(), "st");
    EXPECT_EQ(hidden->text() + faded->text() + disabled->text() + alone->text() + covered->text(), "");

    // A field out of use takes a press still, and Tab goes on from it.
    click(*disabled);
    typeThenTab("-");
    EXPECT_EQ(disabled->text(), "-");
    EXPECT_EQ(stage().focus(), name.get());

    // A field alone in its group keeps the focus and its text.
    stage().setFocus(alone.get());
    typeThenTab("x");
    typeThenTab("y", true);
    stage().textInput("z");
    EXPECT_EQ(alone->text(), "xyz");
}

TEST_F(TabOrder, WithNothingFocusedTabEntersTheFirstFieldOfTheGroupInFrontAndShiftTabItsLast) {
    tab();
    EXPECT_EQ(stage().focus(), name.get());
    stage().setFocus(nullptr);
    tab(true);
    EXPECT_EQ(stage().focus(), school.get());

    // A hidden group is not in front, nor is one with nothing in sight.
    popup->setVisible(false);
    stage().addChild(make<Sprite>())->setTabGroup(true);
    // Cleared first, since Tab would otherwise go on from the field that has the focus.
    stage().setFocus(nullptr);
    tab();
    EXPECT_EQ(stage().focus(), covered.get());

    // A popup that opens focuses its first field that Tab could reach.
    popup->setVisible(true);
    stage().focusFirstField(*popup);
    EXPECT_EQ(stage().focus(), name.get());
    name->setTabEnabled(false);
    stage().setFocus(nullptr);
    stage().focusFirstField(*popup);
    EXPECT_EQ(stage().focus(), password.get());
}

TEST_F(TabOrder, APopupInFrontTakesTheKeysFromTheFocusBeneathAndGivesItBackWhenItGoes) {
    int keysInFront = 0;
    click(*password);
    stage().textInput("se");
    auto alert = openAlert();
    alert->addEventListener(KeyboardEvent::KEY_DOWN, this, [&] { ++keysInFront; });
    tab();
    tab(true);
    stage().textInput("x");
    stage().keyDown(KeyboardEvent::ENTER);
    EXPECT_EQ(stage().focus(), nullptr);
    // Tab, Shift+Tab and Enter make three. The typed "x" is no key press and is not counted.
    EXPECT_EQ(keysInFront, 3);
    EXPECT_EQ(name->text() + password->text() + school->text() + covered->text(), "se");

    alert->removeFromParent();
    runFrames(1);
    EXPECT_EQ(stage().focus(), password.get());
    stage().textInput("c");
    EXPECT_EQ(password->text(), "sec");

    // A field asked for while its group is covered has the focus once the group is in front again.
    alert = openAlert();
    // Asking for name replaces the password field as the one remembered, so the "m" typed after
    // the alert is hidden goes to name.
    stage().setFocus(name.get());
    stage().focusFirstField(*popup);
    stage().textInput("?");
    EXPECT_EQ(stage().focus(), nullptr);
    alert->setVisible(false);
    stage().textInput("m");
    EXPECT_EQ(name->text(), "m");
    EXPECT_EQ(password->text(), "sec");
}

} // namespace
} // namespace zd
