/*
 * Checks how a layout drawn for 1024 by 768 is placed on other screens, and how wider 1280 by 768
 * background art is fitted behind it. launch() sets the shared scale that ScaleTool then reads, so
 * it comes before any measurement. The parameterised tests run the same screens through both
 * tools, because layout and background must agree on where a point lands.
 */
#include "common/model/BackgroundScaleTool.h"
#include "common/model/FrameObject.h"
#include "common/model/ScaleTool.h"
#include "platform/art/MovieClip.h"
#include "support/ModelTest.h"

namespace zd {
namespace {

struct Screen {
    int width;
    int height;
    double scale;
    Point offset;
};

class ScreenTest : public ModelTest, public testing::WithParamInterface<Screen> {};

// Each scale is the larger of width / 1280 and height / 768, and the offset centres the scaled
// design screen, dropping fractions. For 1024 by 576 that is max(0.8, 0.75) = 0.8; the design
// becomes 819.2 by 614.4, leaving (1024 - 819.2) / 2 = 102 and (576 - 614.4) / 2 = -19.
INSTANTIATE_TEST_SUITE_P(Scaling, ScreenTest,
                         testing::Values(Screen{1024, 768, 1, {0, 0}}, Screen{2048, 1536, 2, {0, 0}},
                                         Screen{1280, 752, 1, {128, -8}}, Screen{1280, 720, 1, {128, -24}},
                                         Screen{960, 640, 640 / 768.0, {53, 0}}, Screen{1024, 576, 0.8, {102, -19}}),
                         [](const auto& test) {
                             return std::to_string(test.param.width) + "x" + std::to_string(test.param.height);
                         });

TEST_P(ScreenTest, TheDesignScreenIsScaledAndCentred) {
    const Screen& screen = GetParam();
    launch(screen.width, screen.height);
    const Point scaled = Point{100, 200} * screen.scale;
    // With false as the last argument the point is scaled without the centring offset.
    EXPECT_EQ(ScaleTool().translatePoint(100, 200, false), scaled);
    EXPECT_EQ(ScaleTool().translatePoint(100, 200), scaled + screen.offset);
}

TEST_P(ScreenTest, TheBackgroundFillsTheScreenAndLinesUpWithTheLayout) {
    const Screen& screen = GetParam();
    launch(screen.width, screen.height);
    // The design screen is the art's middle 1024 columns.
    const ClipPtr art = Clip::rectangle({128 + 100, 200, 50, 50}, 0xFF0000);
    const auto background = BackgroundScaleTool::createBackground(art, screen.width, screen.height, 1280, 768);
    EXPECT_EQ(background->globalBounds(), (Rect{0, 0, double(screen.width), double(screen.height)}));
    EXPECT_FALSE(background->bitmapData()->isPainted());

    const Image& image = background->bitmapData()->image();
    const Point corner = ScaleTool().translatePoint(100, 200);
    const int x = int(corner.x), y = int(corner.y);
    // The probes stay two pixels away from the computed corner, so rounding at the edge cannot
    // upset them.
    EXPECT_EQ(image.at(x + 2, y + 2), Pixel::fromRgb(0xFF0000));
    EXPECT_EQ(image.at(x - 2, y + 2), Pixel::fromRgb(0xFFFFFF));
    EXPECT_EQ(image.at(x + 2, y - 2), Pixel::fromRgb(0xFFFFFF));
}

using ScalingTest = ModelTest;

TEST_F(ScalingTest, TheFirstIpadGetsItsBackgroundAtHalfResolution) {
    launch();
    // The 1280 wide art loses 128 columns on the left, so the square starts at 228 - 128 = 100,
    // which is column 50 of the half-size image. Row 200 likewise becomes 100. The shown width
    // remains 1024.
    const auto background = BackgroundScaleTool::createBackground(Clip::rectangle({228, 200, 50, 50}, 0xFF0000), 1024,
                                                                  768, 1280, 768, true);
    EXPECT_EQ(background->width(), 1024);
    const Image& image = background->bitmapData()->image();
    EXPECT_EQ(image.width(), 512);
    EXPECT_EQ(image.at(50, 100), Pixel::fromRgb(0xFF0000));
    EXPECT_EQ(image.at(49, 100), Pixel::fromRgb(0xFFFFFF));
}

TEST_F(ScalingTest, AMissingBackgroundIsReported) {
    EXPECT_EQ(BackgroundScaleTool::createBackground(nullptr, 1024, 768, 1280, 768), nullptr);
    EXPECT_THAT(takeErrors(), testing::ElementsAre("bgAsset is NULL!"));
}

TEST_F(ScalingTest, StretchedPositionsRoundHalvesUp) {
    launch(1280, 960);
    const ScaleTool tool;
    // The scale is 960 / 768 = 1.25, so 2 becomes 2.5 and then 3, while -2 becomes -2.5 and then
    // -2. Widths keep their fraction.
    EXPECT_EQ(tool.rescaleX(2), 3);
    EXPECT_EQ(tool.rescaleY(-2), -2);
    EXPECT_EQ(tool.rescaleW(2), 2.5);
}

TEST_F(ScalingTest, ObjectsAreAlignedByTheirShownSizeAndOnlyClipsAreMovedInBulk) {
    launch(2560, 1536);
    const ScaleTool tool;
    const auto container = make<Sprite>();
    const auto other = container->addChild(make<Sprite>());
    const auto clip = container->addChild(make<MovieClip>(Clip::rectangle({0, 0, 101, 51}, 0)));

    tool.centreMC(*clip);
    // The clip's shown size is 101 by 51: (2560 - 101) / 2 = 1229.5 and (1536 - 51) / 2 = 742.5,
    // both cut.
    EXPECT_EQ(clip->position(), (Point{1229, 742}));
    tool.alignMCToRight(*clip, 10);
    tool.alignMCToBottom(*clip, 5);
    // Margins are scaled by 2 but the clip's size is not: 2560 - 101 - 20 = 2439 and 1536 - 51 -
    // 10 = 1475.
    EXPECT_EQ(clip->position(), (Point{2439, 1475}));
    tool.alignMCToLeft(*clip, 10);
    tool.alignMCToTop(*clip, 5);
    tool.scaleMCChildren(*container);
    // The left and top margins put the clip at (20, 10). Bulk scaling doubles that and adds the
    // centring offset, (2560 - 2048) / 2 = 256. The plain sprite is skipped.
    EXPECT_EQ(clip->position(), (Point{256 + 40, 20}));
    EXPECT_EQ(other->position(), Point());
    EXPECT_EQ(tool.widthScaleAmount(), 1.25);
}

TEST_F(ScalingTest, AFramesCloneScalesOnlyItsOffsets) {
    const FrameObject clone = FrameObject("Up", 3, -10.5, 4).clone(2);
    EXPECT_EQ(std::tuple(clone.frameName(), clone.frameIndex(), clone.xOffset(), clone.yOffset()),
              std::tuple("Up", 3, -21, 8));
}

} // namespace
} // namespace zd
