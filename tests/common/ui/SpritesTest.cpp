/*
 * Covers the way from a vector clip to a moving sprite. A SpriteRipper turns clips into named
 * frames, and static or animated sprites look these up by name and show them. The first tests
 * check names, sizes and warnings of the ripper; the Animation tests step a sprite by hand and
 * read the shown frames as a string of digits.
 */
#include "common/ui/sprites/AnimatedSpriteComponent.h"
#include "common/ui/sprites/StaticSpriteComponent.h"
#include "support/ModelTest.h"

namespace zd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Four frames of a red box that moves to the right, with labels on the first and the third.
ClipPtr movingBox() {
    return ArtLibrary::fromBundle("test", R"({"clips": {"box": {"frames": 4, "labels": {"up": 1, "down": 3}, "layers": [
        {"box": [-10.7, 0, 30, 20], "fill": "#FF0000", "x": {"1": 0, "4": 30}}]}}})")
        .clip("box");
}

std::vector<std::string> namesOf(const Sequence& sequence) {
    std::vector<std::string> names;
    for (const FrameObject& frame : sequence) names.push_back(frame.frameName());
    return names;
}

using Sprites = ModelTest;

TEST_F(Sprites, FramesAreNamedByLabelOrNumberAndTheFirstOfANameIsFound) {
    SpriteRipper ripper;
    ripper.ripButton(movingBox(), "Btn");
    ripper.ripMovieClip(movingBox(), "Clip");
    ripper.ripAvatarMainItem(movingBox(), "Hat");
    ripper.ripSprite(movingBox(), "Clip1");
    // A name that is already there is skipped without a warning when duplicates are not allowed.
    ripper.ripMovieClip(movingBox(), "Clip", {.duplicateRipsAllowed = false});

    EXPECT_THAT(namesOf(ripper.getAnimArBySequenceName("Btn_down")), ElementsAre("Btn_down1", "Btn_down2"));
    EXPECT_EQ(ripper.getAnimArBySequenceName("Clip").size(), 4u);
    EXPECT_THAT(namesOf(ripper.getAnimArBySequenceName("Hat_down")), ElementsAre("Hat_down1"));
    // The button fills indices 0 to 3, so the first Clip1 is the movie clip's at 4, not the later
    // sprite of the same name. With two frames for the hat, one per label, the total is 4 + 4 + 2
    // + 1 = 11.
    EXPECT_EQ(ripper.retrieveFrameIndex("Clip1"), 4);
    EXPECT_EQ(ripper.frameLabelsLength(), 11u);
    EXPECT_EQ(console, "");

    ripper.destroySpriteRipper();
    EXPECT_THAT(ripper.getAnimArBySequenceName("Clip"), ElementsAre());
    EXPECT_THAT(console, HasSubstr("!----Sequence: Clip not found----!"));
}

TEST_F(Sprites, RippingScalesCutsTowardZeroAndPaintsNothingYet) {
    launch(2048, 1536);
    const size_t bytesBefore = BitmapData::liveBytes();
    const auto ripper = std::make_shared<SpriteRipper>();
    ripper->ripSprite(movingBox(), "box", {.rescaleH = 2});
    // Ripping takes up no bitmap memory; the pixels come with drawing.
    EXPECT_EQ(BitmapData::liveBytes(), bytesBefore);

    // The stage doubles the art and rescaleH doubles its height again. The left edge, -10.7 * 2 =
    // -21.4, is cut to -21, hence 79. The clone halves the cut value to -10.5 and does not cut
    // again, hence 89.5.
    const std::pair<SpriteRipperPtr, Rect> cases[] = {{ripper, {79, 100, 60, 80}},
                                                      {ripper->clone(0.5), {89.5, 100, 30, 40}}};
    for (const auto& [source, bounds] : cases) {
        // The larger sprite would otherwise still colour the pixel that is checked for the smaller
        // one.
        stage().removeChildren();
        const auto sprite = stage().addChild(make<StaticSpriteComponent>());
        sprite->setupStaticSpriteComponent(source, "box", Point{100, 100});
        EXPECT_EQ(sprite->globalBounds(), bounds);
        EXPECT_EQ(picture().at(110, 130), Pixel::fromRgb(0xFF0000));
    }
}

