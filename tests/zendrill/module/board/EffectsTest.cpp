/*
 * Checks the two slime effects: the strand between a tile's home and its carried copy, and the
 * drops that spray when a tile lands or is tapped. Drops are first shown as separate objects from
 * a limited cache and are then baked into a picture, which frees them for later splats. The random
 * source is replaced where the number, place or size of the drops matters.
 */
#include "platform/time/Random.h"
#include "zendrill/module/board/BoardTest.h"

#include <random>

namespace zd {
namespace {

using namespace testing;

class EffectsTest : public BoardTest {
protected:
    EffectsTest() { start(); }

    // The splat layer's first child holds the loose drops and its last the baked ones. Hidden
    // drops are spare ones and are left out.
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
    // Passes the 5 pixels that a drag needs, so that the lengths below stretch the strand.
    moveTo(anchor + Point{0, 12});
    // The art changes between 17 and 18 pixels, and 340 is the last length that holds.
    for (const auto& [length, frame] : {std::pair{17.0, 0}, {18, 1}, {110, 10}, {340, 30}}) {
        stage().pointerMove(anchor + Point{0, length});
        EXPECT_EQ(strand.getCurAnimFrame(), frame) << length;
    }
    EXPECT_TRUE(strand.visible());
    EXPECT_DOUBLE_EQ(strand.rotation(), 90);

    // At 341 the strand snaps. Going back to 100 does not mend it, and 350 does not snap it a
    // second time.
    for (const double length : {341, 100, 350}) {
        stage().pointerMove(anchor + Point{0, length});
        EXPECT_FALSE(strand.visible());
        EXPECT_EQ(heard[StretchySlime::SPLAT_SNAPPED], 1);
    }
    release();
    // Lets the copy land first, as presses are ignored during its flight.
    runFrames(10);
    press(anchor);
    EXPECT_TRUE(strand.visible());
    release();
    EXPECT_FALSE(strand.visible());
    // A colour without a strand of its own gets the green one.
    EXPECT_EQ(slime->pickStretchySlime("none").shownArt(), "stretchySplatGreen1");
}

TEST_F(EffectsTest, DropsSprayOnPastTheTileAndInARingInItsColour) {
    Random::getInstance().setSource([] { return 0.5; });
    const Point centre = centreOf('C');
    drag(centre, centre + Point{600, 0});
    // Read while the copy is still flying, because the board lets go of its current tile once that
    // is home.
    const std::string color = board->curStageTile()->slimeColor();
    // The drops are baked soon after the tile lands.
    for (int frame = 0; frame < 10 && drops().empty(); ++frame) runFrames(1);

    ASSERT_THAT(drops(), SizeIs(16));
    // The copy flies to the left, so the spray lies left of the centre, 125 pixels out for the
    // first drop. The last belongs to the ring, at 85.
    EXPECT_NEAR((drops().front()->position() - (centre - Point{125, 0})).length(), 0, 0.001);
    EXPECT_NEAR((drops().back()->position() - (centre - Point{85, 0})).length(), 0, 0.001);
    for (const DisplayObject* drop : drops()) EXPECT_EQ(drop->shownArt(), color + "4");
}

TEST_F(EffectsTest, DropsAreBakedWhereTheyLieAndCostNoMemoryBefore) {
    // Each tap now makes 20 drops, all of one colour.
    Random::getInstance().setSource([dice = std::mt19937(1)]() mutable { return 0.84 + dice() % 160 / 1000.0; });
    const auto tap = [] { click(centreOf('O')); };
    // Tells for each pixel whether slime is on it. The board is hidden meanwhile, since its tiles
    // cover the drops, and shown again so that the next tap finds it.
    const auto slimedPixels = [this] {
        board->setVisible(false);
        const Image shown = picture();
        board->setVisible(true);
        std::vector<bool> slimed;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) slimed.push_back(shown.at(x, y).g > 0);
        return slimed;
    };
    tap();
    EXPECT_THAT(drops(), SizeIs(20));
    EXPECT_TRUE(splats->children().back()->contentBounds().isEmpty());
    const std::vector<bool> shown = slimedPixels();
    runFrames(10);
    // The loose drops are gone but the picture is the same, so baking has moved nothing.
    EXPECT_THAT(drops(), IsEmpty());
    EXPECT_TRUE(slimedPixels() == shown);

    // With no frame between them, the eighth tap needs drops that the second showed, and bakes them first.
    for (int count = 2; count < 8; ++count) tap();
    const std::vector<bool> beforeReuse = slimedPixels();
    tap();
    const std::vector<bool> afterReuse = slimedPixels();
    // A pixel that had slime before must keep it; new slime may appear anywhere.
    for (size_t pixel = 0; pixel < afterReuse.size(); ++pixel) ASSERT_TRUE(afterReuse[pixel] || !beforeReuse[pixel]);
    EXPECT_THAT(drops(), SizeIs(SplatLayer::NUM_SPLATS_IN_CACHE));
    runFrames(60);
    EXPECT_THAT(drops(), IsEmpty());
    EXPECT_TRUE(slimedPixels() == afterReuse);
}

} // namespace
} // namespace zd
