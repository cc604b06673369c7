/*
 * Checks how HtmlTextField turns markup into text, lines and pixels. The fixture puts one white
 * field on the stage, and pictureOf() sets markup and takes a picture of the result, so that the
 * tests can compare the shown text, the height or two whole pictures. The field is kept from case
 * to case, so new markup has to replace the old completely.
 */
#include "platform/text/HtmlTextField.h"

#include "platform/display/Shape.h"
#include "support/PlatformTest.h"

namespace zd {
namespace {

class HtmlTextFieldTest : public PlatformTest {
protected:
    static constexpr double LINE = 23;
    static constexpr int WIDTH = 200;

    HtmlTextFieldTest() {
        // The stage is 50 pixels wider than the field, which leaves an empty strip where text that
        // overran the width would show.
        stage().setSize(WIDTH + 50, 200);
        field->setFormat(20, 0xFFFFFF);
        field->setFieldWidth(WIDTH);
    }

    Image pictureOf(std::string_view html) {
        field->setHtmlText(html);
        return picture();
    }

    std::shared_ptr<HtmlTextField> field = stage().addChild(make<HtmlTextField>());
};

TEST_F(HtmlTextFieldTest, MarkupGoodOrBadGivesItsText) {
    // A tag or an attribute that the text ends in the middle of is dropped, but a "<" that opens
    // no tag stays as a character.
    const std::pair<const char*, const char*> cases[] = {
        {"<p>One <B>two</B>\n  three </p>\n<p>Four<br/><br/>five</p>", "One two three\nFour\n\nfive"},
        {"<ul><li>a<ul><li>b</li></ul></li><li>c</ul>", "a\nb\nc"},
        {"<font size='9' title=\"a>b\">1 &lt; 2 &amp; 3 < 4 &what</font><!-- <p> -->", "1 < 2 & 3 < 4 &what"},
        {"</b></ul></li>stray<b", "stray"},
        {"<a href=\"never closed>text", ""},
        {"<", "<"},
    };
    for (const auto& [html, text] : cases) {
        pictureOf(html);
        EXPECT_EQ(field->shownText(), text) << html;
    }
}

TEST_F(HtmlTextFieldTest, ItWrapsWithinItsWidthAndGrowsToFit) {
    // The W's offer no space to break at, so the word itself is split. Two paragraphs have 10
    // pixels between them: 3 * 23 + 10 = 79, before the gutters.
    const std::pair<const char*, double> cases[] = {
        {"short", LINE},
        {"monsters gobble monsters gobble monsters", 3 * LINE},
        {"WWWWWWWWWWWWWWW", 2 * LINE},
        {"<p>a</p><p>b<br/>c</p>", 3 * LINE + 10},
    };
    for (const auto& [html, height] : cases) {
        const Image image = pictureOf(html);
        EXPECT_EQ(field->height(), height + 2 * TextField::GUTTER) << html;
        for (int y = 0; y < image.height(); ++y)
            for (int x = WIDTH; x < image.width(); ++x) ASSERT_EQ(image.at(x, y).r, 0) << html;
    }
}

TEST_F(HtmlTextFieldTest, EachStyleShowsAndEndsWithItsTag) {
    const Image plain = pictureOf("word");
    for (const std::string tag : {"b", "i", "u", "li"}) {
        EXPECT_NE(pictureOf("<" + tag + ">word"), plain) << tag;
        EXPECT_EQ(pictureOf("<" + tag + "></" + tag + ">word"), plain) << tag;
    }
}

TEST_F(HtmlTextFieldTest, OnlyLinesInViewArePaintedAndTheSameTextIsNotRedrawn) {
    std::string html;
    for (int line = 0; line < 500; ++line) html += "line<br/>";
    field->setMask(stage().addChild(make<Shape>(Rect{0, 0, WIDTH, 2 * LINE}, Pixel{})));
    // Read once the mask exists, so that the difference is what the text adds.
    const size_t before = BitmapData::liveBytes();
    pictureOf(html);
    EXPECT_LT(BitmapData::liveBytes() - before, 3 * WIDTH * LINE * sizeof(Pixel));

    field->setHtmlText(html);
    field->setFormat(20, 0xFFFFFF);
    EXPECT_FALSE(stage().needsRedraw());
}

} // namespace
} // namespace zd
