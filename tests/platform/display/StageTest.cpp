/*
 * Builds small scenes of squares on the shared stage and checks their geometry, where the
 * pointer's events go, what asks for a redraw, and when pictures are painted and take up memory.
 * The input tests follow one path: they add squares, register the wanted types with record, drive
 * the pointer, then compare heard, which holds one "type name" entry per event in order of
 * arrival. Squares added later lie above earlier ones in the same place, so the order of adding
 * decides which one the pointer meets.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/UpcomingPictures.h"
#include "support/PlatformTest.h"

#include <fstream>
#include <unistd.h>

namespace zd {
namespace {

using testing::ElementsAre;

const Pixel RED = Pixel::fromRgb(0xFF0000);
const Pixel BLACK = Pixel::fromRgb(0);

struct Display : PlatformTest {
    /// A red square of 100 pixels.
    static std::shared_ptr<Sprite> square(Sprite& parent, std::string_view name, Point at = {}) {
        const auto sprite = parent.addChild(make<Sprite>());
        sprite->setName(name);
        sprite->setXY(at);
        // The events recorded in these tests name the sprite and not this shape, which has no name
        // of its own and only gives the sprite an area to hit.
        sprite->addChild(make<Shape>(Rect{0, 0, 100, 100}, RED));
        return sprite;
    }

    // The listeners sit on the stage, so they hear what bubbles up from the squares. The target's
    // name is noted, not the stage's, unless the stage itself is the target: it has no name here,
    // which leaves "click " with nothing after the space.
    void record(std::initializer_list<std::string_view> types) {
        for (const std::string_view type : types)
            stage().addEventListener(type, this, [this](Event& event) {
                heard.push_back(event.type() + " " + event.targetAs<DisplayObject>()->name());
            });
    }

    std::vector<std::string> heard;
};

/// The memory that the process holds in use, in bytes.
int64_t residentBytes() {
    // The first two numbers in statm are the total and the resident size, both counted in pages,
    // so the second has to be multiplied by the page size.
    std::ifstream statm("/proc/self/statm");
    int64_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

TEST_F(Display, BoundsAndHitTestsFollowEveryTransform) {
    const auto parent = stage().addChild(make<Sprite>());
    parent->setXY({300, 100});
    parent->setScale(2);
    const auto child = square(*parent, "child", {10, 20});
    const auto other = square(stage(), "other", {100, 100});
    EXPECT_EQ(child->getBounds(*parent), (Rect{10, 20, 100, 100}));
    // The child's corner lies on the stage at 300 + 2 * 10 = 320 and 100 + 2 * 20 = 140. Less the
    // other square's corner at (100, 100), that is (220, 40), and the parent's scale doubles the
    // size to 200.
    EXPECT_EQ(child->getBounds(*other), (Rect{220, 40, 200, 200}));
    EXPECT_EQ(parent->width(), 200);

    // The square turns about its top left corner, which stays at (100, 100), into a diamond that
    // reaches from about x = 29 to 171 and down to y = 241. The point (35, 105) lies in the box
    // around the diamond but outside the diamond itself, so only the exact test, asked for with
    // true, refuses it. The point (100, 170) is on the upright diagonal, well inside.
    other->setRotation(45);
    EXPECT_TRUE(other->hitTestPoint({35, 105}));
    EXPECT_FALSE(other->hitTestPoint({35, 105}, true));
    EXPECT_TRUE(other->hitTestPoint({100, 170}, true));
}

TEST_F(Display, ThePointerReachesTheTopmostObjectThatTakesIt) {
    const auto below = square(stage(), "below");
    const auto above = square(stage(), "above");
    const auto inner = square(*above, "inner");
    record({PointerEvent::CLICK});

    // The changes add up, as none is undone. At first the innermost square takes the click;
    // without mouse children its parent does; once the parent is disabled too, the click falls
    // through to the square below; and when a mask leaves that one just its first 20 pixels, (50,
    // 50) misses it and the stage itself is the target.
    const std::function<void()> changes[] = {
        [] {},
        [&] { above->setMouseChildren(false); },
        [&] { above->setMouseEnabled(false); },
        [&] {
            below->setMask(make<Shape>(Rect{0, 0, 20, 20}, RED));
        },
    };
    for (const auto& change : changes) {
        change();
        click({50, 50});
    }

    EXPECT_THAT(heard, ElementsAre("click inner", "click above", "click below", "click "));
}

TEST_F(Display, AClickNeedsThePressAndTheReleaseOnOneObject) {
    square(stage(), "a")->setButtonMode(true);
    square(stage(), "b", {100, 0});
    record({PointerEvent::MOUSE_OVER, PointerEvent::MOUSE_OUT, PointerEvent::MOUSE_UP, PointerEvent::CLICK});

    // The press lands on a and the release on b, which begins at x = 100. The release is still
    // told to b as a mouseUp, but no click follows for either square. The hand shows over a
    // because of its button mode, and goes as the pointer reaches b.
    stage().pointerDown({50, 50});
    EXPECT_EQ(stage().cursor(), Cursor::Hand);
    stage().pointerUp({150, 50});
    EXPECT_EQ(stage().cursor(), Cursor::Arrow);
    // The new square covers b while the pointer rests at (150, 50). No pointer call follows, so it
    // is the frame that finds out what now lies under the pointer and raises the mouseOut and
    // mouseOver.
    square(stage(), "newcomer", {100, 0});
    runFrames(1);

    EXPECT_THAT(heard, ElementsAre("mouseOver a", "mouseOut a", "mouseOver b", "mouseUp b", "mouseOut b",
                                   "mouseOver newcomer"));
}

TEST_F(Display, TheSecondClickOfADoubleClickNeverReachesWhatTheFirstBroughtUp) {
    const auto first = square(stage(), "first");
    std::shared_ptr<Sprite> second;
    first->addEventListener(PointerEvent::CLICK, this, [&](Event&) {
        // The handler runs again for later clicks on the first square, and the check keeps it from
        // stacking up more squares.
        if (!second) second = square(stage(), "second");
    });
    record({PointerEvent::MOUSE_DOWN, PointerEvent::CLICK});
    const auto clickTimes = [](int clicks) {
        stage().pointerDown({50, 50}, clicks);
        stage().pointerUp({50, 50});
    };

    // The first click brings up the second square, so clicks two and three of the same series land
    // on something that was not there when the series began, and are dropped whole, press
    // included.
    clickTimes(1);
    clickTimes(2);
    clickTimes(3);
    // With the second square disabled, both clicks of a new series reach the first one. The count
    // alone therefore does not drop a click; what lies under it has to have come up since the
    // series began.
    second->setMouseEnabled(false);
    clickTimes(1);
    clickTimes(2);
    second->setMouseEnabled(true);
    // A count of 1 starts a new series, and by now the second square has been there from its
    // start, so it gets the click.
    clickTimes(1);

    EXPECT_THAT(heard, ElementsAre("mouseDown first", "click first", "mouseDown first", "click first",
                                   "mouseDown first", "click first", "mouseDown second", "click second"));
}

TEST_F(Display, ADoubleClickThatMovesOnReachesWhatWasThereOrWhatItCarried) {
    square(stage(), "a");
    square(stage(), "b", {100, 0});
    const auto carried = square(stage(), "carried", {0, 200});
    // The first click at (10, 250) moves the square from x = 0 to 30. The second press at (35,
    // 250) hits it in its new place and must reach it, since the square is not new, just moved.
    carried->addEventListener(PointerEvent::CLICK, this, [&](Event&) { carried->setX(carried->x() + 30); });
    record({PointerEvent::MOUSE_DOWN, PointerEvent::CLICK});

    // The host counts a press near the one before as the second of a double click, even on the next object.
    for (const auto& [first, second] : {std::pair<Point, Point>{{90, 50}, {110, 50}}, {{10, 250}, {35, 250}}}) {
        click(first);
        stage().pointerDown(second, 2);
        stage().pointerUp(second);
    }

    EXPECT_THAT(heard, ElementsAre("mouseDown a", "click a", "mouseDown b", "click b", "mouseDown carried",
                                   "click carried", "mouseDown carried", "click carried"));
}

TEST_F(Display, AFingerRaisesBothKindsOfEventAndNeverHovers) {
    stage().setTouchInput(true);
    square(stage(), "a");
    record({PointerEvent::TOUCH_OVER, PointerEvent::TOUCH_BEGIN, PointerEvent::MOUSE_DOWN, PointerEvent::TOUCH_TAP,
            PointerEvent::CLICK, PointerEvent::TOUCH_OUT});

    // Before a press there is no finger on the screen, so a move raises nothing. With a mouse the
    // same move would count as hovering.
    stage().pointerMove({50, 50});
    EXPECT_THAT(heard, ElementsAre());
    click({50, 50});
    EXPECT_THAT(heard,
                ElementsAre("touchOver a", "touchBegin a", "mouseDown a", "touchTap a", "click a", "touchOut a"));
}

TEST_F(Display, AFingerLeavesNothingHoveredAfterASecondTapThatIsDropped) {
    stage().setTouchInput(true);
    const auto first = square(stage(), "first");
    first->addEventListener(PointerEvent::CLICK, this, [this](Event&) { square(stage(), "second"); });
    record({PointerEvent::TOUCH_OVER, PointerEvent::TOUCH_BEGIN, PointerEvent::TOUCH_OUT});

    // The first tap goes to the first square and its click puts the second on top. The next tap is
    // dropped, so there is no touchBegin for the second square, but its touchOver must still be
    // matched by a touchOut or it would stay hovered with no finger there.
    click({50, 50});
    stage().pointerDown({50, 50}, 2);
    stage().pointerUp({50, 50});

    EXPECT_THAT(heard, ElementsAre("touchOver first", "touchBegin first", "touchOut first", "touchOver second",
                                   "touchOut second"));
}

TEST_F(Display, TheStageKeepsWithinItsShapesAndLeavesAScreenWithinAPixelWhole) {
    using Size = std::pair<int, int>;
    // A window that is too wide gives up width, and one that is too tall gives up height. For
    // 1600x768 the widest stage is 768 * 16 / 9 = 1365.33, rounded up to 1366, so a 1366x768
    // screen, a fraction of a pixel too wide, is used whole. For 1000x1000 the height falls to
    // 1000 * 3 / 4 = 750.
    stage().setShapeLimits(4.0 / 3, 16.0 / 9);
    const std::pair<Size, Size> cases[] = {{{1600, 768}, {1366, 768}},   {{1366, 768}, {1366, 768}},
                                           {{1920, 1080}, {1920, 1080}}, {{1000, 1000}, {1000, 750}},
                                           {{1280, 1024}, {1280, 960}},  {{1024, 768}, {1024, 768}}};
    for (const auto& [window, stageSize] : cases) {
        stage().setSize(window.first, window.second);
        EXPECT_EQ(Size(stage().stageWidth(), stage().stageHeight()), stageSize) << window.first << "x" << window.second;
    }
}

TEST_F(Display, OnlyChangesThatCanBeSeenAskForARedraw) {
    const auto shown = square(stage(), "shown");
    const auto hidden = square(stage(), "hidden");
    hidden->setVisible(false);
    // Drawing once settles the redraw that building the scene asked for, so that what follows is
    // judged by itself.
    picture();

    // Setting the position that the square already has changes nothing, and moving a hidden square
    // cannot be seen. Frames that pass do not ask for a redraw either.
    shown->setXY({0, 0});
    hidden->setX(5);
    runFrames(3);
    EXPECT_FALSE(stage().needsRedraw());
    shown->setAlpha(0.5);
    EXPECT_TRUE(stage().needsRedraw());
}

TEST_F(Display, ASubtreeIsDrawnIntoABitmapWithItsMasks) {
    const auto holder = make<Sprite>();
    const auto masked = square(*holder, "masked", {10, 0});
    // The mask is a child of the holder, so its 30 pixels are counted from the holder's corner and
    // not from the square's, which starts at 10. What remains of the square is x from 10 to 29 and
    // y from 0 to 29.
    masked->setMask(holder->addChild(make<Shape>(Rect{0, 0, 30, 30}, BLACK)));
    const auto baked = std::make_shared<BitmapData>(Image(50, 50));
    baked->draw(*holder);
    stage().addChild(make<Bitmap>(baked))->setX(100);

    // The bitmap stands at x = 100, which puts the red between 110 and 129. At (5, 5) the mask
    // covers the picture but the square does not: the pixel must stay clear, or the mask's own
    // black has been drawn.
    const Image shot = picture();
    EXPECT_EQ(shot.at(110, 29), RED);
    EXPECT_EQ(shot.at(109, 29), BLACK);
    EXPECT_EQ(shot.at(130, 29), BLACK);
    EXPECT_EQ(baked->image().at(5, 5), Pixel{});
}

TEST_F(Display, APictureIsPaintedWhenFirstShownAndCountedWhileAlive) {
    const size_t before = BitmapData::liveBytes();
    stage().addChild(make<Bitmap>(std::make_shared<BitmapData>(10, 10, [] { return Image(10, 10, RED); })));
    // Until it is painted the picture counts for nothing, though its size is known. Painting adds
    // 10 * 10 pixels of 4 bytes, 400 in all, and removing the bitmap, its last owner, takes them
    // off again.
    EXPECT_EQ(BitmapData::liveBytes(), before);
    EXPECT_EQ(picture().at(9, 9), RED);
    EXPECT_EQ(BitmapData::liveBytes(), before + 400);
    stage().removeChildren();
    EXPECT_EQ(BitmapData::liveBytes(), before);
}

TEST_F(Display, ANewClearPictureTakesUpMemoryOnlyOncePainted) {
    constexpr int SIDE = 4096;
    const int64_t before = residentBytes();
    Image clear(SIDE, SIDE);
    const auto bytes = static_cast<int64_t>(clear.byteCount());
    // At 4 bytes a pixel the image is 64 MiB. The process may grow by less than 16 MiB when it is
    // made and must grow by more than 32 once it is filled. The wide margins leave room for
    // whatever else the process does with memory meanwhile.
    EXPECT_LT(residentBytes() - before, bytes / 4);
    EXPECT_EQ(clear.at(SIDE - 1, SIDE - 1), Pixel{});

    std::fill_n(clear.data(), SIDE * SIDE, RED);
    EXPECT_GT(residentBytes() - before, bytes / 2);
    const Image red(SIDE, SIDE, RED);
    EXPECT_EQ(red, clear);
}

TEST_F(Display, APictureGivenToABitmapIsAnnouncedForPaintingAhead) {
    const auto picture = [] { return std::make_shared<BitmapData>(1, 1, [] { return Image(1, 1, RED); }); };
    const BitmapDataPtr first = picture(), second = picture();
    const auto bitmap = make<Bitmap>(first);
    bitmap->setBitmapData(second);
    UpcomingPictures& upcoming = UpcomingPictures::getInstance();
    // Both ways of giving a bitmap its picture, at its making and later, announce it. They come
    // out in the order they were given, and null says that none is left.
    EXPECT_EQ(upcoming.takeNext(), first);
    EXPECT_EQ(upcoming.takeNext(), second);
    EXPECT_EQ(upcoming.takeNext(), nullptr);
}

} // namespace
} // namespace zd
