/*
 * Runs a tween of 0.1 seconds on a sprite by stepping the clock frame by frame, and checks the
 * values on the way and how often completion is reported. Six frames make a whole run, so the
 * expected values can be worked out by hand. The easing curves and the explosion are checked apart
 * from that fixture.
 */
#include "platform/display/Tween.h"
#include "platform/display/Explosion.h"
#include "support/PlatformTest.h"

namespace zd {
namespace {

struct Tweens : PlatformTest {
    Tweens() {
        tween.setOnComplete([this] { ++completions; });
    }

    // Declared before the tween, which is built from it.
    std::shared_ptr<Sprite> sprite = make<Sprite>();
    Tween tween{*sprite, Seconds(0.1)};
    int completions = 0;
};

TEST_F(Tweens, NewTargetsRestartFromThePresentValues) {
    tween.to({.x = 60, .alpha = 0});
    runFrames(3);
    EXPECT_NEAR(sprite->x(), 30, 1e-6);

    // The run starts afresh from x = 30 and takes its full six frames, so three bring it to 15.
    // The alpha, not named again, still reaches its earlier target, and the run that was replaced
    // does not count as completed.
    tween.to({.x = 0});
    runFrames(3);
    EXPECT_NEAR(sprite->x(), 15, 1e-6);
    runFrames(3);
    EXPECT_EQ(sprite->x(), 0);
    EXPECT_EQ(sprite->alpha(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, PausingEndingAndCancelling) {
    tween.to({.x = 60});
    tween.setPaused(true);
    runFrames(10);
    EXPECT_EQ(sprite->x(), 0);
    tween.end();
    tween.end();
    EXPECT_EQ(sprite->x(), 60);

    tween.to({.x = 0});
    tween.cancel();
    runFrames(10);
    EXPECT_EQ(sprite->x(), 60);

    tween.to({.x = 0});
    // The tween does not keep the sprite alive, and the frames that follow must pass without
    // touching it or reporting completion.
    sprite.reset();
    runFrames(10);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, ReflectedRunsComeBackToTheStart) {
    tween.setReflectedRuns(2);
    tween.to({.x = -12});
    // Each run takes six frames at 2 pixels a frame: after seven the sprite has been to -12 and
    // come back by 2. Completion is reported once, after both runs.
    runFrames(7);
    EXPECT_NEAR(sprite->x(), -10, 1e-6);
    runFrames(5);
    EXPECT_EQ(sprite->x(), 0);
    EXPECT_EQ(completions, 1);
}

TEST(Easings, RunFromZeroToOneWithoutJumps) {
    using namespace easing;
    for (const Easing ease : {sineOut, strongIn, backIn, bounceOut, elasticOut}) {
        EXPECT_NEAR(ease(0), 0, 1e-3);
        EXPECT_NEAR(ease(1), 1, 1e-3);
        for (double t = 0; t < 0.999; t += 0.001) ASSERT_NEAR(ease(t), ease(t + 0.001), 0.02) << t;
    }
}

TEST_F(Tweens, AnExplosionStartsAsThePictureAndFliesOutward) {
    const auto explosion = make<Explosion>(std::make_shared<BitmapData>(Image(100, 60)), 24, 4, 1000);
    EXPECT_EQ(explosion->contentBounds(), (Rect{0, 0, 100, 60}));
    runFor(Seconds(0.5));
    EXPECT_TRUE(explosion->contentBounds().contains({-50, -50}) && explosion->contentBounds().contains({150, 110}));
    explosion->killAllPieces();
    EXPECT_TRUE(explosion->contentBounds().isEmpty());
}

} // namespace
} // namespace zd
