/*
 * Drags named squares about in columns and rows and reads the resulting order as a short string,
 * in which an underscore stands for the gap left by the held square. A drag is a press, a move and
 * a release, with frames run in between because the gap moves over time and not at once. Dropping
 * puts the square where the gap is. The later tests end a drag early or hand the held square to an
 * outside coordinator that works with several boxes.
 */
#include "common/tools/CustomEvent.h"
#include "common/ui/layout/EmptyBox.h"
#include "common/ui/layout/HBox.h"
#include "common/ui/layout/VBox.h"
#include "support/ModelTest.h"

namespace zd {
namespace {

class BoxDraggableTest : public ModelTest {
protected:
    BoxDraggableTest() {
        launch();
        box = filled<VBox>("ABC");
    }

    /// A box of 200 x 200 that holds a square of 40 for each letter.
    template <class Kind>
    static std::shared_ptr<BoxDraggable> filled(std::string_view names, double x = 0, int maxElements = -1) {
        // The squares touch, since the spacing is 0, so a square's offset along the box is 40
        // times its index. A maxElements of -1 sets no limit the tests run into. Dragging works
        // only once enableMe() has been called.
        const auto made = stage().addChild(make<Kind>(0, 200, 200, true, maxElements));
        made->setX(x);
        made->drawBackground();
        for (char name : names) made->addComponent(make<EmptyBox>(40, 40, 0xFF990000), std::string(1, name));
        made->enableMe();
        return made;
    }

    /// The names in order, with "_" for the gap.
    static std::string order(const Box& of) {
        // The gap is recognised by its empty name, so a square under test must have a name.
        std::string names;
        for (const auto& component : of.components())
            names += component->componentName.empty() ? "_" : component->componentName;
        return names;
    }

    static Point press(const Box& in, std::string_view name) {
        const Point at = in.getComponentByName(name)->globalBounds().centre();
        stage().pointerDown(at);
        return at;
    }
    // The move is relative to the centre of the square, where press() took hold of it. Forty
    // frames are enough for the gap to travel past several squares; release() is left to the
    // caller so that the order during the drag can be read.
    void drag(const Box& in, std::string_view name, Point by) {
        stage().pointerMove(press(in, name) + by);
        runFrames(40);
    }
    void release() {
        stage().pointerUp(stage().pointer());
        runFrames(10);
    }

