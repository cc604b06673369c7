/*
 * Drives one input field on a form, partly through its own methods and partly through pointer
 * presses and keyboard taps. The fixture logs the field's events in the order they arrive, and its
 * helpers read back the lines, character areas, cursor and pixels that result. Tests call
 * takeEvents to drop what their setup caused before they check the events of a single step.
 */
#include "common/keyboard/KeyboardTest.h"
#include "common/tools/CustomEvent.h"
#include "common/ui/text/FteWordComponent.h"

#include <set>

namespace zd {
namespace {

using namespace testing;
using Field = FteInputTextComponent;

class InputField : public KeyboardTest {
protected:
    InputField() {
        start();
        field = &form->addField(100);
        // The listeners sit on the form, not the field, so they hear events that bubble up from
        // the field.
        form->addEventListener(Field::JUST_EMPTIED, this, [this] { heard.emplace_back("emptied"); });
        form->addEventListener(Field::JUST_POPULATED, this, [this] { heard.emplace_back("populated"); });
        form->addEventListener(Field::EVENT_CHARACTER_ENTERED, this,
                               [this](CustomEvent& event) { heard.push_back(event.eventBody().text()); });
        form->addEventListener(Field::EVENT_INPUT_TEXT_LENGTH, this, [this](CustomEvent& event) {
            heard.push_back(std::to_string(event.eventBody().as<int>()));
        });
    }

    Lines takeEvents() { return std::exchange(heard, {}); }

    Lines lines() const {
        Lines texts;
        for (const HBox* line : findAll<HBox>(*field)) {
            std::string& text = texts.emplace_back();
            for (const ComponentPtr& character : line->components()) {
                // A component that is not a letter is read as a space, which keeps string indices
                // equal to component indices.
                const auto* letter = dynamic_cast<FteWordComponent*>(character.get());
                text += letter ? letter->text() : " ";
            }
        }
        return texts;
    }

    Rect areaOf(int index, int line = 0) const {
        return findAll<HBox>(*field).at(line)->components().at(index)->globalBounds();
    }

    // Looks among the field's direct children, so it throws once the field has been cleared.
    const DisplayObject& cursor() const {
        for (const auto& child : field->children())
            if (child->name() == Field::CURSOR_NAME) return *child;
        throw std::logic_error("The field has no cursor");
    }

    static void drag(Point from, Point to) {
        stage().pointerDown(from);
        stage().pointerMove(to);
        stage().pointerUp(to);
    }

    /// How many pixels of the field have just that colour.
    int pixelsOf(uint32_t colour) const {
        const Image image = picture();
        const PixelRect area = PixelRect::covering(field->globalBounds());
        int count = 0;
        // Only exact matches count; pixels blended at the edge of a glyph are left out.
        for (int y = area.y; y < area.y + area.height; ++y)
            for (int x = area.x; x < area.x + area.width; ++x) count += image.at(x, y) == Pixel::fromRgb(colour);
        return count;
    }

    // Both the highlight of a selection and the wrong verdict are drawn in this colour.
    static constexpr uint32_t RED = 0x990000;

