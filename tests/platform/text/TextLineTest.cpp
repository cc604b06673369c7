#include "platform/text/TextLine.h"

#include "support/PlatformTest.h"

namespace zd {
namespace {

constexpr Pixel RED{255, 0, 0, 255};

/// The rectangle around what the line draws from (20, 120).
Rect inkOf(const TextLine& line) {
    Image image(200, 200);
    line.draw(image, {20, 120}, RED);
    Rect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.at(x, y) == RED) ink = ink.united(PixelRect{x, y, 1, 1}.toRect());
    return ink;
}

using TextLineTest = PlatformTest;

TEST_F(TextLineTest, ANameIsKnownOnceItIsRegistered) {
    FontLibrary& fonts = FontLibrary::getInstance();
    EXPECT_EQ(fonts.find("heading"), std::nullopt);
    fonts.registerFont("heading", Face::Display);
    EXPECT_EQ(fonts.find("heading"), Face::Display);
}

TEST_F(TextLineTest, EveryFaceStandsOnTheBaselineWithinItsBounds) {
    for (Face face : {Face::Letters, Face::Display, Face::Device}) {
        const TextLine line("HE", {face, 100});
        const Rect ink = inkOf(line);
        EXPECT_NEAR(ink.bottom(), 120, 1);
        EXPECT_NEAR(ink.height, 70, 5);
        EXPECT_NEAR(ink.centre().x, 20 + line.width() / 2, 4);
        EXPECT_GE(line.ascent(), ink.height);
        EXPECT_NEAR(line.height(), 107, 9);
    }
}

TEST_F(TextLineTest, KerningBoldAndItalicChangeTheLine) {
    for (Face face : {Face::Display, Face::Device})
        EXPECT_LT(TextLine("AV", {.face = face, .kerning = true}).width(), TextLine("AV", {.face = face}).width());

    const double upright = inkOf(TextLine("l", {.size = 100})).width;
    EXPECT_GT(inkOf(TextLine("l", {.size = 100, .bold = true})).width, upright + 3);
    EXPECT_GT(inkOf(TextLine("l", {.size = 100, .italic = true})).width, upright + 10);
}

TEST_F(TextLineTest, OddInputIsDrawnSafely) {
    EXPECT_EQ(TextLine("é", {}).width(), TextLine("e", {}).width());
    Image image(10, 10);
    for (double size : {0.0, -5.0, std::nan(""), 40.0})
        for (Point origin : {Point{-12, 14}, Point{1e12, -1e12}})
            TextLine("W\xFF\U0001F600 g", {.size = size, .italic = true}).draw(image, origin, RED);
    EXPECT_NE(image, Image(10, 10));
}

/// What the line draws at size 40, cut to its ink.
Image pixelsOf(std::string_view text, Face face) {
    const TextLine line(text, {face, 40});
    Image image(400, 80);
    line.draw(image, {10, 60}, RED);
    return image;
}

TEST_F(TextLineTest, ACharacterThatAFaceLacksIsTakenFromAFaceThatHasIt) {
    // Neither of our own two faces has a Hebrew or a Cyrillic letter, and no face has an emoji: the device face draws
    // all three, the last as its sign for a missing glyph, which in the display face would look like an "x".
    for (const char* lacking : {"\u05E9", "\u0416", "\U0001F600"})
        for (Face face : {Face::Letters, Face::Display})
            EXPECT_EQ(pixelsOf(lacking, face), pixelsOf(lacking, Face::Device)) << lacking;
    // An accent that the display face lacks comes from the letters' face, and sits over the letter before it.
    EXPECT_EQ(TextLine("e\u0301", {Face::Display, 40}).width(), TextLine("e", {Face::Display, 40}).width());
    EXPECT_NE(pixelsOf("e\u0301", Face::Display), pixelsOf("e", Face::Display));
}

TEST_F(TextLineTest, ControlsAndZeroWidthCharactersShowAsNothingOrAsASpace) {
    const std::pair<const char*, const char*> cases[] = {
        {"a\tb", "a b"},          {"a\nb", "a b"},    {"a\u2028b", "a b"}, {"a\u200Bb", "ab"},
        {"a\u202Eb\u202C", "ab"}, {"\u200Fab", "ab"}, {"a\1b\177", "ab"},  {"\uFEFFab", "ab"}};
    for (const auto& [odd, plain] : cases) {
        for (Face face : {Face::Letters, Face::Display, Face::Device}) {
            EXPECT_EQ(pixelsOf(odd, face), pixelsOf(plain, face)) << odd;
            EXPECT_EQ(TextLine(odd, {face, 40}).width(), TextLine(plain, {face, 40}).width()) << odd;
        }
    }
    EXPECT_EQ(pixelsOf(std::string("a\0b", 3), Face::Display), pixelsOf("ab", Face::Display));
}

} // namespace
} // namespace zd
