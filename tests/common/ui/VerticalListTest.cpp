/*
 * Drives a scrolling list by pointer, wheel and code, and reads the result from the positions of
 * its parts. The content is the list's first child and moves up to negative y as it scrolls; the
 * scroll bar, once made, is the last child. Input acts at once or in the next frame, while flings,
 * snaps and scrolls to a selected item glide on after it, so the tests run the clock before they
 * check where these end. Most numbers follow from a window 150 high and rows of 100.
 */
#include "common/ui/base/QLView.h"
#include "common/ui/lists/VerticalListComponentTablet.h"
#include "support/ModelTest.h"

namespace zd {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr Seconds GLIDE{0.2};
const Pixel ROW_COLOUR = Pixel::fromRgb(0x0000FF);

struct ListView : QLView {
    const std::shared_ptr<VerticalListComponentTablet> list = adopt(make<VerticalListComponentTablet>());
};

/// A list at the stage's origin, whose window is 200 wide and 150 high.
struct VerticalList : ModelTest {
    VerticalList() {
        launch();
        // A height of 152 gives the window of 150.
        list.setupScrollPaneComponent(200, 152);
        list.addEventListener(VerticalListComponentShell::ITEM_SELECTED, this, [this] { ++selections; });
        view->enable();
    }

    static ComponentPtr makeRow(double height = 100) {
        const auto row = make<QLComponent>();
        row->addChild(make<Shape>(Rect{0, 0, 170, height}, ROW_COLOUR));
        return row;
    }

    /// It is 124 wide and 62 high.
    std::shared_ptr<ButtonComponent> buttonIn(QLComponent& owner) {
        const auto button = owner.createButton(ripper, "ok", "assets.popups.OkBtnAsset", 0, 0, false);
        button->enableMe();
        return button;
    }

    void addRows(int count) {
        while (count-- > 0) list.addToMe(makeRow());
    }

    // The component that creates a button lives only to the end of the statement. The button
    // itself becomes the item, and clicks can select it.
    void addButtons(int count) {
        while (count-- > 0) list.addToMe(buttonIn(*make<QLComponent>()));
    }

    /// Presses, and moves up or down by each step in a frame of its own.
    void drag(double fromY, std::initializer_list<double> steps) {
        stage().pointerDown({50, fromY});
        for (const double step : steps) {
            stage().pointerMove(stage().pointer() + Point{0, step});
            runFrames(1);
        }
    }

    static void release() { stage().pointerUp(stage().pointer()); }
    double scrolled() const { return list.children().front()->y(); }
    // This is the scroll bar only after createScrollBar() has been called.
    const DisplayObject& bar() const { return *list.children().back(); }
    // Items are counted in the order in which they were added, even when later ones were put at
    // the top.
    QLComponent& item(size_t index) const { return *list.components().at(index); }

