#pragma once

#include "common/tools/ColourConsts.h"
#include "common/ui/buttons/ButtonComponent.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Shape.h"

#include <algorithm>
#include <deque>
#include <functional>

namespace zd {

/// A column of components behind a window, with an optional scroll bar. A drag ends in a fling, and content pulled
/// past either end snaps back. A drag clicks nothing. The mouse wheel scrolls it by steps, no further than its ends,
/// anywhere over its window.
/// Of the items that are buttons, the one clicked last is selected and stays locked.
///
/// What starts a drag, and how it moves the content, is up to a subclass.
class VerticalListComponentShell : public QLComponent {
public:
    static constexpr std::string_view EVENT_ID = "VerticalListComponentShell.";
    static constexpr std::string_view ITEM_SELECTED = "VerticalListComponentShell.ItemSelected";

    /// In design pixels.
    static constexpr double DISTANCE_THRESHOLD = 20;
    static constexpr double SCROLL_BAR_WIDTH = 20;
    static constexpr double SCROLL_BAR_ROUNDING = 10;
    /// How far a notch of the wheel scrolls: some three lines of text, as in other programs.
    static constexpr double WHEEL_STEP = 72;
    static constexpr size_t VELOCITY_CACHE_SIZE = 3;
    /// The fling, the snap back, a forced move, and an item making room for a new one.
    static constexpr Seconds TW_STOP_DUR{0.2};
    static constexpr Seconds TW_ALIGN_DUR{0.2};
    static constexpr Seconds TW_FORCE_TO_POS_DUR{0.2};
    static constexpr Seconds TWEEN_DUR{0.1};

    /// The bottom buffer is empty room that scrolls in below the last item.
    void setupScrollPaneComponent(double unscaledScrollPaneWidth, double unscaledScrollPaneHeight,
                                  double unscaledRoundAmount = 0, double unscaledBottomYBuffer = 0);

    /// The bar shows while the content overflows. Only the first call makes one, of the width and rounding set by then.
    void createScrollBar(uint32_t colour = ColourConsts::WHITE, double alpha = 1);
    void setUnscaledScrollBarWidth(double width) { _unscaledScrollBarWidth = width; }
    void setUnscaledScrollBarRounding(double rounding) { _unscaledScrollBarRounding = rounding; }
    /// From now on items glide down when one is added at the top. The duration is that of the present items.
    void enableTweening(Seconds duration = Seconds(1));

    /// The buffer is the gap between the item and the one added before it.
    void addToMe(const ComponentPtr& component, double unscaledYBuffer = 0, bool addToTop = false);
    /// Makes the item at that place among those added together.
    using ItemMaker = std::function<ComponentPtr(size_t index)>;
    /// Adds so many items at the bottom, each as tall as the first and after the same gap. Each is made only when it
    /// first comes within a window's height of the window, so that a long list costs what has been shown of it, while
    /// the scroll bar and the scrolling go by the whole list from the start. Nothing can be added after them.
    void addToMeAsShown(size_t count, double unscaledYBuffer, ItemMaker make);
    /// Clears the item, and leaves a gap where it was.
    void removeFromMe(const ComponentPtr& component);
    /// Has the next item at the bottom follow the content as it is now.
    void recalculateScaledTotalContentHeight();

    /// These select a button without an event, and scroll it to the top if it lies below the window.
    void preselectComponent(size_t index);
    void preselectComponent2(const ComponentPtr& component, bool autoScroll = true);

    /// A position is the content's y: 0 at the top, and negative when scrolled. A positive one is refused.
    void forceJumpToPosition(double y);
    void forceJumptoTop() { forceJumpToPosition(0); }
    void forceJumptoBottom() { forceJumpToPosition(lowestY()); }
    void forceTweenToPosition(double y);

    /// In the order of adding.
    const std::vector<ComponentPtr>& components() const { return componentsAr; }
    const std::shared_ptr<ButtonComponent>& selectedComponent() const { return _selectedComponent; }
    bool contentOverflowsMask() const { return bottomBound() < 0; }
    double scaledContainerHeight() const { return _container->height(); }
    double scaledMaskHeight() const { return _scaledMaskHeight; }

    void enableMe() override;
    void disableMe() override;
    void animateMe() override;
    void clearComponentData() override;

protected:
    /// The whole window, even where no item lies.
    Hit hitContent(Point point) const override;
    /// A press on the content, which becomes a drag once the pointer has gone far enough.
    void onPress();
    /// One frame's move of a drag.
    virtual void scroll(double /*yMove*/) {}
    void cacheVelocity(double yMove);
    void moveScrollBar();

    const std::shared_ptr<Sprite> _container = make<Sprite>();

private:
    enum class Drag { Idle, Waiting, Dragging };

    /// Adds an item, ready for the list's clicks and gliding, below the others or at the top.
    void place(const ComponentPtr& component, double gap, bool addToTop = false);
    void addAtBottom(const ComponentPtr& component, double gap);
    void addAtTop(const ComponentPtr& component, double gap);
    /// Makes the items still to be made that have come near enough to the window.
    void makeItemsInView();
    /// Measured from the container's origin, so that a gap above the first item does not cut off the last, and down to
    /// the last of the items still to be made.
    double contentHeight() const {
        return std::max(_container->contentBounds().bottom(), _unmade.top + _unmade.step * double(_unmade.count));
    }
    double bottomBound() const { return _scaledMaskHeight - contentHeight() - _scaledBottomYBuffer; }
    /// Content shorter than the window rests at the top, not with its bottom on the window's.
    double lowestY() const { return std::min(bottomBound(), 0.0); }
    void updateScrollBar();

    void onButtonClick(Event& event);
    void onWheel(WheelEvent& event);
    void select(std::shared_ptr<ButtonComponent> button);

    void followPointer();
    void onRelease();
    void stopDrag();
    void fling();
    void snapBack();
    void glideTo(double y, Seconds duration, Easing ease, std::function<void()> onComplete);
    /// False when the position is refused.
    bool prepareForcedMove(double y);

    double _scaledPaneWidth = 0;
    double _scaledMaskHeight = 0;
    double _scaledBottomYBuffer = 0;
    /// Where the next item at the bottom goes: below the last one made.
    double _scaledTotalContentHeight = 0;
    std::shared_ptr<Shape> _maskShape;
    bool _tweeningEnabled = false;

    std::shared_ptr<Sprite> _scrollBar;
    Pixel _scrollBarColour;
    double _unscaledScrollBarWidth = SCROLL_BAR_WIDTH;
    double _unscaledScrollBarRounding = SCROLL_BAR_ROUNDING;
    double _scrollBarScale = 1;

    std::shared_ptr<ButtonComponent> _selectedComponent;

    /// Items added by `addToMeAsShown`, of which the first `made` are made.
    struct UnmadeItems {
        ItemMaker make;
        size_t count = 0;
        size_t made = 0;
        /// Where the first one's gap begins, and the height of an item and its gap.
        double top = 0;
        double step = 0;
        double gap = 0;
    };
    UnmadeItems _unmade;

    Drag _drag = Drag::Idle;
    /// Where the press was, until the drag has moved the content.
    Point _lastPointer;
    std::deque<double> _velocityCache;
    Tween _glide{*_container, TW_STOP_DUR};
};

} // namespace zd
