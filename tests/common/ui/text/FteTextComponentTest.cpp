/*
 * Wraps, formats, aligns and shortens blocks of text and compares the resulting lines or the
 * rendered picture. A block keeps the whole text it was given apart from the part that fits and is
 * shown, and the tests read both. Its format is set when the text is created and stays in force
 * when only the text is replaced. Replacing text rebuilds the lines, unless it is the same text,
 * in which case the existing lines are kept.
 */
#include "common/ui/text/FontHolders.h"
#include "common/ui/text/FteWordComponent.h"
#include "common/ui/text/TextBuilder.h"
#include "support/ModelTest.h"

namespace zd {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class FteTextComponentTest : public ModelTest {
protected:
    FteTextComponentTest() {
        launch();
        DefaultFonts();
    }

    static std::shared_ptr<FteTextComponent> block(std::string_view text, const TextOptions& options = {},
                                                   int maxLines = 0) {
        const auto made = stage().addChild(make<FteTextComponent>(0, 0, false, maxLines));
        made->createTextFromString(text, options);
        return made;
    }

    static std::vector<std::string> linesOf(const FteTextComponent& text) {
        std::vector<std::string> lines;
        for (const auto* line : text.lines()) {
            // The entry is added before its words are read, so a line without words appears as an
            // empty string. Words are joined by one space whatever the source had between them.
            std::string& words = lines.emplace_back();
            for (const auto* word : line->words()) words += (words.empty() ? "" : " ") + word->text();
        }
        return lines;
    }
};

TEST_F(FteTextComponentTest, WrapsWordByWordUntilAWordOrALineIsOneTooMany) {
    struct Case {
        std::string text;
        double maxWidth;
        int maxLines;
        std::vector<std::string> lines;
        std::string shown;
    };
    // The expected lines end with an empty one. A width of 0 means no wrapping and a maxLines of 0
    // no limit. A word too wide for a line of its own ends the text there, so "two" is lost after
    // the long word. In the shown text a wrap appears as a space and a break in the source as a
    // line break.
    const Case cases[] = {
        {"", 0, 0, {"", ""}, ""},
        {"one  two three\nfour", 130, 0, {"one two", "three", "four", ""}, "one two three\nfour"},
        {"one incomprehensible two", 130, 0, {"one", ""}, "one"},
        {"one two three", 130, 1, {"one two", ""}, "one two"},
        {"one\ntwo", 130, 1, {"one", "", ""}, "one"},
        {"a\nmuch longer line", 0, 0, {"a", "much longer line", ""}, "a\nmuch longer line"},
    };
    for (const Case& c : cases) {
        const auto text = block(c.text, {.fontSize = 30, .maxWidth = c.maxWidth}, c.maxLines);
        EXPECT_EQ(linesOf(*text), c.lines);
        EXPECT_EQ(text->shownText(), c.shown);
        EXPECT_EQ(text->text(), c.text);
    }
}

TEST_F(FteTextComponentTest, NewTextKeepsTheFormatAndTheSameTextCostsNothing) {
    const TextOptions format{.fontSize = 30,
                             .maxWidth = 200,
                             .fontName = FontConsts::CFF_MIKADO_BOLD,
                             .fontColour = 0x3366FF,
                             .alignment = QLAlignment::ALIGN_RIGHT};
    // The reference is a block made with the final text from the start. It is removed after its
    // picture is taken, so that the second block is compared alone.
    block("02:55", format);
    const Image expected = picture();
    stage().removeChildren();

    const auto clock = block("03:00", format);
    clock->setText("02:55");
    EXPECT_TRUE(picture() == expected);
    clock->setXY({0.4, -0.4});
    EXPECT_TRUE(picture() == expected) << "Between pixels the glyphs must not blur";

    // Holding the first line shows whether it was rebuilt: setting the same text again, by either
    // method, must not clear it.
    const auto line = clock->getCompAtIndex(0);
    clock->setText("02:55");
    clock->createTextFromString("02:55", format);
    EXPECT_FALSE(line->isCleared());
    clock->setFontColor(0xFF0000);
    EXPECT_FALSE(picture() == expected);

    clock->clearComponentData();
    // After clearing, new text must not build any lines.
    clock->setText("02:54");
    EXPECT_EQ(clock->numChildren(), 0u);
}

TEST_F(FteTextComponentTest, LinesAreCentredInTheMaximumWidthOrByTheBlocksOwnStyle) {
    const auto centreOfFirstWord = [](const FteTextComponent& text) {
        return text.lines()[0]->words()[0]->globalBounds().centre().x;
    };
    // The word is centred in the maximum width, 300 / 2 = 150, and not in its own width.
    EXPECT_EQ(centreOfFirstWord(*block("Hi", {.maxWidth = 300, .alignment = QLAlignment::ALIGN_CENTRE_HORIZONTAL})),
              150);

    const auto text = block("Hi\nthere everyone");
    // There is no maximum width here, so the widest line sets the middle. The style is applied
    // before the text changes, and the short first line must be centred again for the longer
    // second one.
    text->applyStyle(QLAlignment::ALIGN_CENTRE_HORIZONTAL);
    text->setText("Ho\nthere absolutely everyone");
    EXPECT_EQ(centreOfFirstWord(*text), text->contentWidthOfWidestLine() / 2);
}

TEST_F(FteTextComponentTest, AutomaticTruncationEatsTheTextFromItsEnd) {
    const auto text = make<FteTextComponent>(0, 150, false, 1);
    text->setAutoTruncate(true);
    text->setText("A remarkable sentence to read");
    // The pattern leaves the exact cut open, since it depends on glyph widths: after the second
    // word, within the third, with or without dots.
    EXPECT_THAT(*text->shownText(), MatchesRegex(R"(A remarkable( s[a-z]*)?( ?\.\.\.)?)"));
    text->setText("Antidisestablishmentarianism");
    // A single word that is too long is cut inside, with the dots directly after the last letter.
    EXPECT_THAT(*text->shownText(), MatchesRegex(R"(Antidis[a-z]*\.\.\.)"));
    // A width of 2 has no room even for the dots, so the result is empty.
    text->createTextFromString("Nothing fits", {.maxWidth = 2});
    EXPECT_EQ(text->shownText(), "");
}

TEST_F(FteTextComponentTest, ANameIsShortenedOnOneLineByNoMoreThanItMust) {
    const auto name = block("Ann Lee", {.maxWidth = 150, .shortenToFit = true});
    EXPECT_EQ(name->shownText(), "Ann Lee");
    // One name is extremely long and the other has letters of several bytes, so the cut has to
    // cope with both.
    for (const std::string& whole : {std::string(5000, 'W'), std::string("Zoë Ångström-Featherstone Jr")}) {
        name->setText(whole);
        const std::string shown = *name->shownText();
        EXPECT_THAT(linesOf(*name), ElementsAre(testing::EndsWith("..."), ""));
        // Takes off the three dots and checks that the rest is an unchanged beginning of the name.
        EXPECT_TRUE(whole.starts_with(shown.substr(0, shown.size() - 3))) << shown;
        // The upper bound proves that the text fits; the lower one that less than 25 of the width
        // is wasted, so no more letters were dropped than needed.
        EXPECT_THAT(name->contentWidthOfWidestLine(), testing::AllOf(testing::Gt(125), testing::Le(150)));
    }
}

TEST_F(FteTextComponentTest, ABuiltBlockSpacesEveryLineAndWarnsOfForeignElements) {
    struct Spacer : IQuestionElement {
        std::string_view layout() const override { return ExerciseElementConstants::LAYOUT_SPACER; }
    };
    QuestionElements elements = TextBuilder::stringToTextAr("one\ntwo");
    // The foreign element goes in front, so the text after it proves that building carried on. The
    // warning ends with the name of its type.
    elements.insert(elements.begin(), std::make_shared<Spacer>());
    const auto text = TextBuilder::buildTextBlock(elements, {.spacing = 5});
    // Spacing is added after the last line too: 2 x (28 + 5) = 66. The width is 500 although no
    // maximum was given and the words are short.
    EXPECT_EQ(text->bounds(), (Rect{0, 0, 500, 2 * (28 + 5)}));
    EXPECT_TRUE(text->lines().back()->isLastLine);
    EXPECT_THAT(console, testing::HasSubstr("something other than a WordElement or LineBreakElement: Spacer"));
}

} // namespace
} // namespace zd
