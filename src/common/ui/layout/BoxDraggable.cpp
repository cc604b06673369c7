/*
 * Lets components be picked up, and keeps an invisible-to-the-press placeholder in the list to
 * mark where the dragged one would land. A press takes the component out of the list; then either
 * this box follows the pointer or the callback takes over. While tracking is on, each frame
 * searches for the landing index and moves the gap there. A drop inserts the component at that
 * index before the gap is closed, whereas a return to the origin closes the gap first. The stage
 * and clock listeners must be removed when a drag ends, whichever way it ends.
 */
#include "common/ui/layout/BoxDraggable.h"

#include "common/tools/ColourConsts.h"
#include "common/tools/QLLogger.h"
#include "common/ui/layout/EmptyBox.h"
#include "common/ui/layout/VBox.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace zd {
namespace {

constexpr double BACKGROUND_CORNER_RADIUS = 5;

/// The stage position of the object's own position moved by an offset, both in its parent's coordinates.
Point stagePoint(const DisplayObject& object, Point offset = {}) {
    const Point point = object.position() + offset;
    return object.parent() ? object.parent()->localToGlobal(point) : point;
}

} // namespace

BoxDraggable::BoxDraggable(double unscaledSpacing, double unscaledMaxWidth, double unscaledMaxHeight, bool dragAndDrop,
                           int maxElements)
    : Box(unscaledSpacing, unscaledMaxWidth, unscaledMaxHeight), _dragAndDrop(dragAndDrop), _maxElements(maxElements) {
    if (dragAndDrop && (unscaledMaxWidth == 0 || unscaledMaxHeight == 0))
        QLLogger::warning("BoxDraggable - BoxDraggable - ERROR : YOU MUST SET THE MAX WIDTH AND HEIGHT IN ORDER FOR "
                          "DRAGGING TO WORK CORRECTLY");
}

void BoxDraggable::enableMe() {
    if (locked()) return;
    Box::enableMe();
    if (!_dragAndDrop) return;
    // While this box drags a component, it is not in the list, so the loop below would miss it.
    if (_grip) _dragged->enableMe();
    for (const ComponentPtr& component : componentsAr) listenForPress(*component);
}

void BoxDraggable::disableMe() {
    Box::disableMe();
    if (!_dragAndDrop) return;
    if (_grip) _dragged->disableMe();
    for (const ComponentPtr& component : componentsAr) ignorePress(*component);
}

void BoxDraggable::clearComponentData() {
    endPointerDrag();
    // One that was picked up here is not in the list, but is still this box's to clear.
    if (_dragged && _dragged->parent() == this) clearSingleComponent(_dragged);
    _dragged.reset();
    Box::clearComponentData();
}

void BoxDraggable::addComponentAt(const ComponentPtr& component, int index, std::string_view name,
                                  std::string_view group) {
    if (!_dragAndDrop) return Box::addComponentAt(component, index, name, group);
    // The clamp matters for the gap as well: its index is counted with the placeholder in the
    // list, which is then taken out. With two components and a gap, the end is index 3, but only
    // two remain, so 3 becomes 2 and appends. A negative index still adds nothing.
    Box::addComponentAt(component, std::min(index, numComponentsInBox()), name, group);
    if (component == _placeholder || getComponentIndex(component) == -1) return;
    // Enabled only after the layout, so a new component appears in its place at once and glides
    // from the next layout on.
    component->enableTween(TWEEN_LENGTH);
    if (component->enabled) listenForPress(*component);
}

void BoxDraggable::removeComponentFromArray(const ComponentPtr& component) {
    if (getComponentIndex(component) == -1) return;
    ignorePress(*component);
    removeFromComponentsAr(*component);
    redraw();
}

void BoxDraggable::drawBackground() {
    const Rect outside{0, 0, width(), height()};
    const Rect inside{1, 1, outside.width - 2, outside.height - 2};
    addChildAt(make<Shape>(inside, Pixel::fromRgb(ColourConsts::WHITE), BACKGROUND_CORNER_RADIUS - 1), 0);
    // Added second at the same depth, so the black shape lies beneath the white one and shows as
    // an outline one pixel wide.
    addChildAt(make<Shape>(outside, Pixel::fromRgb(ColourConsts::BLACK), BACKGROUND_CORNER_RADIUS), 0);
}

