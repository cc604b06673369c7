/*
 * Renders single words and lines of words and inspects their pixels, widths and events. A word
 * draws itself into a bitmap that is its first child, so colours and clipped glyphs can be checked
 * by counting pixels. A line takes in words while there is width for them and passes state changes
 * on to them. Clicks are observed on the stage, as sounds, actions, links and popups in one shared
 * list.
 */
#include "common/tools/CustomEvent.h"
#include "common/ui/text/FontHolders.h"
#include "common/ui/text/FteWordComponent.h"
#include "common/ui/text/TextBuilder.h"
#include "platform/host/Application.h"
#include "support/ModelTest.h"

#include <algorithm>

namespace zd {
namespace {

constexpr std::string_view FONT = FontConsts::CFF_MARVOS_SWISS_BOLD;

class FteLineComponentTest : public ModelTest {
protected:
    FteLineComponentTest() {
        launch();
        // Built just for the effect of its constructor; the temporary is gone at the end of the
        // statement. It gives the tests the fonts they name.
        DefaultFonts();
    }

    static const Image& imageOf(const FteWordComponent& word) {
        // A cast to a reference throws if the first child is not a bitmap, so a change to the
        // word's structure shows up here instead of as wrong pixels.
        return dynamic_cast<const Bitmap&>(*word.children().front()).bitmapData()->image();
    }
    static bool shows(const FteWordComponent& word, uint32_t colour) {
        const Image& image = imageOf(word);
        // The match is exact, so blended pixels at the edges of glyphs do not count. One solid
        // pixel of the colour is enough.
        return std::count(image.data(), image.data() + image.width() * image.height(), Pixel::fromRgb(colour)) > 0;
    }
    static int inkOf(const Image& image) {
        // Adds up opacity, so partly covered edge pixels count too. Two drawings of the same
        // glyphs match in this sum even if their margins differ.
        int ink = 0;
        for (int index = 0; index < image.width() * image.height(); ++index) ink += image.data()[index].a;
        return ink;
    }
};

TEST_F(FteLineComponentTest, AWordKeepsItsMarginsButLosesNoAccentOrTail) {
    const std::pair<std::string_view, Face> fonts[] = {{FONT, Face::Letters}, {"cffMikadoBold", Face::Display}};
    for (const auto& [font, face] : fonts) {
        for (const char* text : {"ÅÉǺ", "jgÇ", "ïff"}) {
            const auto word = make<FteWordComponent>(text, font, 40, WordOptions{.italic = true});
            const TextLine line(text, {.face = face, .size = 40, .italic = true});
            // The reference is drawn with plenty of room on all sides. If the word's own bitmap
            // cut off an accent, a tail or a slanted edge, its sum would be smaller.
            Image roomy(400, 400);
            line.draw(roomy, {100, 200}, Pixel::fromRgb(0));
            EXPECT_EQ(inkOf(imageOf(*word)), inkOf(roomy)) << font << " " << text;
            // The word is 8 wider than the measured text, and its height is 1.4 times the font
            // size: 40 x 1.4 = 56, whatever the letters are.
            EXPECT_NEAR(word->width(), line.width() + 8, 1);
            EXPECT_EQ(word->height(), 56);
        }
    }
}

TEST_F(FteLineComponentTest, AWordShowsOnlyTheStatesThatHaveAColour) {
    const auto word = make<FteWordComponent>("Hill", FONT, 40, WordOptions{.color = 0x111111, .underLine = true});
    // The colour given here is the one for the incorrect state. Highlight and correct have none,
    // so those calls leave the word in its first colour, while the incorrect state recolours the
    // underline too.
    word->setWordStateColours(0x990000);
    word->highlightState();
    word->correctState();
    EXPECT_TRUE(shows(*word, 0x111111));
    word->incorrectState();
    EXPECT_TRUE(shows(*word, 0x990000) && !shows(*word, 0x111111));
    word->setTextColor(0x0000FF);
    EXPECT_TRUE(shows(*word, 0x0000FF));
    EXPECT_TRUE(shows(*word, 0x111111)) << "The underline keeps its first colour";

    const auto secret = make<FteWordComponent>("secret", FONT, 40,
                                               WordOptions{.highlightColor = 0xFF990000, .passwordProtected = true});
    // Six letters give the same picture as a single star, so the length is not shown either.
    EXPECT_EQ(imageOf(*secret), imageOf(*make<FteWordComponent>("*", FONT, 40)));
    // The highlight appears behind the text, so both its colour and the black of the glyphs must
    // be found.
    secret->highlightState();
    EXPECT_TRUE(shows(*secret, 0x990000) && shows(*secret, 0));
}

TEST_F(FteLineComponentTest, ALineRefusesWhatWouldPassItsWidth) {
    const auto line = make<FteLineComponent>(10, 100);
    EXPECT_TRUE(line->addWordToLine("", 100, FONT));
    // Even ignoreWidth does not let this blank in, while further down the same option admits a
    // word into a full line.
    EXPECT_FALSE(line->addWordToLine(" ", 102, FONT, {.ignoreWidth = true}));
    EXPECT_TRUE(line->addWordToLine(" ", 100, FONT)) << "The gap before the new one does not count";
    EXPECT_FALSE(line->addWordToLine("a", 20, FONT));
    // The allowance of 15 admits the very word that was refused a moment before.
    line->enableOverFlow(15);
    EXPECT_TRUE(line->addWordToLine("a", 20, FONT));
    EXPECT_TRUE(line->addWordToLine("enormous", 20, FONT, {.ignoreWidth = true}));
    // Four additions succeed, yet words() reports two entries.
    EXPECT_EQ(line->words().size(), 2u);
}

TEST_F(FteLineComponentTest, ABuiltLineSkipsBreaksAndMarksItsWords) {
    const auto line = TextBuilder::buildTextLine(
        TextBuilder::stringToTextAr("Hi\nunquestionably Hal"),
        {.fontSize = 40, .width = 200, .hasCorrectAndWrong = true, .styles = {QLAlignment::ALIGN_RIGHT}});
    // The break is skipped, and so is the long word, which is wider than 200 at this size. A
    // refused word does not end the line: the last one is still added and its right edge lies at
    // 200.
    ASSERT_EQ(line->words().size(), 2u);
    EXPECT_EQ(line->words()[1]->bounds().right(), 200);
    line->correctState();
    EXPECT_TRUE(shows(*line->words()[0], 0x009900));
}

TEST_F(FteLineComponentTest, ClickedWordsSoundActAndLinkUnlessLocked) {
    std::vector<std::string> heard;
    Application::getInstance().setAddressOpener([&](const std::string& address) { heard.push_back(address); });
    stage().addEventListener(FteWordComponent::WORD_CLICKED, this, [&] { heard.push_back("click"); });
    for (std::string_view type : {FteWordComponent::PLAY_WORD_REQUESTED, TextConst::POPUP_BUTTON_PRESSED})
        stage().addEventListener(type, this, [&](CustomEvent& event) { heard.push_back(event.eventBody().text()); });
    stage().addEventListener(FteLineComponent::ACTION_WORD_CLICKED, this,
                             [&](CustomEvent& event) { heard.push_back(std::to_string(event.eventBody().as<int>())); });

    const auto line = stage().addChild(make<FteLineComponent>());
    line->addWordToLine("cat", 20, FONT, {.sound = "miaow"});
    line->addWordToLine("act", 20, FONT, {.action = 7});
    line->addWordToLine("web", 20, FONT, {.hyperlink = "https://example.org/"});
    line->addWordToLine("file", 20, FONT, {.hyperlink = "file:///etc/passwd"});
    // Applies to the word added last, so "tag" follows that word's click and no other.
    line->addPopupEventToLastAddedWord("tag");
    for (const auto* word : line->words()) click(*word);
    // The second round of clicks must add nothing, because locking the line silences its words. In
    // the first round a word's sound, action or link is heard before its click, and the file
    // address is not passed to the opener.
    line->lockMe();
    for (const auto* word : line->words()) click(*word);
    EXPECT_THAT(heard,
                testing::ElementsAre("miaow", "click", "7", "click", "https://example.org/", "click", "click", "tag"));
}

} // namespace
} // namespace zd