    const SpriteRipperPtr ripper = std::make_shared<SpriteRipper>();
    const std::shared_ptr<ListView> view = stage().addChild(make<ListView>());
    VerticalListComponentTablet& list = *view->list;
    int selections = 0;
};

TEST_F(VerticalList, ItemsStackBehindTheWindowAndTheLastScrollsWhollyIntoIt) {
    list.addToMe(makeRow(), 5);
    list.addToMe(makeRow(), 5);
    // The gap goes above each row: 5 + 100 + 5 = 110.
    EXPECT_EQ(item(1).y(), 110);
    EXPECT_EQ(item(0).parent()->getChildIndex(item(0)), 1u);
    const Image shown = picture();
    EXPECT_EQ(shown.at(50, 149), ROW_COLOUR);
    EXPECT_NE(shown.at(50, 150), ROW_COLOUR);

    list.forceJumptoBottom();
    EXPECT_EQ(item(1).globalBounds().bottom(), 150);
}

TEST_F(VerticalList, ADragBeginsBeyondTheThresholdAndFlingsByItsLastThreeMoves) {
    addRows(10);
    // These steps add up to 21 but none exceeds 20, and nothing moves. The drag below opens with a
    // step of 21 and scrolls by its whole length.
    drag(140, {-20, 0, -1});
    EXPECT_EQ(scrolled(), 0);
    release();

    drag(140, {-21, -30, -10.5, -20, -30.5});
    EXPECT_EQ(scrolled(), -112);
    release();
    runFor(2 * GLIDE);
    // The last three moves add up to -61, but fractions are dropped on the way and the glide
    // covers 60.
    EXPECT_EQ(scrolled(), -112 - 60);

    // A short drag the other way flings by its own moves alone.
    drag(140, {21, 10});
    release();
    runFor(2 * GLIDE);
    // A drag of only two moves glides on by three times its length: 31 dragged and 93 more.
    EXPECT_EQ(scrolled(), -112 - 60 + 31 + 93);
}

TEST_F(VerticalList, ContentThatFitsStaysPutAndContentPulledPastAnEndSnapsBack) {
    list.createScrollBar();
    list.addToMe(makeRow(150));
    drag(100, {-30, -30});
    EXPECT_EQ(scrolled(), 0);
    EXPECT_FALSE(bar().visible());
    release();

    list.addToMe(makeRow(1));
    // The content is now 151 high and can scroll by 1. Two steps of 40 pull it 79 past either end,
    // where it still is after one GLIDE; the return is over within the second.
    for (const auto& [step, end] : {std::pair{-40.0, -1.0}, {40.0, 0.0}}) {
        drag(100, {step, step});
        release();
        runFor(GLIDE);
        EXPECT_GE(std::abs(scrolled() - end), 79);
        runFor(GLIDE);
        EXPECT_EQ(scrolled(), end);
    }
}

TEST_F(VerticalList, TheWheelScrollsByStepsNoFurtherThanADragSettlesAndStopsAFling) {
    const auto turn = [](double notches) { stage().wheel({50, 90}, notches); };
    list.createScrollBar();
    addRows(1);
    turn(-1);
    EXPECT_EQ(scrolled(), 0);

    addRows(2);
    // One notch is 72. Three rows in this window leave 150 to scroll, so larger turns stop at -150
    // and 0. The bar moves half as far because the window shows half of the content.
    const std::pair<double, double> turns[] = {{-1, -72}, {-0.5, -108}, {-5, -150}, {1, -78}, {3, 0}};
    for (const auto& [notches, y] : turns) {
        turn(notches);
        EXPECT_EQ(scrolled(), y) << notches;
        EXPECT_EQ(bar().y(), -y / 2) << notches;
    }

    // The drag covers 81 and the quarter notch 18. The total of 99 shows that nothing of the fling
    // is left.
    drag(140, {-21, -30, -30});
    release();
    turn(-0.25);
    runFor(2 * GLIDE);
    EXPECT_EQ(scrolled(), -81 - 18);
}

TEST_F(VerticalList, TheWheelScrollsAnywhereOverTheWindowButNotBesideIt) {
    list.createScrollBar();
    for (int row = 0; row < 3; ++row) list.addToMe(makeRow(), 10);
    // The rows are 170 wide with gaps of 10 above them, and the bar is 20 wide at the right and 68 high.
    const Point points[] = {{50, 115}, {50, 5}, {175, 50}, {190, 30}, {190, 140}};
    double expected = 0;
    for (const Point point : points) {
        stage().wheel(point, -0.25);
        EXPECT_EQ(scrolled(), expected -= 18) << point.x << ", " << point.y;
    }
    stage().wheel({50, 155}, -0.25);
    stage().wheel({210, 50}, -0.25);
    EXPECT_EQ(scrolled(), expected);
}

TEST_F(VerticalList, ABarMadeAfterTheRowsShowsAtOnceAndFollowsTheDragWithinTheWindow) {
    addRows(3);
    list.createScrollBar(0xCECECE);
    EXPECT_EQ(bar().globalBounds(), (Rect{180, 1, 20, 75}));
    EXPECT_EQ(picture().at(190, 40), Pixel::fromRgb(0xCECECE));
    drag(140, {-50, -50});
    EXPECT_EQ(bar().y(), 50);
    release();

    addRows(27);
    drag(140, {-50, -5000});
    // In proportion to 30 rows the bar would be 7.5 high, but it does not shrink below 20. Even
    // with the content pulled past its end, it stops at the window's lower edge, 130 + 20 = 150.
    EXPECT_EQ(bar().globalBounds(), (Rect{180, 130, 20, 20}));
}

TEST_F(VerticalList, TheBarTakesTheWidthAndRoundingSetBeforeItIsMade) {
    list.setUnscaledScrollBarWidth(8);
    list.setUnscaledScrollBarRounding(0);
    list.createScrollBar(0xCECECE);
    addRows(3);
    EXPECT_EQ(bar().globalBounds(), (Rect{192, 1, 8, 75}));
    EXPECT_EQ(std::pair(list.scaledMaskHeight(), list.scaledContainerHeight()), std::pair(150.0, 300.0));
    // Without rounding, the very corner of the bar is painted.
    EXPECT_EQ(picture().at(192, 1), Pixel::fromRgb(0xCECECE));
}

TEST_F(VerticalList, RowsAddedAtTheTopPushTheOthersDownWithoutOverlapAndScroll) {
    list.createScrollBar();
    list.enableTweening();
    list.addToMe(makeRow(60), 0, true);
    list.addToMe(makeRow(60), 0, true);
    runFrames(3);
    // Halfway through a push of 60 that takes six frames.
    EXPECT_NEAR(item(0).y(), 30, 0.01);
    // The third row arrives in the middle of that push. The first must still end at 120, not at 30
    // + 60, or the rows would overlap.
    list.addToMe(makeRow(60), 0, true);
    EXPECT_TRUE(bar().visible());
    runFrames(6);
    EXPECT_THAT((std::array{item(0).y(), item(1).y(), item(2).y()}), testing::ElementsAre(120, 60, 0));

    drag(100, {-25, 0});
    EXPECT_EQ(scrolled(), -25);

    // The measured height must not depend on the scrolling: the next row goes to 3 * 60 = 180.
    list.recalculateScaledTotalContentHeight();
    addRows(1);
    EXPECT_EQ(item(3).y(), 180);
}

TEST_F(VerticalList, RemovingAnItemClearsItAndMovesNoOther) {
    list.createScrollBar();
    addRows(2);
    const ComponentPtr last = list.components().back();
    list.removeFromMe(last);
    EXPECT_TRUE(last->isCleared());
    EXPECT_FALSE(bar().visible());
    addRows(1);
    // The freed place is not filled. The new row goes to 200, although the bar was hidden because
    // the remaining row fits.
    EXPECT_EQ(item(1).y(), 200);
}

TEST_F(VerticalList, AClickSelectsAButtonThatIsAnItemButNotOneInsideARowNorAfterADrag) {
    addButtons(2);
    const auto row = makeRow();
    const auto rowButton = buttonIn(*row);
    list.addToMe(row);

    click(item(0));
    click(item(1));
    // The buttons are 62 high, so the row starts at 124 and its own button lies under this point.
    click(Point{50, 145});
    EXPECT_FALSE(item(0).locked());
    EXPECT_TRUE(item(1).locked());
    EXPECT_FALSE(rowButton->locked());
    EXPECT_EQ(selections, 2);

    // The press lands on the first button, but a drag selects nothing. The still frames at the end
    // leave no fling, so the list rests at -25 and a click at 10 hits that same button.
    drag(50, {-25, 0, 0, 0, 0});
    release();
    EXPECT_EQ(list.selectedComponent().get(), &item(1));
    click(Point{50, 10});
    EXPECT_EQ(list.selectedComponent().get(), &item(0));
}

TEST_F(VerticalList, DraggingARowByItsButtonDoesNotClickIt) {
    const auto row = makeRow(300);
    int clicks = 0;
    buttonIn(*row)->addEventListener(ButtonComponent::CLICK, this, [&] { ++clicks; });
    list.addToMe(row);

    drag(50, {-25, 0});
    release();
    EXPECT_EQ(clicks, 0);
    // A move of 5 is below the threshold and still counts as a click.
    drag(10, {5});
    release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(VerticalList, CodeCanSelectAndScroll) {
    addButtons(8);
    list.preselectComponent(3);
    runFor(2 * GLIDE);
    EXPECT_EQ(scrolled(), -item(3).y());
    // With false the item is selected but not scrolled to.
    list.preselectComponent2(list.components()[7], false);
    runFor(2 * GLIDE);
    EXPECT_EQ(scrolled(), -item(3).y());
    EXPECT_TRUE(item(7).locked());

    list.preselectComponent(8);
    EXPECT_THAT(console, HasSubstr("component number: 8, but there are only 8 elements in componentsAr"));
    // An index out of range still clears the previous selection. Selecting by code sends no
    // ITEM_SELECTED.
    EXPECT_FALSE(item(7).locked());
    EXPECT_EQ(selections, 0);

    list.forceTweenToPosition(-5000);
    runFor(2 * GLIDE);
    // The target is limited to the end of the content: 8 * 62 - 150 = 346.
    EXPECT_EQ(item(7).globalBounds().bottom(), 150);
    list.forceJumptoTop();
    list.forceJumpToPosition(1);
    EXPECT_THAT(console, HasSubstr("destY must be <= 0"));
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(VerticalList, ContentShorterThanTheWindowStaysAtTheTopWhenJumpedToAnEnd) {
    addRows(1);
    list.forceJumptoTop();
    runFor(2 * GLIDE);
    EXPECT_EQ(scrolled(), 0);
    // Aligning the bottoms would need y = 150 - 100 = 50, which is not a valid position, so the
    // jump has to end at 0 without the warning.
    list.forceJumptoBottom();
    runFor(2 * GLIDE);
    EXPECT_EQ(scrolled(), 0);
    EXPECT_THAT(console, Not(HasSubstr("destY must be <= 0")));
}

TEST_F(VerticalList, DisablingEndsADragAndClearingAGlide) {
    addRows(10);
    drag(140, {-30, -30});
    // The list is disabled before the release, so there is no fling, and after enabling it again
    // the old drag does not go on.
    list.disableMe();
    release();
    list.enableMe();
    stage().pointerMove({50, 10});
    runFor(GLIDE);
    EXPECT_EQ(scrolled(), -60);

    // Clearing empties the list, so the content is held here to show that its glide has stopped
    // too.
    const auto content = list.children().front();
    list.forceTweenToPosition(-300);
    list.clearComponentData();
    runFor(GLIDE);
    EXPECT_EQ(content->y(), -60);
    EXPECT_EQ(list.numChildren(), 0u);
}

} // namespace
} // namespace zd