void BoxDraggable::listenForPress(QLComponent& component) {
    if (component.isDragAndDropComponent)
        component.addEventListener(PointerEvent::MOUSE_DOWN, this,
                                   [this, &component] { startDragging(share(&component)); });
}

void BoxDraggable::ignorePress(QLComponent& component) {
    component.removeEventListener(PointerEvent::MOUSE_DOWN, this);
}

void BoxDraggable::startDragging(const ComponentPtr& component) {
    if (_grip || getComponentIndex(component) == -1) return;
    sendEvent(STARTED_DRAGGING);
    // A listener may have cleared the box or taken the component away.
    const int index = getComponentIndex(component);
    if (index == -1) return;

    _dragged = component;
    _startingIndex = index;
    _newIndex.reset();
    removeFromComponentsAr(*component);
    ignorePress(*component);
    // Stops a glide that is still running, which would otherwise go on moving the component during
    // the drag.
    component->tween().cancel();
    makePlaceholder();
    _placeholder->addChild(make<Shape>(Rect{0, 0, _placeholder->width(), _placeholder->height()}, Pixel{}));

    // In the managed form the grip is never set, so the checks on it treat this box as not
    // dragging.
    if (const DragCallback callback = _dragCallback) return callback(component);

    Stage& stage = Stage::getInstance();
    stage.addEventListener(PointerEvent::MOUSE_UP, this, &BoxDraggable::stopDragging);
    stage.addEventListener(PointerEvent::MOUSE_MOVE, this, &BoxDraggable::followPointer);
    addChild(component);
    // With the component at (50, 20) and the pointer at (60, 25), the grip is (-10, -5). A pointer
    // at (100, 40) then puts the component at (90, 35).
    _grip = component->position() - globalToLocal(stage.pointer());
    startTracking();
}

void BoxDraggable::followPointer() {
    if (!abandonDragIfOffStage()) _dragged->setXY(globalToLocal(stage()->pointer()) + *_grip);
}

void BoxDraggable::stopDragging() {
    if (abandonDragIfOffStage()) return;
    // Held here because a listener may clear the box, which lets go of `_dragged`. During this
    // first event the component is not yet back in the list.
    const ComponentPtr dropped = _dragged;
    sendEvent(COMPONENT_DROPPED);
    if (isCleared()) return;
    endPointerDrag();
    if (enabled) listenForPress(*dropped);
    moveComponentToNewIndex();
    sendCustomEvent(COMPONENT_DROPPED, dropped);
}

void BoxDraggable::endPointerDrag() {
    _grip.reset();
    Stage::getInstance().removeEventListener(PointerEvent::MOUSE_UP, this, &BoxDraggable::stopDragging);
    Stage::getInstance().removeEventListener(PointerEvent::MOUSE_MOVE, this, &BoxDraggable::followPointer);
    stopTracking();
}

bool BoxDraggable::abandonDragIfOffStage() {
    if (!_grip || stage()) return false;
    returnComponentToOrigin(_dragged);
    return true;
}

void BoxDraggable::startTracking() {
    Clock::getInstance().addEventListener(Clock::ENTER_FRAME, this, &BoxDraggable::openUpComponents);
}

void BoxDraggable::stopTracking() {
    Clock::getInstance().removeEventListener(Clock::ENTER_FRAME, this, &BoxDraggable::openUpComponents);
}

void BoxDraggable::openUpComponents() {
    if (abandonDragIfOffStage()) return;
    if (!hitTest()) return closeGap();
    if (!sortable) return;

    findPositionIndex();
    if (_delay.running() || getComponentIndex(_placeholder) == _newIndex) return;
    // The first gap lengthens the list, so the search is repeated with the placeholder in it.
    if (!isGapShown()) {
        moveGapTo(_newIndex.value_or(0));
        findPositionIndex();
    }
    moveGapTo(_newIndex.value_or(0));
    _delay.startOnce(TWEEN_LENGTH, [] {});
}

