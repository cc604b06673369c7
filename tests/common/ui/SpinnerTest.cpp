/*
 * Steps a spinner frame by frame to check its rotation, its pictures and its choice of art.
 */
#include "common/ui/sprites/SpinnerComponent.h"
#include "support/ModelTest.h"

namespace zd {
namespace {

struct Spinner : ModelTest {
    const SpriteRipperPtr ripper = std::make_shared<SpriteRipper>();
    const std::shared_ptr<SpinnerComponent> spinner = make<SpinnerComponent>();
};

TEST_F(Spinner, TurnsInPlaceOnEveryFrameAndChangesItsPictureOnEveryThirdWhileEnabled) {
    spinner->setupSpinnerComponent(ripper, Point{40, 50}, SpinnerComponent::SPINNER_ASSET_BLACK, true);
    // Before enableMe() a step changes nothing.
    spinner->animateMe();
    EXPECT_EQ(spinner->rotation(), 0);

    spinner->enableMe();
    std::string shown;
    for (int frame = 0; frame < 6; ++frame) {
        spinner->animateMe();
        shown += spinner->shownArt()->back();
    }
    // The first enabled step already moves on to picture 2, and the next change comes three steps
    // later. Six steps of 12 degrees make the 72 below.
    EXPECT_EQ(shown, "222333");
    EXPECT_EQ(spinner->rotation(), 72);
    EXPECT_LT((spinner->globalBounds().centre() - Point{40, 50}).length(), 1);
}

TEST_F(Spinner, AnUnknownArtNameIsReportedUnlessTheViewHasRippedTheArt) {
    spinner->setupSpinnerComponent(ripper, std::nullopt, "pink");
    EXPECT_THAT(takeErrors(), testing::ElementsAre("Switch not found"));
    EXPECT_EQ(spinner->shownArt(), std::nullopt);

    // With the art already in the ripper and the last argument true, the unknown name does no harm
    // and the default art is shown.
    ripper->ripMovieClip(SpinnerComponent::WHITE_ART, SpinnerComponent::SPINNER_DEFAULT);
    const auto second = make<SpinnerComponent>();
    second->setupSpinnerComponent(ripper, std::nullopt, "pink", false, true);
    EXPECT_EQ(second->shownArt(), "SpinnerDefault1");
}

} // namespace
} // namespace zd
