/*
 * Scrolls a column of items by moving one container behind a fixed mask. Setup has to come first,
 * since the mask height it stores feeds the scroll limits, the bar and the making of items. A
 * press waits, becomes a drag once past a threshold and ends in a fling; each frame animateMe
 * reads the pointer, makes the items that have come near and moves the bar. Flings, snap backs and
 * forced moves share one tween, so a new one takes over from the last. A subclass calls onPress
 * and moves the container in scroll.
 */
#include "common/ui/lists/VerticalListComponentShell.h"

#include "common/tools/QLLogger.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace zd {
namespace {

/// In design pixels.
constexpr double MASK_INSET = 2;
// Keeps the bar visible and large enough to notice when the content is many times taller than the
// window.
constexpr double MIN_SCROLL_BAR_HEIGHT = 20;
/// A fling goes as far as the drag would have gone in this many frames.
constexpr double FLING_FRAMES = 3;

} // namespace

void VerticalListComponentShell::setupScrollPaneComponent(double unscaledScrollPaneWidth,
                                                          double unscaledScrollPaneHeight, double unscaledRoundAmount,
                                                          double unscaledBottomYBuffer) {
    isAnimated = true;
    _scaledPaneWidth = unscaledScrollPaneWidth * scaleAmount();
    // The inset comes off before scaling: a pane 400 high at a scale of 1.5 gives a mask of 597.
    _scaledMaskHeight = (unscaledScrollPaneHeight - MASK_INSET) * scaleAmount();
    _scaledBottomYBuffer = unscaledBottomYBuffer * scaleAmount();
    addChild(_container);
    _maskShape = addChild(make<Shape>(Rect{0, 0, _scaledPaneWidth, _scaledMaskHeight}, Pixel::fromRgb(0),
                                      unscaledRoundAmount * scaleAmount() / 2));
    _container->setMask(_maskShape);
}

void VerticalListComponentShell::createScrollBar(uint32_t colour, double alpha) {
    if (_scrollBar || isCleared()) return;
    _scrollBarColour = Pixel::fromRgb(colour, alpha);
    _scrollBar = addChild(make<Sprite>());
    _scrollBar->setXY({_scaledPaneWidth - _unscaledScrollBarWidth * scaleAmount(), 1});
    updateScrollBar();
}

void VerticalListComponentShell::updateScrollBar() {
    if (!_scrollBar) return;
    _scrollBar->setVisible(contentOverflowsMask());
    if (!_scrollBar->visible()) return;
    // The same ratio sizes the bar and turns content movement into bar movement. With a mask of
    // 600 and content of 2400 it is 0.25: the bar is 150 high, and content at -1800 puts it at
    // 450, its foot on the mask's.
    _scrollBarScale = std::min(_scaledMaskHeight / contentHeight(), 1.0);
    // Drawn at its height rather than scaled to it, which would flatten the corners, and in whole pixels, which spares
    // it the smoothing of a picture stretched by a fraction.
    const double height =
        std::round(std::max(_scaledMaskHeight * _scrollBarScale, MIN_SCROLL_BAR_HEIGHT * scaleAmount()));
    _scrollBar->removeChildren();
    _scrollBar->addChild(make<Shape>(Rect{0, 0, _unscaledScrollBarWidth * scaleAmount(), height}, _scrollBarColour,
                                     _unscaledScrollBarRounding * scaleAmount() / 2));
}

void VerticalListComponentShell::moveScrollBar() {
    if (!_scrollBar) return;
    // A bar held at its minimum height, or content scrolled into the bottom buffer, would
    // otherwise carry the bar past the end of the mask.
    const double lowest = std::max(_scaledMaskHeight - _scrollBar->height(), 0.0);
    _scrollBar->setY(std::clamp(-_container->y() * _scrollBarScale, 0.0, lowest));
}

void VerticalListComponentShell::enableTweening(Seconds duration) {
    _tweeningEnabled = true;
    for (const ComponentPtr& item : componentsAr) item->enableTween(duration);
}