void BoxDraggable::findPositionIndex() {
    const bool isColumn = dynamic_cast<const VBox*>(this) != nullptr;
    const auto along = [isColumn](Point point) { return isColumn ? point.y : point.x; };
    // The probe lies half the dragged size before its leading edge. With rows at 0, 40 and 80 and
    // a dragged height of 40, a top of 60 gives a probe of 40 and index 1, while 61 gives 41 and
    // index 2.
    const double probe = along(stagePoint(*_dragged, Point{_dragged->width(), _dragged->height()} / -2));

    _newIndex.reset();
    if (componentsAr.empty()) return;
    const auto next = std::find_if(componentsAr.begin(), componentsAr.end(), [&](const ComponentPtr& component) {
        return along(stagePoint(*component)) >= probe;
    });
    // When no component starts at or after the probe, this is one past the last.
    _newIndex = static_cast<int>(next - componentsAr.begin());
    if (_newIndex != numComponentsInBox() - 1) _indexChanged = true;
}

bool BoxDraggable::hitTest() const {
    if (!_dragged || !hasRoom()) return false;
    const Point origin = stagePoint(*this);
    const Rect area{origin.x, origin.y, width(), height()};
    const double right = _dragged->width(), bottom = _dragged->height();
    for (Point corner : {Point{0, 0}, {right, bottom}, {0, bottom}, {right, 0}})
        if (area.contains(stagePoint(*_dragged, corner))) return true;
    return false;
}

void BoxDraggable::moveComponentToNewIndex(ComponentPtr component) {
    if (component) {
        // The flag is used up here. If no search since the last such drop found an index other
        // than the last, the component is appended.
        const bool indexChanged = std::exchange(_indexChanged, false);
        addComponentAt(component, indexChanged ? _newIndex.value_or(_startingIndex) : numComponentsInBox());
    } else if (_dragged && getComponentIndex(_dragged) == -1) {
        addComponentAt(_dragged, _newIndex.value_or(_startingIndex));
    }
    // Closed after the insertion, because the index counts the gap: dropping at 1 into A, gap, B
    // gives A, dropped, gap, B, and then A, dropped, B.
    closeGap();
}

void BoxDraggable::returnComponentToOrigin(ComponentPtr component) {
    if (_grip) endPointerDrag();
    // Closed before the insertion, because the starting index was taken when the list had no gap.
    closeGap();
    addComponentAt(component, _startingIndex);
    _dragged.reset();
}

void BoxDraggable::beginExternalSorting(const ComponentPtr& component) {
    if (_externalSorting || isCleared()) return;
    _externalSorting = true;
    _dragged = component;
    makePlaceholder();
    startTracking();
}

void BoxDraggable::endExternalSorting() {
    if (!_externalSorting) return;
    closeGap();
    _externalSorting = false;
    _dragged.reset();
    endPointerDrag();
}

void BoxDraggable::beginExternalRedraw() {
    if (_placeholderRemoved || !_dragged) return;
    if (!hitTest()) {
        closeGap();
        _placeholderRemoved = true;
    } else if (!isGapShown()) {
        moveGapTo(_startingIndex);
    }
}

void BoxDraggable::endExternalRedraw(bool removeGap) {
    _placeholderRemoved = false;
    if (removeGap) closeGap();
}

void BoxDraggable::makePlaceholder() {
    // The old placeholder has to leave the list before the pointer is replaced, or `closeGap`
    // could no longer find it.
    closeGap();
    _placeholder = make<EmptyBox>(_dragged->width() / scaleAmount(), _dragged->height() / scaleAmount());
    // Keeps `enableMe`, which goes through the whole list, from making the gap itself draggable.
    _placeholder->isDragAndDropComponent = false;
}

void BoxDraggable::moveGapTo(int index) {
    closeGap();
    addComponentAt(_placeholder, index);
}

void BoxDraggable::closeGap() {
    // The check also spares a redraw, since removing an absent component still lays out the box.
    if (isGapShown()) removeComponent(_placeholder);
}

} // namespace zd