    // The helpers read whichever field this points to, so a test may aim it at another one.
    Field* field = nullptr;
    Lines heard;
};

TEST_F(InputField, ReportsEachEditAndIgnoresDeletionsWhenEmpty) {
    field->addWord("abé");
    // Each character reports "populated", but only the last of a word also reports the length and
    // itself. The length is 3 because é counts as one character, not as two bytes.
    EXPECT_THAT(takeEvents(), ElementsAre("populated", "populated", "3", "é", "populated"));
    EXPECT_FALSE(field->userInputted());
    field->deleteLastCharacter();
    field->deleteSelected();
    field->deleteSelected();
    // Three characters go but only two lengths are heard: deleteLastCharacter reports none, while
    // deleteSelected reports 1 and then 0.
    EXPECT_THAT(takeEvents(), ElementsAre("1", "emptied", "0"));

    field->deleteSelected();
    field->deleteLastCharacter();
    field->deleteText();
    EXPECT_THAT(takeEvents(), IsEmpty());

    field->addWord(" ab ");
    EXPECT_EQ(field->text(), "ab");
    EXPECT_THAT(takeEvents(), Contains("2"));
    field->deleteText();
    // Unlike deleteSelected, this sends no length of 0.
    EXPECT_THAT(takeEvents(), ElementsAre("emptied"));
}

TEST_F(InputField, APressPutsTheCursorBeforeACharacterOrElseAtTheEnd) {
    EXPECT_EQ(cursor().position(), Point());
    field->addWord("bd");
    click(areaOf(1).centre());
    EXPECT_EQ(cursor().globalBounds(), (Rect{areaOf(0).right(), 100, 3, 32}));
    field->addCharacter("c");
    click(areaOf(0).centre());
    // With nothing selected this deletes the character before the cursor. The cursor stands before
    // b, so nothing goes and the text stays "bcd".
    field->deleteSelected();
    field->addWord("xa");
    click(areaOf(1).centre());
    // The press put the cursor between x and a, so x is deleted and the cursor is back at the
    // start.
    field->deleteSelected();
    EXPECT_EQ(cursor().position(), Point());
    click(*field);
    field->addCharacter("e");
    EXPECT_EQ(field->text(), "abcde");

    std::set<size_t> places;
    // Five characters leave six places. If all are equally likely, 100 rounds miss one of them in
    // fewer than one run in ten million.
    for (int round = 0; round < 100; ++round) {
        field->setToRandomIndex();
        field->addCharacter("!");
        places.insert(field->text().find('!'));
        field->deleteSelected();
    }
    EXPECT_THAT(places, ElementsAre(0, 1, 2, 3, 4, 5));

    field = &form->addField(250, 0, true);
    EXPECT_EQ(cursor().x(), 200);
    field->addCharacter("m");
    // The field starts at 300 and is 400 wide, so its middle is at 500.
    EXPECT_NEAR(areaOf(0).centre().x, 500, 1);
}

TEST_F(InputField, RefusesASecondSpaceAndWhatIsOverTheLimitAndThenGoesToTheEnd) {
    field->setCharLimit(5);
    field->addWord("a b");
    click(areaOf(2).centre());
    // The cursor is before b and just after a space, so the new space is refused. That sends the
    // cursor to the end, and c lands after b.
    field->addWord(" c");
    EXPECT_EQ(field->text(), "a bc");
    click(areaOf(1).centre());
    // Here the cursor is between a and the space. Only the character before it matters, so this
    // space is accepted and the text reaches the limit of 5.
    field->addCharacter(" ");
    takeEvents();
    field->addCharacter("d");
    EXPECT_EQ(field->text(), "a  bc");
    // The refused d is still announced as entered, with the length unchanged.
    EXPECT_THAT(takeEvents(), ElementsAre("5", "d", "populated"));
}

TEST_F(InputField, AFullSingleLineTakesNoMoreAndLosesJustOneCharacterToADeletion) {
    field->addWord(std::string(60, 'n'));
    const std::string full = field->text();
    EXPECT_THAT(field->getFirstLineContentWidth(), AllOf(Gt(375), Le(400)));
    click(areaOf(3).centre());
    field->addCharacter("W");
    field->deleteSelected();
    // All the characters are alike, so this only shows that one is gone, not which.
    EXPECT_THAT(lines(), ElementsAre(full.substr(1)));
}

TEST_F(InputField, WrapsWholeWordsAndCutsOneThatNoLineCanHold) {
    field->setMultiLine(true);
    // The limit does not hold once the field is multi-line: all 24 characters below go in.
    field->setCharLimit(3);
    field->addWord("monsters munch many mmmm");
    // The last word moves down whole, and the space before it stays on the first line.
    EXPECT_THAT(lines(), ElementsAre("monsters munch many ", "mmmm"));
    EXPECT_EQ(cursor().globalBounds().topLeft(), (Point{areaOf(3, 1).right(), areaOf(0).bottom()}));

    click(areaOf(9).centre());
    // The cursor is before "munch", so nine deletions remove "monsters " with its space. The rest
    // then fits on one line, and the second line box goes away.
    for (int count = 0; count < 9; ++count) field->deleteSelected();
    EXPECT_THAT(lines(), ElementsAre("munch many mmmm"));

    field->deleteText();
    field->addWord(std::string(30, 'm'));
    // The long word first wraps to a new line, leaving the first one empty, and is cut there.
    ASSERT_THAT(lines(), ElementsAre("", StartsWith("mmmmmmmm")));
    EXPECT_LE(findAll<HBox>(*field).at(1)->contentWidth(), 400);
    takeEvents();
    field->deleteText();
    EXPECT_THAT(lines(), ElementsAre("", ""));
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(InputField, ADragSelectsCharactersWhichTypingReplaces) {
    field->addWord("big red cat");
    open(*field);
    // Both end characters belong to the selection: "g red" is replaced by n.
    drag(areaOf(2).centre(), areaOf(6).centre());
    EXPECT_GT(pixelsOf(RED), 1000);
    tap("n");
    EXPECT_EQ(field->text(), "bin cat");
    EXPECT_EQ(pixelsOf(RED), 0);

    // A drag to the left selects as well. "bin " goes in one deletion, and s is typed in its
    // place.
    drag(areaOf(3).centre(), areaOf(0).centre());
    tap("delete s");
    EXPECT_EQ(field->text(), "scat");

    drag(areaOf(0).centre(), areaOf(2).centre());
    click(*field);
    EXPECT_EQ(pixelsOf(RED), 0);
    // With no button held, a move must not start or extend a selection, so s goes to the end.
    stage().pointerMove(areaOf(2).centre());
    tap("s");
    EXPECT_EQ(field->text(), "scats");
}

TEST_F(InputField, AHeldOrUnsteadyPressIsNoSelection) {
    field->addWord("abc");
    stage().pointerDown(areaOf(0).centre());
    // The press is still held. It has neither selected a nor moved the cursor, so d is appended.
    field->addCharacter("d");
    EXPECT_EQ(field->text(), "abcd");
    field->deleteSelected();
    EXPECT_EQ(field->text(), "abc");

    const Point edge{areaOf(2).x, areaOf(2).centre().y};
    // Moves 4 pixels, from b across its border into c. So short a drag counts as a press on b, and
    // the cursor goes before it.
    drag(edge - Point{2, 0}, edge + Point{2, 0});
    field->addCharacter("-");
    EXPECT_EQ(field->text(), "a-bc");
}

TEST_F(InputField, TheCursorBlinksOnlyWhileSelectedAndNotInLockDown) {
    const auto blinks = [this] {
        std::string seen;
        for (int flip = 0; flip < 4; ++flip) {
            runFrames(Field::BLINK_SPEED);
            seen += cursor().visible() ? '|' : '.';
        }
        return seen;
    };
    EXPECT_EQ(blinks(), "....");
    field->addWord("ab");
    field->tabbedTo();
    EXPECT_TRUE(keyboard().visible());
    // The cursor shows as soon as the field is selected, so the first flip hides it.
    EXPECT_EQ(blinks(), ".|.|");

    click(areaOf(0).centre());
    field->enableLockDown();
    field->setCharLimit(5);
    // In lock down the word goes to the end, although the press was on a. Both spaces are taken,
    // and the limit of 5 leaves out d.
    field->addWord("  cd");
    EXPECT_EQ(field->text(), "ab  c");
    EXPECT_EQ(blinks(), "....");
    field->disableLockDown();
    EXPECT_TRUE(cursor().visible());
}

TEST_F(InputField, ShowsAVerdictUntilTheNextCharacterAndHidesAPassword) {
    field->addWord("ab");
    field->rightState();
    EXPECT_GT(pixelsOf(0x009900), 0);
    field->wrongState();
    EXPECT_GT(pixelsOf(RED), 0);
    field->setColour(0x0000FF);
    field->setPasswordMode(true);
    field->addWord("iW");
    // The next character ends the verdict, and the new colour then appears beside black instead of
    // replacing it.
    EXPECT_EQ(pixelsOf(RED), 0);
    EXPECT_GT(pixelsOf(0x000000), 0);
    EXPECT_GT(pixelsOf(0x0000FF), 0);
    // An i and a W are equally wide only because both are masked; text() still returns what was
    // entered.
    EXPECT_EQ(areaOf(2).width, areaOf(3).width);
    EXPECT_EQ(field->text(), "abiW");
}

TEST_F(InputField, IsClippedToItsBackingAndWarnsOfWhatItLacks) {
    field->setMultiLine(true);
    field->addWord("mmmmmmmmm mmmmmmmmm mmmmmmmmm mmmmmmmmm");
    EXPECT_TRUE(field->hitTestPoint(areaOf(0, 1).centre(), true));
    EXPECT_FALSE(field->hitTestPoint(areaOf(0, 3).centre(), true));

    const auto bare = make<Field>(0, 100, 30);
    bare->enableScrolling();
    EXPECT_THAT(console, HasSubstr("scrolling requires backingComponent to be set"));
    PointerEvent press(PointerEvent::MOUSE_DOWN, {});
    bare->focusOutTest(press);
    EXPECT_THAT(console, HasSubstr("COMPONENT HAS NO REFERENCE TO THE STAGE"));

    form->addChild(bare)->enableMe();
    bare->tabbedTo();
    ASSERT_TRUE(keyboard().visible());
    // This field never had setupKeyboardParameters called, unlike those from addField, so these
    // keys stay hidden.
    for (const char* name : {"enter", "delete", "hide"}) EXPECT_FALSE(key(name).visible()) << name;
}

TEST_F(InputField, ADisabledFieldTakesNoPressAndGivesThePointerBack) {
    stage().pointerMove(field->globalBounds().centre());
    EXPECT_EQ(stage().cursor(), Cursor::IBeam);
    stage().pointerMove({5, 5});
    EXPECT_EQ(stage().cursor(), Cursor::Arrow);

    stage().pointerMove(field->globalBounds().centre());
    field->disableMe();
    // The pointer has not moved since; disabling the field is enough to give the arrow back.
    EXPECT_EQ(stage().cursor(), Cursor::Arrow);
    field->lockMe();
    // The lock outlasts this call, so the press below selects nothing.
    field->enableMe();
    click(*field);
    EXPECT_FALSE(field->isSelected());
}

TEST_F(InputField, MayBeClearedByWhoeverHearsOfAnEditAndThenDoesNothing) {
    field->addWord("ab");
    form->addEventListener(Field::JUST_EMPTIED, field, [this] { field->clearComponentData(); });
    drag(areaOf(0).centre(), areaOf(1).centre());
    takeEvents();

    // The word replaces the selected "ab". That empties the field, and the listener clears it in
    // the middle of this call, so neither c nor d may be added.
    field->addWord("cd");
    field->deleteSelected();
    field->deleteLastCharacter();
    field->deleteText();
    field->tabbedTo();
    field->disableLockDown();
    EXPECT_THAT(takeEvents(), ElementsAre("emptied"));
    EXPECT_EQ(field->text(), "");
    // Even the cursor is gone.
    EXPECT_EQ(field->numChildren(), 0);
}

} // namespace
} // namespace zd