    std::shared_ptr<BoxDraggable> box;
};

TEST_F(BoxDraggableTest, ADroppedComponentTakesThePlaceOfTheGap) {
    const std::tuple<double, std::string, std::string> cases[] = {
        {10, "_BC", "ABC"}, {30, "B_C", "BAC"}, {150, "BC_", "BCA"}};
    for (const auto& [distance, whileDragging, afterwards] : cases) {
        for (const bool isColumn : {true, false}) {
            // Removes the fixture's box and those of earlier rounds, which lie at the same place
            // and would compete for the press.
            stage().removeChildren();
            box = isColumn ? filled<VBox>("ABC") : filled<HBox>("ABC");
            const Point along = isColumn ? Point{0, 1} : Point{1, 0};
            drag(*box, "A", along * distance);
            EXPECT_EQ(order(*box), whileDragging);
            release();
            EXPECT_EQ(order(*box), afterwards);
            // For "BCA" the dropped square has index 2 and must rest exactly at 80 along the box
            // and 0 across it, not where the pointer let go.
            EXPECT_EQ(box->getComponentByName("A")->position(), along * (40.0 * afterwards.find('A')));
        }
    }
}

TEST_F(BoxDraggableTest, TheGapRestsBetweenMoves) {
    const Point at = press(*box, "A");
    // Over the next frames the pointer stays still, so any change comes from time passing. Four
    // frames after the move the gap is still first; by the eighth it has reached the end.
    runFrames(1);
    stage().pointerMove(at + Point{0, 150});
    runFrames(4);
    EXPECT_EQ(order(*box), "_BC");
    runFrames(4);
    EXPECT_EQ(order(*box), "BC_");
}

TEST_F(BoxDraggableTest, ALockedBoxSendsOnlyTheEventWithTheComponent) {
    std::string heard;
    stage().addEventListener(BoxDraggable::STARTED_DRAGGING, this, [&] { heard += "start "; });
    stage().addEventListener(BoxDraggable::COMPONENT_DROPPED, this, [&](Event& event) {
        // An unlocked drop sends two events of the same type, a plain one and then one that
        // carries the component. The first round gives "start drop B"; the locked round adds just
        // the second "B".
        const auto* custom = dynamic_cast<CustomEvent*>(&event);
        heard += custom ? custom->eventBody().as<QLComponent>().componentName : "drop ";
    });
    drag(*box, "B", {});
    release();
    box->lockMe();
    drag(*box, "B", {});
    release();
    EXPECT_EQ(heard, "start drop BB");
}

TEST_F(BoxDraggableTest, AReleaseWithoutAPositionSearchReturnsTheComponent) {
    drag(*box, "A", {0, 150});
    release();
    // The first drop gives "BCA". With sorting off, C is moved far enough to pass A but goes back
    // to index 1.
    box->sortable = false;
    drag(*box, "C", {0, 100});
    release();
    EXPECT_EQ(order(*box), "BCA");
}

TEST_F(BoxDraggableTest, ClearingOrRemovingTheBoxEndsTheDrag) {
    const auto held = box->getComponentByName("A");
    drag(*box, "A", {0, 150});
    // Removing the box in mid-drag puts A back at its origin, although the gap had already moved
    // to the end.
    box->removeFromParent();
    release();
    EXPECT_EQ(order(*box), "ABC");

    stage().addChild(box);
    drag(*box, "A", {0, 30});
    box->clearComponentData();
    // A held square that still followed the pointer would leave y 30 here.
    stage().pointerMove({20, 180});
    release();
    EXPECT_TRUE(held->isCleared());
    EXPECT_EQ(held->y(), 30);
    EXPECT_EQ(order(*box), "");
}

TEST_F(BoxDraggableTest, ADisabledBoxStartsNoFurtherDrag) {
    drag(*box, "A", {0, 30});
    // Disabling does not cancel a drag under way: the release still drops A in second place. The
    // next press starts nothing.
    box->disableMe();
    release();
    drag(*box, "A", {0, 100});
    EXPECT_EQ(order(*box), "BAC");
}

// The callback lifts the pressed component onto the stage and fills in held, so the press must
// come before any call that uses it. B's gap stays open over its own box, closes once B is over
// another box and does not reopen on return. The full box shows no gap because it has its maximum
// of 2.
TEST_F(BoxDraggableTest, ACoordinatorMovesAComponentToAnotherBoxThatHasRoom) {
    const auto full = filled<VBox>("PQ", 300, 2), open = filled<VBox>("XYZ", 600, 4);
    ComponentPtr held;
    box->setupDragDropFunctions([&](const ComponentPtr& component) { held = stage().addChild(component); });
    const auto holdAt = [&](Point position) {
        held->setXY(position);
        box->beginExternalRedraw();
        runFrames(40);
        return order(*box) + " " + order(*full) + " " + order(*open);
    };

    press(*box, "B");
    full->beginExternalSorting(held);
    open->beginExternalSorting(held);
    EXPECT_EQ(holdAt({0, 100}), "A_C PQ XYZ");
    EXPECT_EQ(holdAt({300, 0}), "AC PQ XYZ");
    EXPECT_EQ(holdAt({0, 100}), "AC PQ XYZ");
    EXPECT_EQ(holdAt({600, 30}), "AC PQ X_YZ");
    // The move fills the gap and so must come before sorting ends. The box then holds 4 of 4
    // components and has no room left.
    open->moveComponentToNewIndex(held);
    open->endExternalSorting();
    full->endExternalSorting();
    box->endExternalRedraw();
    release();
    EXPECT_EQ(order(*open), "XBYZ");
    EXPECT_FALSE(open->hasRoom());

    press(*box, "A");
    EXPECT_EQ(holdAt({0, 100}), "_C PQ XBYZ");
    box->returnComponentToOrigin(held);
    EXPECT_EQ(order(*box), "AC");
}

TEST_F(BoxDraggableTest, AComponentTakenOutOfTheLayoutStaysOnShowAndTheRestCloseUp) {
    const auto taken = box->getComponentByName("B");
    box->removeComponentFromArray(taken);
    // The second removal finds nothing to remove and must not take out a neighbour.
    box->removeComponentFromArray(taken);
    runFrames(10);
    EXPECT_EQ(order(*box), "AC");
    EXPECT_EQ(box->getComponentByName("C")->y(), 40);
    EXPECT_EQ(taken->parent(), box.get());
}

} // namespace
} // namespace zd
