/*
 * Operates text fields the way a user does, with clicks, typing and the Tab key, and compares what
 * the field shows with the text it returns. The two can differ: the field shows spaces and masks
 * passwords, while the returned text has neither spaces nor stars. A prompt fills an empty field
 * and has to give way on focus and come back on leaving. The last tests cover wrapped HTML and the
 * art behind a field.
 */
#include "common/ui/fields/HtmlTextFieldComponent.h"
#include "common/ui/fields/InputTextBackingComponent.h"
#include "common/ui/fields/ZDInputTextComponent.h"
#include "support/ModelTest.h"

namespace zd {
namespace {

struct Fields : ModelTest {
    void setUpInput(std::string_view prompt, bool password) {
        input->setupZDInputTextComponent(100, 100, true, 25, 0x363636, 20, 370, prompt, password);
        input->enableMe();
    }

    // The click gives the field the focus, and without it the typed text would go elsewhere.
    void type(std::string_view text) {
        click(field());
        stage().textInput(text);
    }

    // The field starts at 100, 100, so a click in this corner misses it and takes the focus away.
    static void leave() { click(Point{5, 5}); }
    const DisplayObject& field() const { return *input->children().front(); }

    const std::shared_ptr<ZDInputTextComponent> input = stage().addChild(make<ZDInputTextComponent>());
};

TEST_F(Fields, ThePromptGivesWayToInputAndReturnsWhenThereIsNone) {
    setUpInput("Username", false);
    EXPECT_EQ(input->text(), "Username");
    // "User name" counts as no input, because without its space it equals the prompt.
    for (const char* noInput : {"", "  ", "User name"}) {
        type(noInput);
        EXPECT_EQ(field().shownText(), noInput);
        EXPECT_EQ(field().alpha(), 1);
        leave();
        EXPECT_EQ(field().shownText(), "Username");
        EXPECT_EQ(field().alpha(), 0.3);
    }

    type(" Ann Lee ");
    leave();
    type("12345678901234");
    // The limit of 20 characters counts the spaces: " Ann Lee " takes 9, so 11 of the 14 digits
    // fit. Without the 3 spaces 17 characters are returned.
    EXPECT_EQ(input->text(), "AnnLee12345678901");
}

TEST_F(Fields, EveryKindOfSpaceIsTakenOutAndOtherLettersStay) {
    setUpInput("Username", false);
    // A no-break space and an ideographic space, as a name copied from a page may hold them.
    type("\u00A0Zoë\u00A0Ørsted\u3000ß ");
    EXPECT_EQ(input->text(), "ZoëØrstedß");

    leave();
    input->setToPrompt();
    // Wide and no-break spaces alone are no input either, so the prompt returns.
    type("\u00A0\u3000");
    leave();
    EXPECT_EQ(field().shownText(), "Username");
}

TEST_F(Fields, APasswordIsMaskedAndItsPromptIsNot) {
    setUpInput("Password", true);
    EXPECT_EQ(field().shownText(), "Password");
    // Typing the very word of the prompt is masked like any password, but on leaving it's taken
    // for no input and the prompt shows in clear.
    type("Password");
    EXPECT_EQ(field().shownText(), "********");
    leave();
    EXPECT_EQ(field().shownText(), "Password");

    input->setText("secret");
    EXPECT_EQ(field().shownText(), "******");

    input->setToPrompt();
    input->disableMe();
    // A disabled field doesn't remove its prompt on a click, so the letters are added to it: 8 and
    // 3 make 11 stars.
    type("abc");
    EXPECT_EQ(input->text(), "Passwordabc");
    EXPECT_EQ(field().shownText(), "***********");
}

TEST_F(Fields, TabPassesByAFieldUntilItIsEnabled) {
    setUpInput("Username", false);
    const auto next = stage().addChild(make<ZDInputTextComponent>());
    next->setupZDInputTextComponent(100, 200, true, 25, 0x363636, 20, 370, "School");
    const DisplayObject& school = *next->children().front();
    const auto tab = [] { stage().keyDown(KeyboardEvent::TAB, '\t'); };
    type("mia");
    tab();
    // The other field isn't enabled yet, so Tab finds nowhere to go and the focus stays.
    EXPECT_EQ(stage().focus(), &field());

    next->enableMe();
    tab();
    EXPECT_EQ(stage().focus(), &school);
    // Getting the focus by Tab removes the prompt just as a click does.
    EXPECT_EQ(school.shownText(), "");
    input->disableMe();
    tab();
    // With the first field disabled, Tab has no other target and stays here.
    EXPECT_EQ(stage().focus(), &school);
}

TEST_F(Fields, APasswordWithoutAPromptIsMaskedFromTheStartAndClearingDropsTheFocus) {
    setUpInput("", true);
    type("abc");
    EXPECT_EQ(field().shownText(), "***");
    input->clearComponentData();
    // Otherwise the stage would go on sending keys to a field that has been cleared.
    EXPECT_EQ(stage().focus(), nullptr);
}

TEST_F(Fields, HtmlWrapsToItsWidthInTheGivenSize) {
    const auto html = make<HtmlTextFieldComponent>();
    html->createHtmlText("<b>One</b>", 200, 20);
    const double oneLine = html->height();
    html->createHtmlText("<font size='4'>These few words need more than two lines to fit into it.</font>", 200, 20);
    // The first text is still the first child after the second call, so a call adds to the
    // component and doesn't replace its content.
    EXPECT_EQ(html->children().front()->shownText(), "One");
    EXPECT_EQ(html->width(), 200);
    // The sentence needs several lines at the given size 20; at the tag's size 4 it would stay far
    // lower.
    EXPECT_GT(html->height(), 2 * oneLine);
}

TEST_F(Fields, ABackingShowsOnlyTheStatesThatItWasGiven) {
    const auto ripper = std::make_shared<SpriteRipper>();
    // One frame for each label, so the name of the art shown tells the state.
    ripper->ripButton(ArtLibrary::fromBundle("test", R"({"clips": {"backing": {"frames": 3,
        "labels": {"default_fra": 1, "focus_fra": 2, "locked_fra": 3},
        "layers": [{"box": [0, 0, 30, 20], "fill": "#FFFFFF"}]}}})")
                          .clip("backing"),
                      "B");

    for (const bool hasStates : {true, false}) {
        using Backing = InputTextBackingComponent;
        const auto backing = make<Backing>();
        backing->setupInputTextBackingComponent(ripper, "B", {}, hasStates, hasStates);
        backing->enableMe();
        // Makes one change, then steps the animation so that the change can show, and returns the
        // name of the art.
        const auto after = [&](void (Backing::*change)()) {
            ((*backing).*change)();
            for (int frame = 0; frame < 3; ++frame) backing->animateMe();
            return backing->shownArt();
        };
        EXPECT_EQ(after(&Backing::selectMe), hasStates ? "B_focus_fra1" : "B_default_fra1");
        EXPECT_EQ(after(&Backing::deselectMe), "B_default_fra1");
        EXPECT_EQ(after(&Backing::lockMe), hasStates ? "B_locked_fra1" : "B_default_fra1");
        // The lock holds even if there is no art to show it.
        EXPECT_TRUE(backing->locked());
        // Without the extra states, the three changes so far report one error in all.
        EXPECT_EQ(takeErrors().size(), hasStates ? 0u : 1u);
        EXPECT_EQ(after(&Backing::unlockMe), "B_default_fra1");
    }
}

} // namespace
} // namespace zd