TEST_F(Sprites, WhatIsMissingIsWarnedOfUnderTheRippersName) {
    SpriteRipper ripper;
    ripper.ripSprite(Art(), "nothing");
    EXPECT_THAT(console, testing::AllOf(HasSubstr("!----UnnamedRipper_1---!"), HasSubstr("Class not found")));

    ripper.setRipperName("Menu");
    ripper.ripInitMovieClip(nullptr, "Ghost");
    ripper.ripSprite(movingBox(), "box");
    // Names are case-sensitive. The two failed rips left no entry behind, so "box" has index 0.
    EXPECT_FALSE(ripper.getFrameObjectByLabel("Box"));
    ripper.reportFrameLabels();
    for (const char* line :
         {"Menu, $movieClip is null! - Ghost", "!---Frame: Box not found", "Menu, frameLabel[0] = box"})
        EXPECT_THAT(console, HasSubstr(line));
}

struct SteerableSprite : AnimatedSpriteComponent {
    using AnimatedSpriteComponent::setStateFunc;
    using AnimatedSpriteComponent::updateCurAnimFrame;
};

struct Animation : ModelTest {
    Animation() {
        const auto ripper = std::make_shared<SpriteRipper>();
        ripper->ripMovieClip(movingBox(), "F");
        sprite->setupAnimatedSpriteComponent(ripper, "F");
        sprite->enableMe();
    }

    /// The number of the frame shown after each of some stage frames.
    std::string play(int frames) {
        std::string shown;
        while (frames-- > 0) {
            sprite->animateMe();
            // The last character is enough as long as a sequence has fewer than ten frames.
            shown += sprite->shownArt()->back();
        }
        return shown;
    }

    std::shared_ptr<SteerableSprite> sprite = make<SteerableSprite>();
};

TEST_F(Animation, TicksEveryFifthFrameAndKeepsItsCountWhileDisabled) {
    EXPECT_EQ(play(17), "22222333334444411");
    sprite->disableMe();
    EXPECT_EQ(play(6), "111111");
    sprite->enableMe();
    // Two of the five frames for picture 1 had passed before the pause, so three more follow. The
    // six disabled ones do not count.
    EXPECT_EQ(play(4), "1112");
}

TEST_F(Animation, FreezingOrAMissingFrameKeepsThePicture) {
    sprite->setFrameSkip(0);
    sprite->freezeAnim();
    sprite->overrideCurAnimFrame(2);
    // Indices start at 0, so 2 shows picture 3. There is no frame 9 and the picture stays, but
    // once unfrozen the animation wraps round to 1 instead of going on to 4.
    sprite->overrideCurAnimFrame(9);
    EXPECT_EQ(play(2), "33");
    sprite->unfreezeAnim();
    EXPECT_EQ(play(2), "12");
    sprite->setupDefaultLoop("never ripped");
    EXPECT_EQ(play(6), "222222");
}

TEST_F(Animation, ItLoopsOrHoldsItsEndInEitherDirection) {
    sprite->setFrameSkip(0);
    const struct {
        bool loops, reversed;
        std::string shown;
    } cases[] = {{true, false, "4123"}, {true, true, "2143"}, {false, false, "4444"}, {false, true, "2111"}};
    for (const auto& c : cases) {
        sprite->setCurAnimFrame(2);
        // The state function takes the place of the default loop and runs once per tick, here on
        // every frame because the skip is 0.
        sprite->setStateFunc([&] { sprite->updateCurAnimFrame(c.loops, c.reversed); });
        EXPECT_EQ(play(4), c.shown);
    }
}

TEST_F(Animation, AStateFunctionThatFailsIsReportedAndTheRedrawFollows) {
    sprite->setCurAnimFrame(2);
    sprite->setStateFunc([] { throw std::runtime_error("broken"); });
    // Ticks fall on the first and the sixth frame, which gives two errors. Picture 3 appears in
    // spite of them.
    EXPECT_EQ(play(6), "333333");
    EXPECT_THAT(takeErrors(), ElementsAre("broken", "broken"));
}

} // namespace
} // namespace zd