void VerticalListComponentShell::addToMe(const ComponentPtr& component, double unscaledYBuffer, bool addToTop) {
    if (!isCleared() && _unmade.count == 0) place(component, unscaledYBuffer * scaleAmount(), addToTop);
}

void VerticalListComponentShell::addToMeAsShown(size_t count, double unscaledYBuffer, ItemMaker make) {
    if (isCleared() || _unmade.count > 0 || count == 0) return;
    // The first item is made at once because its height sets the step for the rest, and before the
    // maker is moved into the record below.
    const ComponentPtr first = make(0);
    if (!first || isCleared()) return;
    const double gap = unscaledYBuffer * scaleAmount();
    _unmade = {.make = std::move(make), .count = count, .made = 1, .top = _scaledTotalContentHeight, .gap = gap};
    place(first, gap);
    // Placing the first item has already measured the bar, but with a step of 0. Hence the second
    // update once the step is known.
    _unmade.step = first->height() + gap;
    updateScrollBar();
    makeItemsInView();
}

void VerticalListComponentShell::makeItemsInView() {
    // A window ahead of what shows, so that a fling or a notch of the wheel finds the items there already.
    const double reach = -_container->y() + 2 * _scaledMaskHeight;
    while (_unmade.made < _unmade.count && _scaledTotalContentHeight < reach && !isCleared()) {
        // The index moves on before the maker runs, so no place is asked for twice, even when the
        // maker returns null and ends this pass.
        const ComponentPtr item = _unmade.make(_unmade.made++);
        if (!item || isCleared()) return;
        place(item, _unmade.gap);
        // An item made while the list is already enabled has to be enabled here.
        if (enabled) item->enableMe();
    }
}

void VerticalListComponentShell::place(const ComponentPtr& component, double gap, bool addToTop) {
    if (_tweeningEnabled) component->enableTween(TWEEN_DUR);
    if (auto* button = dynamic_cast<ButtonComponent*>(component.get())) {
        button->clickSoundEffectName.clear();
        button->rollOverSoundEffectName.clear();
    }
    addToTop ? addAtTop(component, gap) : addAtBottom(component, gap);
    // Comes after the placing, which takes the last entry for the previous item, or shifts all
    // entries down. A new item stored earlier would be counted as its own neighbour.
    componentsAr.push_back(component);
}

void VerticalListComponentShell::addAtBottom(const ComponentPtr& component, double gap) {
    component->setY(_scaledTotalContentHeight + gap);
    _scaledTotalContentHeight = component->y() + component->height();
    // Taking the previous item's index pushes that item up by one, so a later item lies beneath
    // the earlier one where they overlap.
    const auto previousDepth = componentsAr.empty() ? std::nullopt : _container->getChildIndex(*componentsAr.back());
    _container->addChildAt(component, previousDepth.value_or(0));
    updateScrollBar();
}

void VerticalListComponentShell::addAtTop(const ComponentPtr& component, double gap) {
    const double shift = component->height() + gap;
    for (const ComponentPtr& item : componentsAr) {
        // An item that is still making room must get there first, or it would end up overlapping its neighbour.
        item->tween().end();
        item->setY(item->y() + shift);
    }
    component->setY(0);
    _container->addChild(component);
    updateScrollBar();

    // The bar has been measured with the items where they will rest, so they can now go back and glide there.
    if (!_tweeningEnabled) return;
    for (const ComponentPtr& item : componentsAr) {
        if (!item->tweenEnabled()) continue;
        // The resting place is taken as the target before the item is put back. With a shift of
        // 60, an item moved from 0 to 60 returns to 0 and glides to 60 again.
        item->tweenYto(item->y());
        item->setY(item->y() - shift);
    }
}

void VerticalListComponentShell::removeFromMe(const ComponentPtr& component) {
    clearSingleComponent(component, true);
    updateScrollBar();
}

void VerticalListComponentShell::recalculateScaledTotalContentHeight() {
    _scaledTotalContentHeight = _container->contentBounds().bottom();
    updateScrollBar();
}

