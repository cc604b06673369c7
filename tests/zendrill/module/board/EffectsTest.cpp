#include "platform/time/Random.h"
#include "zendrill/module/board/BoardTest.h"

namespace zd {
namespace {

using namespace testing;

class EffectsTest : public BoardTest {
protected:
    EffectsTest() { start(); }

    std::vector<const DisplayObject*> drops() const {
        std::vector<const DisplayObject*> shown;
        for (const auto& drop : dynamic_cast<const Sprite&>(*splats->children().front()).children())
            if (drop->visible()) shown.push_back(drop.get());
        return shown;
    }
};

TEST_F(EffectsTest, TheStrandStretchesAfterTheTileAndSnapsOnce) {
    const Point anchor = centreOf('C');
    stage().pointerMove(anchor);
    runFrames(10);
    press(anchor);
    const StretchySlime& strand = slime->pickStretchySlime(board->curStageTile()->slimeColor());
    EXPECT_EQ(strand.position(), anchor);
    moveTo(anchor + Point{0, 12});
    for (const auto& [length, frame] : {std::pair{17.0, 0}, {18, 1}, {110, 10}, {340, 30}}) {
        stage().pointerMove(anchor + Point{0, length});
        EXPECT_EQ(strand.getCurAnimFrame(), frame) << length;
    }
    EXPECT_TRUE(strand.visible());
    EXPECT_DOUBLE_EQ(strand.rotation(), 90);

    for (const double length : {341, 100, 350}) {
        stage().pointerMove(anchor + Point{0, length});
        EXPECT_FALSE(strand.visible());
        EXPECT_EQ(heard[StretchySlime::SPLAT_SNAPPED], 1);
    }
    release();
    runFrames(10);
    press(anchor);
    EXPECT_TRUE(strand.visible());
    release();
    EXPECT_FALSE(strand.visible());
    EXPECT_EQ(slime->pickStretchySlime("none").shownArt(), "stretchySplatGreen1");
}

TEST_F(EffectsTest, DropsSprayOnPastTheTileAndInARingInItsColour) {
    Random::getInstance().setSource([] { return 0.5; });
    const Point centre = centreOf('C');
    drag(centre, centre + Point{600, 0});
    const std::string color = board->curStageTile()->slimeColor();
    runFrames(10);

    ASSERT_THAT(drops(), SizeIs(16));
    EXPECT_NEAR((drops().front()->position() - (centre - Point{125, 0})).length(), 0, 0.001);
    EXPECT_NEAR((drops().back()->position() - (centre - Point{85, 0})).length(), 0, 0.001);
    for (const DisplayObject* drop : drops()) EXPECT_EQ(drop->shownArt(), color + "4");
}

TEST_F(EffectsTest, DropsAreBakedIntoOnePictureThatCostsNothingBefore) {
    Random::getInstance().setSource([] { return 0.999; });
    const auto tapAndLook = [this] {
        click(centreOf('O'));
        stage().pointerLeave();
        return picture();
    };
    for (int tap = 0; tap < 5; ++tap) tapAndLook();
    EXPECT_THAT(drops(), SizeIs(100));
    const size_t bytesBefore = BitmapData::liveBytes();
    const size_t objectsBefore = DisplayObject::liveCount();

    const Image after = tapAndLook();
    EXPECT_THAT(drops(), IsEmpty());
    EXPECT_EQ(BitmapData::liveBytes(), bytesBefore + after.byteCount());
    const Point ring = centreOf('O') + Point{120, 0};
    board->setVisible(false);
    EXPECT_NE(picture().at(int(ring.x), int(ring.y)), Pixel::fromRgb(0));

    board->setVisible(true);
    for (int tap = 0; tap < 13; ++tap) click(centreOf('O'));
    EXPECT_THAT(drops(), SizeIs(20));
    EXPECT_EQ(DisplayObject::liveCount(), objectsBefore + 1);
}

} // namespace
} // namespace zd
