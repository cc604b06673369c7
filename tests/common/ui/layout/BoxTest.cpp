/*
 * Checks how plain boxes, columns and rows place spacers of known size, and how their lists,
 * backgrounds, locks and shifts behave. Adding, removing or restyling lays the content out again,
 * so the tests read positions straight after a change. Being in the layout list and being a child
 * on show are separate matters, which is why backgrounds can be children without taking up room.
 * Removed components are given back alive, not cleared.
 */
#include "common/ui/layout/EmptyBox.h"
#include "common/ui/layout/HBox.h"
#include "common/ui/layout/VBox.h"
#include "common/ui/sprites/SpriteRipper.h"
#include "support/ModelTest.h"

namespace zd {
namespace {

using testing::ElementsAre;

class BoxTest : public ModelTest {
protected:
    static ComponentPtr add(Box& box, int width, int height, std::string_view name = {}, std::string_view group = {}) {
        const auto spacer = make<EmptyBox>(width, height);
        box.addComponent(spacer, name, group);
        return spacer;
    }
};

TEST_F(BoxTest, EachKindOfBoxPlacesByItsStyleAlsoAfterLaterChanges) {
    launch();
    using A = QLAlignment;
    const auto plain = [] { return make<Box>(5, 100, 200); };
    const auto column = [] { return make<VBox>(5, 100, 200); };
    const auto row = [] { return make<HBox>(5, 100, 200); };
    // The spacers are 20 x 30 and 40 x 50 with a gap of 5 in a box of 100 x 200. Centred along the
    // direction of stacking they start at (100 - 65) / 2 = 17.5 across or (200 - 85) / 2 = 57.5
    // down. Where a column or row does not stack, each is centred by itself, as in (100 - 20) / 2
    // = 40. Justifying puts the first at the start and the last at the far end.
    const std::tuple<std::shared_ptr<Box>, std::string_view, std::string_view, Point, Point> cases[] = {
        {plain(), "noStyle", "", {0, 0}, {25, 35}},
        {plain(), A::ALIGN_RIGHT, A::ALIGN_BOTTOM, {35, 170}, {60, 150}},
        {plain(), A::ALIGN_CENTRE_HORIZONTAL, A::ALIGN_CENTRE_VERTICAL, {17.5, 57.5}, {42.5, 92.5}},
        {plain(), A::JUSTIFY_LEFT, A::JUSTIFY_TOP, {0, 0}, {60, 150}},
        {column(), A::ALIGN_LEFT, A::ALIGN_TOP, {0, 0}, {0, 35}},
        {column(), A::ALIGN_RIGHT, A::ALIGN_BOTTOM, {80, 115}, {60, 150}},
        {column(), A::ALIGN_CENTRE_HORIZONTAL, A::ALIGN_CENTRE_VERTICAL, {40, 57.5}, {30, 92.5}},
        {row(), A::ALIGN_LEFT, A::ALIGN_TOP, {0, 0}, {25, 0}},
        {row(), A::ALIGN_CENTRE_HORIZONTAL, A::ALIGN_CENTRE_VERTICAL, {17.5, 85}, {42.5, 75}},
    };
    for (const auto& [box, horizontal, vertical, firstAt, secondAt] : cases) {
        SCOPED_TRACE(box->className() + " " + std::string(horizontal));
        const auto first = add(*box, 20, 30);
        // The styles come between the two additions, so the second one has to move the first. The
        // expected positions hold only if the layout is worked out anew for both.
        box->applyStyle(horizontal);
        box->applyStyle(vertical);
        const auto second = add(*box, 40, 50);
        EXPECT_EQ(first->position(), firstAt);
        EXPECT_EQ(second->position(), secondAt);
    }
}

TEST_F(BoxTest, SizesAreScaledAndFollowTheContentUnlessThereIsAMaximum) {
    // At this size lengths are multiplied by 1.5. The heights 10 and 20.5 become 15 and 30, the
    // gap of 4 becomes 6, and the width 187 becomes 280, so fractions are cut off and not rounded
    // up.
    launch(1536, 1152);
    const auto column = make<VBox>(4);
    EXPECT_EQ(column->bounds(), Rect{});
    add(*column, 20, 10);
    column->addComponent(make<EmptyBox>(187, 20.5));
    EXPECT_EQ(column->bounds(), (Rect{0, 0, 280, 15 + 6 + 30}));
    // Dividing back, (15 + 6 + 30) / 1.5 = 34.
    EXPECT_EQ(column->unscaledMaxHeight(), 34);

    column->applyStyle(QLAlignment::ALIGN_RIGHT);
    // A maximum replaces the width of the content: 200 becomes 300, and the first spacer, 30 wide
    // after scaling, moves to 300 - 30 = 270.
    column->setUnscaledMaxWidth(200);
    EXPECT_EQ(column->width(), 300);
    EXPECT_EQ(column->getCompAtIndex(0)->x(), 270);
}

TEST_F(BoxTest, TheListIsEditedByPositionAndIgnoresPositionsOutsideIt) {
    launch();
    const auto row = make<HBox>();
    const auto a = add(*row, 10, 10, "a", "vowels"), b = add(*row, 10, 10, "b");
    const ComponentPtr e = make<EmptyBox>(10, 10);
    // With two entries, 3 is past the end, where 2 would append. The negative index, the removal
    // without an argument, the removal at 2 and the removal of an absent component also leave the
    // list as it was.
    row->addComponentAt(e, 3);
    row->addComponentAt(e, -2);
    row->removeComponentAt();
    row->removeComponentAt(2);
    row->removeComponent(e);
    EXPECT_THAT(row->components(), ElementsAre(a, b));

    row->addComponentAt(e, 1, "e", "vowels");
    EXPECT_EQ(b->x(), 20);
    EXPECT_EQ(row->getComponentByName("b"), b);
    EXPECT_THAT(row->getComponentsByGroup("vowels"), ElementsAre(a, e));
    // Asking for five from index 1 gives the two that exist. They lose their parent but are not
    // cleared, so the caller may use them again.
    EXPECT_THAT(row->splice(1, 5), ElementsAre(e, b));
    EXPECT_FALSE(b->parent() || b->isCleared());
}

TEST_F(BoxTest, AComponentInsertedFirstStillShowsAboveTheBackground) {
    launch();
    const auto row = stage().addChild(make<HBox>(0, 50, 10));
    row->setBackgroundColor(0xFF0000FF);
    add(*row, 10, 10);
    const auto marker = make<EmptyBox>(10, 10, 0xFF990000);
    // Index 0 refers to the layout list, not to the stack of children; taken as a child index it
    // would put the marker under the background.
    row->addComponentAt(marker, 0);
    marker->highlightState();
    EXPECT_EQ(picture().at(5, 5), Pixel::fromRgb(0x990000));
    EXPECT_EQ(picture().at(45, 5), Pixel::fromRgb(0x0000FF));
    marker->defaultState();
    // In its default state the marker lets the blue behind it through. The check is a threshold,
    // so a slight tint would be accepted.
    EXPECT_GT(picture().at(5, 5).b, 250);
}

TEST_F(BoxTest, ALockedColumnLocksItsComponentsAndStaysDisabled) {
    launch();
    const auto column = make<VBox>();
    const auto child = add(*column, 10, 10);
    column->lockMe();
    // Enabling a locked column must not reach its children. After unlocking, enableMe() has to be
    // called again, since the earlier call is not remembered.
    column->enableMe();
    EXPECT_TRUE(child->locked());
    EXPECT_FALSE(child->enabled);
    column->unlockMe();
    column->enableMe();
    EXPECT_TRUE(child->enabled && !child->locked());
}

TEST_F(BoxTest, FlatteningOpensNestedBoxesIntoStageCoordinates) {
    launch();
    const auto column = stage().addChild(make<VBox>());
    column->setXY({100, 200});
    const auto top = add(*column, 10, 30);
    const auto row = make<HBox>();
    const auto left = add(*row, 10, 10), right = add(*row, 10, 10);
    column->addComponent(row);
    EXPECT_THAT(column->flatten(), ElementsAre(top, left, right));
    // Flattening rewrites the positions: the column at (100, 200), the row 30 below its top and
    // the 10 of the left spacer give (110, 230).
    EXPECT_EQ(right->position(), (Point{110, 230}));
}

TEST_F(BoxTest, BackgroundsAreNotLaidOutAndGoOnlyWithTheComponents) {
    launch();
    const auto ripper = std::make_shared<SpriteRipper>();
    ripper->ripSprite(Clip::rectangle({0, 0, 60, 20}, 0x0000FF), "panel");
    const auto row = stage().addChild(make<HBox>());
    row->setXY({100, 200});
    row->createBackground("panel", ripper);
    const ComponentPtr shadow = make<EmptyBox>(60, 20);
    row->setBackground(shadow, 3, 4);
    // The list is empty at this point, so nothing is removed and both backgrounds must survive for
    // the checks below.
    row->removeAllComponents();

    const auto item = add(*row, 10, 10);
    add(*row, 10, 10);
    row->removeLastComponent();
    // The width is that of the one remaining item, not the 60 of the backgrounds.
    EXPECT_EQ(row->width(), 10);
    EXPECT_EQ(row->getChildIndex(*shadow), 0u);
    EXPECT_EQ(shadow->position(), (Point{3, 4}));
    // The panel covers x 100 to 160 and y 200 to 220, so this point lies on it and clear of the
    // item.
    EXPECT_EQ(picture().at(155, 215), Pixel::fromRgb(0x0000FF));

    const auto flat = row->flatten();
    // The panel comes first, as a component with stage coordinates, while the spacer set as a
    // background is left out.
    ASSERT_THAT(flat, ElementsAre(testing::_, item));
    EXPECT_EQ(flat[0]->shownArt(), "panel");
    EXPECT_EQ(flat[0]->position(), (Point{100, 200}));

    row->removeAllComponents();
    EXPECT_EQ(row->numChildren(), 0u);
    EXPECT_FALSE(item->isCleared());
}

TEST_F(BoxTest, AShiftMovesEveryComponentThroughItsTweenIfItHasOne) {
    struct ShiftableRow : HBox {
        using HBox::shiftX;
    };
    launch();
    const auto row = make<ShiftableRow>();
    const auto plain = add(*row, 10, 10), gliding = add(*row, 10, 10);
    gliding->enableTween(Seconds(0.5));
    row->shiftX(30);
    // The component without a tween jumps from 0 to 30 at once. The other still reads 10 and
    // arrives at 10 + 30 = 40 when its half second is over.
    EXPECT_EQ(std::pair(plain->x(), gliding->x()), std::pair(30.0, 10.0));
    runFor(Seconds(0.5));
    EXPECT_EQ(gliding->x(), 40);
}

} // namespace
} // namespace zd