void VerticalListComponentShell::enableMe() {
    QLComponent::enableMe();
    // The base decides whether the list becomes enabled; listeners are added only if it did.
    if (!enabled) return;
    addEventListener(ButtonComponent::CLICK, this, &VerticalListComponentShell::onButtonClick);
    addEventListener(WheelEvent::MOUSE_WHEEL, this, &VerticalListComponentShell::onWheel);
}

void VerticalListComponentShell::disableMe() {
    QLComponent::disableMe();
    removeEventListener(ButtonComponent::CLICK, this, &VerticalListComponentShell::onButtonClick);
    removeEventListener(WheelEvent::MOUSE_WHEEL, this, &VerticalListComponentShell::onWheel);
    // Disabling in the middle of a drag would otherwise leave the stage listener in place and the
    // items deaf to the mouse.
    stopDrag();
}

void VerticalListComponentShell::animateMe() {
    // The pointer goes first, so that the items and the bar below follow the position of this same
    // frame.
    if (enabled && _drag != Drag::Idle) followPointer();
    // The content also moves by itself, in a fling or a snap back.
    makeItemsInView();
    moveScrollBar();
    QLComponent::animateMe();
}

void VerticalListComponentShell::clearComponentData() {
    _glide.cancel();
    QLComponent::clearComponentData();
    removeChild(*_container);
    if (_maskShape) removeChild(*_maskShape);
}

void VerticalListComponentShell::onButtonClick(Event& event) {
    // A button inside a row belongs to that row.
    const auto button = share(event.targetAs<ButtonComponent>());
    if (!button || button->parent() != _container.get()) return;
    select(button);
    sendEvent(ITEM_SELECTED);
}

void VerticalListComponentShell::select(std::shared_ptr<ButtonComponent> button) {
    if (isCleared()) return;
    // Unlocking comes before locking, so selecting the same button again leaves it locked. A null
    // button just clears the selection.
    if (_selectedComponent) _selectedComponent->unlockMe();
    _selectedComponent = std::move(button);
    if (_selectedComponent) _selectedComponent->lockMe();
}

void VerticalListComponentShell::preselectComponent(size_t index) {
    const bool exists = index < componentsAr.size();
    if (!exists)
        QLLogger::warning(
            fmt::format("preselect() looking for component number: {}, but there are only {} elements in componentsAr",
                        index, componentsAr.size()));
    // An index out of range is logged and also drops the present selection.
    preselectComponent2(exists ? componentsAr[index] : nullptr);
}

void VerticalListComponentShell::preselectComponent2(const ComponentPtr& component, bool autoScroll) {
    const auto button = std::dynamic_pointer_cast<ButtonComponent>(component);
    select(button);
    // With a mask of 600 and a buffer of 50, a button at 560 scrolls the content to -560. If that
    // is past the lowest position, the snap back at the end of the glide corrects it.
    if (button && autoScroll && contentOverflowsMask() && button->y() > _scaledMaskHeight - _scaledBottomYBuffer)
        forceTweenToPosition(-button->y());
}

void VerticalListComponentShell::onWheel(WheelEvent& event) {
    if (!contentOverflowsMask()) return;
    // A list inside another scrolls alone.
    event.stopPropagation();
    _glide.cancel();
    const double y = _container->y() + event.notches * WHEEL_STEP * scaleAmount();
    // Clamped at both ends, so a wheel step needs no snap back.
    _container->setY(std::clamp(y, lowestY(), 0.0));
    makeItemsInView();
    moveScrollBar();
}

DisplayObject::Hit VerticalListComponentShell::hitContent(Point point) const {
    const Hit hit = QLComponent::hitContent(point);
    if (hit.found || !Rect{0, 0, _scaledPaneWidth, _scaledMaskHeight}.contains(point)) return hit;
    // The gaps between the items and the scroll bar's track belong to the list too, so that the wheel turns it there.
    return {true, mouseEnabled() ? this : nullptr};
}

