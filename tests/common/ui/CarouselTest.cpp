/*
 * Drives the instruction carousel by its buttons and by its own timer, and reads the outcome from
 * where its panes stand. The tests shorten a state to three digits, the pages at the left, middle
 * and right, so "512" means that page 1 is in the middle. Time has to pass between a press and the
 * check, as the panes slide to their places.
 */
#include "common/ui/carousel/InstructionCarouselComponent.h"
#include "support/ModelTest.h"

#include <map>

namespace zd {
namespace {

// The tests wait exactly this long for a slide, so it has to match the carousel's own duration.
constexpr Seconds SLIDE{0.6};

struct Carousel : ModelTest {
    Carousel() {
        ripper->ripMovieClip("assets.zendrill.Instructions", "Page");
        carousel->setupInstructionsCarouselComponent(ripper, "Page");
    }

    /// The numbers of the pages at the three places, from the left. A pane that is under way is left out.
    std::string pages() const {
        std::map<double, char> pageAt;
        // The page number is the last character of the art's name, which works for up to nine
        // pages.
        for (const auto& pane : dynamic_cast<Sprite&>(*carousel->children().front()).children())
            pageAt[pane->x()] = pane->shownArt()->back();
        std::string shown;
        for (const double x : {-600, 0, 600}) shown += pageAt.contains(x) ? pageAt[x] : '-';
        return shown;
    }

    const SpriteRipperPtr ripper = std::make_shared<SpriteRipper>();
    const std::shared_ptr<InstructionCarouselComponent> carousel =
        stage().addChild(make<InstructionCarouselComponent>());
};

TEST_F(Carousel, PagesWrapInBothDirectionsAndASlideIgnoresFurtherPresses) {
    EXPECT_EQ(pages(), "512");
    for (const char* expected : {"451", "345"}) {
        carousel->prevInstruction();
        runFor(SLIDE);
        EXPECT_EQ(pages(), expected);
    }
    for (const char* expected : {"451", "512", "123"}) {
        carousel->nextInstruction();
        runFor(SLIDE / 2);
        // Pressed in mid-slide, both calls must be ignored; otherwise the page would be off by one
        // or the slide would turn back.
        carousel->nextInstruction();
        carousel->prevInstruction();
        runFor(SLIDE / 2);
        EXPECT_EQ(pages(), expected);
    }
    const Image shown = picture();
    int sidePaneDots = 0;
    // Every fifth pixel right of the window is sampled; a pane showing through would not be black.
    for (int x = 600; x < shown.width(); x += 5)
        for (int y = 0; y < 300; y += 5) sidePaneDots += shown.at(x, y) != Pixel::fromRgb(0);
    EXPECT_EQ(sidePaneDots, 0) << "The side pane is outside the window";
}

TEST_F(Carousel, APageRestsFourSecondsAfterEverySlide) {
    runFor(Seconds(3));
    // Three seconds of rest have already passed, but the slide starts the four seconds afresh.
    carousel->nextInstruction();
    runFor(SLIDE + Seconds(3.9));
    // Extra animation calls without any time passing must not shorten the rest.
    for (int frame = 0; frame < 10; ++frame) carousel->animateMe();
    EXPECT_EQ(pages(), "123");
    runFor(Seconds(0.2));
    EXPECT_EQ(pages(), "--4");
    runFor(SLIDE);
    EXPECT_EQ(pages(), "234");
}

TEST_F(Carousel, NothingMovesOnceItIsClearedInMidSlide) {
    const auto pane = dynamic_cast<Sprite&>(*carousel->children().front()).children().back();
    carousel->nextInstruction();
    runFor(SLIDE / 2);
    // Stopped halfway, the panes stay between the places, so none of the three shows a page.
    carousel->clearComponentData();
    const double x = pane->x();
    carousel->prevInstruction();
    runFor(Seconds(5));
    EXPECT_EQ(pane->x(), x);
    EXPECT_EQ(pages(), "---");
}

TEST_F(Carousel, APaneWrapsItsOwnPages) {
    const auto pane = make<InstructionsComponent>();
    pane->setupAnimatedSpriteComponent(ripper, "Page");
    pane->previousInstruction();
    EXPECT_EQ(pane->shownArt(), "Page5");
    pane->nextInstruction();
    EXPECT_EQ(pane->shownArt(), "Page1");
    // There are five pages, so 7 wraps round to 2.
    pane->setFrameNum(7);
    EXPECT_EQ(pane->frameNum(), 2);
}

} // namespace
} // namespace zd
