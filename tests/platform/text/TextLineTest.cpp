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

} // namespace
} // namespace zd