void VerticalListComponentShell::onPress() {
    Stage& stage = Stage::getInstance();
    _lastPointer = stage.pointer();
    _drag = contentOverflowsMask() ? Drag::Waiting : Drag::Idle;
    // Listens on the stage, since the pointer may be released outside the list.
    stage.addEventListener(PointerEvent::MOUSE_UP, this, &VerticalListComponentShell::onRelease);
}

void VerticalListComponentShell::followPointer() {
    const Point pointer = Stage::getInstance().pointer();
    if (_drag == Drag::Dragging) {
        // While waiting, the last pointer stays where the press was. The first move of a drag
        // therefore includes the distance that crossed the threshold, and the content catches up
        // with the pointer.
        scroll(pointer.y - std::exchange(_lastPointer, pointer).y);
    } else if ((pointer - _lastPointer).length() > DISTANCE_THRESHOLD * scaleAmount()) {
        _drag = Drag::Dragging;
        _glide.cancel();
        // Moves left from an earlier drag could fling this one the other way.
        _velocityCache.clear();
        // The button that was pressed travels with the pointer, and the release would otherwise click it.
        _container->setMouseChildren(false);
    }
}

void VerticalListComponentShell::cacheVelocity(double yMove) {
    _velocityCache.push_back(yMove);
    if (_velocityCache.size() > VELOCITY_CACHE_SIZE) _velocityCache.pop_front();
}

void VerticalListComponentShell::onRelease() {
    // Read before stopDrag, which resets the state to Idle.
    const bool wasDragging = _drag == Drag::Dragging;
    stopDrag();
    if (wasDragging) fling();
}

void VerticalListComponentShell::stopDrag() {
    _drag = Drag::Idle;
    _container->setMouseChildren(true);
    Stage::getInstance().removeEventListener(PointerEvent::MOUSE_UP, this, &VerticalListComponentShell::onRelease);
}

void VerticalListComponentShell::fling() {
    if (_velocityCache.empty()) return snapBack();
    double sum = 0;
    // Moves of less than a pixel count as 0. Cached moves of 10.6, 12.2 and 8 add up to 30; their
    // average of 10 over three frames sends the content 30 further. It may overshoot an end, which
    // the snap back then undoes.
    for (const double move : _velocityCache) sum += std::trunc(move);
    glideTo(_container->y() + sum * FLING_FRAMES / _velocityCache.size(), TW_STOP_DUR, easing::sineOut,
            [this] { snapBack(); });
}

void VerticalListComponentShell::snapBack() {
    if (_container->y() > 0)
        glideTo(0, TW_ALIGN_DUR, easing::linear, nullptr);
    else if (_container->y() < lowestY())
        glideTo(lowestY(), TW_ALIGN_DUR, easing::linear, nullptr);
}

void VerticalListComponentShell::glideTo(double y, Seconds duration, Easing ease, std::function<void()> onComplete) {
    _glide.setDuration(duration);
    _glide.setEase(ease);
    // Set on each glide, even to null, so that a snap back does not inherit the callback of the
    // fling before it.
    _glide.setOnComplete(std::move(onComplete));
    _glide.to({.y = y});
}

bool VerticalListComponentShell::prepareForcedMove(double y) {
    if (isCleared()) return false;
    if (y > 0) {
        QLLogger::warning("destY must be <= 0");
        return false;
    }
    // Old drag moves and a running glide would otherwise compete with the forced position.
    _velocityCache.clear();
    _glide.cancel();
    return true;
}

void VerticalListComponentShell::forceJumpToPosition(double y) {
    if (!prepareForcedMove(y)) return;
    _container->setY(y);
    // Items around the new position are made at once rather than on the next frame.
    makeItemsInView();
    snapBack();
}

void VerticalListComponentShell::forceTweenToPosition(double y) {
    if (prepareForcedMove(y)) glideTo(y, TW_FORCE_TO_POS_DUR, easing::linear, [this] { snapBack(); });
}

} // namespace zd
