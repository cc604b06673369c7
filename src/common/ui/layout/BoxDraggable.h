#pragma once

#include "common/ui/layout/Box.h"
#include "platform/time/Timer.h"

namespace zd {

/// A box that cannot be enabled while it is locked, and whose components, in its drag-and-drop mode, are reordered by
/// dragging: a gap opens where the dragged one would land.
///
/// In the managed form a coordinator does the dragging, so that components can move between boxes, and drives the
/// gaps through the external operations.
class BoxDraggable : public Box {
public:
    static constexpr std::string_view STARTED_DRAGGING = "STARTED_DRAGGING";
    /// Sent twice: as a plain event when the drop begins, and then as a CustomEvent whose body is the component.
    static constexpr std::string_view COMPONENT_DROPPED = "COMPONENT_DROPPED";
    /// How long components glide, and how long the gap rests between moves.
    static constexpr Milliseconds TWEEN_LENGTH{100};
    static constexpr int NO_LIMIT = -1;

    using DragCallback = std::function<void(const ComponentPtr& component)>;

    /// A box that holds `maxElements` components is no drop target.
    explicit BoxDraggable(double unscaledSpacing = 0, double unscaledMaxWidth = 0, double unscaledMaxHeight = 0,
                          bool dragAndDrop = false, int maxElements = NO_LIMIT);

    /// Whether the gap follows the dragged component.
    bool sortable = true;

    void enableMe() override;
    void disableMe() override;
    void clearComponentData() override;
    /// In drag-and-drop mode, an index beyond the list appends.
    void addComponentAt(const ComponentPtr& component, int index, std::string_view name = {},
                        std::string_view group = {}) override;
    /// Takes a component out of the layout, but not off the display.
    void removeComponentFromArray(const ComponentPtr& component);

    bool hasRoom() const { return _maxElements == NO_LIMIT || numberOfDragableItems() < _maxElements; }
    /// Puts a white panel with a black outline beneath the children.
    void drawBackground();

    /// Switches to the managed form: a pressed component leaves the layout and is handed to the callback.
    void setupDragDropFunctions(DragCallback callback) { _dragCallback = std::move(callback); }
    /// Drops the coordinator's component or, for null, the one that this box is dragging itself.
    void moveComponentToNewIndex(ComponentPtr component = nullptr);
    void returnComponentToOrigin(ComponentPtr component);
    /// Between these, a gap follows a component that the coordinator drags.
    void beginExternalSorting(const ComponentPtr& component);
    void endExternalSorting();
    /// Keeps the picked-up component's place open until it first leaves the box.
    void beginExternalRedraw();
    void endExternalRedraw(bool removeGap = false);

protected:
    void startDragging(const ComponentPtr& component);
    void stopDragging();
    void openUpComponents();
    void findPositionIndex();
    /// Whether the box has room and a corner of the dragged component is over it.
    bool hitTest() const;
    int numberOfDragableItems() const { return numComponentsInBox() - (isGapShown() ? 1 : 0); }

private:
    void listenForPress(QLComponent& component);
    void ignorePress(QLComponent& component);
    void followPointer();
    void endPointerDrag();
    /// Ends the drag of a box that has left the stage, and says whether it had to.
    bool abandonDragIfOffStage();
    void startTracking();
    void stopTracking();

    void makePlaceholder();
    bool isGapShown() const { return getComponentIndex(_placeholder) != -1; }
    void moveGapTo(int index);
    void closeGap();

    bool _dragAndDrop;
    int _maxElements;
    DragCallback _dragCallback;
    ComponentPtr _dragged;
    ComponentPtr _placeholder;
    /// From the pointer to the dragged component, while the box itself is dragging.
    std::optional<Point> _grip;
    int _startingIndex = 0;
    /// What the last position search of this drag found.
    std::optional<int> _newIndex;
    bool _indexChanged = false;
    bool _externalSorting = false;
    bool _placeholderRemoved = false;
    /// Keeps the gap from flickering while the pointer rests on a border.
    Timer _delay;
};

} // namespace zd
