#include "platform/text/InputTextField.h"

#include "support/PlatformTest.h"

namespace zd {
namespace {

class InputTextFieldTest : public PlatformTest {
protected:
    InputTextFieldTest() {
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
    press({KeyboardEvent::LEFT, KeyboardEvent::LEFT, KeyboardEvent::BACKSPACE});
    stage().textInput("é");
    press({KeyboardEvent::HOME, KeyboardEvent::RIGHT, KeyboardEvent::DELETE, KeyboardEvent::END});
    stage().textInput("!");
    click(Point{150, 50});
    stage().textInput("unheard");
    EXPECT_EQ(field->text(), "Zé's!");
}

TEST_F(InputTextFieldTest, APasteLosesItsLineBreaksAndStopsAtTheLimit) {
    field->setMaxChars(4);
    click(*field);
    stage().textInput("é\r\nb\tcdef");
    EXPECT_EQ(field->text(), "ébcd");

    field->setText("longer");
    stage().textInput("x");
    EXPECT_EQ(field->text(), "longer");
}

TEST_F(InputTextFieldTest, APasswordShowsOnlyItsLength) {
    field->setText("***");
    const Image stars = picture();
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

    press({KeyboardEvent::END});
    click(Point{87, 10});
    stage().textInput("b");
    EXPECT_EQ(field->text(), "01a2345678901234b5");
}

TEST_F(InputTextFieldTest, TheCaretBlinksOnlyWithTheFocus) {
    const Image blank = picture();
    click(*field);
    EXPECT_NE(picture(), blank);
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

} // namespace
} // namespace zd
