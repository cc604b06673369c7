/*
 * Keeps an ordered list of components next to the display list and computes their positions from
 * it. Adding, splicing or changing a maximum ends in a redraw, which applies the remembered style
 * of each axis or, without one, packs from the start. The styles lead to a few shared steps that
 * measure the run of components, work out the free room and place them one by one. Sizes are kept
 * both in design units and scaled to pixels, and the layout uses the pixels.
 */
#include "common/ui/layout/Box.h"

#include "common/ui/sprites/StaticSpriteComponent.h"
#include "platform/core/Numbers.h"
#include "platform/display/Shape.h"

#include <algorithm>

namespace zd {

Box::Box(double unscaledSpacing, double unscaledMaxWidth, double unscaledMaxHeight) {
    setUnscaledSpacing(unscaledSpacing);
    overrideWidth(unscaledMaxWidth);
    overrideHeight(unscaledMaxHeight);
    isAnimated = true;
}

void Box::addComponentAt(const ComponentPtr& component, int index, std::string_view name, std::string_view group) {
    if (isCleared()) return;
    if (!name.empty()) component->componentName = name;
    if (!group.empty()) component->groupName = group;
    if (index >= 0 && index <= numComponentsInBox()) {
        // Going by its neighbour's depth keeps the component above any background.
        const ComponentPtr next = getCompAtIndex(index);
        componentsAr.insert(componentsAr.begin() + index, component);
        // When appending there is no neighbour, so the component goes on top of all children.
        addChildAt(component, (next ? getChildIndex(*next) : std::nullopt).value_or(numChildren()));
    }
    redraw();
}

std::vector<ComponentPtr> Box::splice(int start, int count) {
    std::vector<ComponentPtr> removed;
    // Each erase moves the next component into `start`, so the index stays put. The loop ends
    // early when the list runs out: `splice(1, 5)` on three components removes two. A start of -1,
    // as for a component that is not in the box, removes nothing.
    for (; count > 0 && getCompAtIndex(start); --count) {
        removed.push_back(componentsAr[start]);
        componentsAr.erase(componentsAr.begin() + start);
        removeChild(*removed.back());
    }
    redraw();
    return removed;
}

void Box::removeAllComponents() {
    if (componentsAr.empty()) return;
    removeChildren();
    componentsAr.clear();
}

int Box::getComponentIndex(const ComponentPtr& component) const {
    const auto found = std::find(componentsAr.begin(), componentsAr.end(), component);
    return found == componentsAr.end() ? -1 : static_cast<int>(found - componentsAr.begin());
}

ComponentPtr Box::getCompAtIndex(int index) const {
    return index >= 0 && index < numComponentsInBox() ? componentsAr[index] : nullptr;
}

ComponentPtr Box::getComponentByName(std::string_view name) const {
    for (const ComponentPtr& component : componentsAr)
        if (component->componentName == name) return component;
    return nullptr;
}

std::vector<ComponentPtr> Box::getComponentsByGroup(std::string_view group) const {
    std::vector<ComponentPtr> members;
    for (const ComponentPtr& component : componentsAr)
        if (component->groupName == group) members.push_back(component);
    return members;
}

void Box::createBackground(std::string_view frameName, const SpriteRipperPtr& ripper) {
    const auto sprite = make<StaticSpriteComponent>();
    sprite->setupStaticSpriteComponent(ripper, frameName);
    _backgroundSprite = addChild(sprite);
}

void Box::setBackground(const ComponentPtr& component, int offsetX, int offsetY) {
    component->setXY({double(offsetX), double(offsetY)});
    addChildAt(component, 0);
}

void Box::setBackgroundColor(uint32_t colour) {
    const Rect area = PixelRect{0, 0, toInt(width()), toInt(height())}.toRect();
    // A box with no size on either axis gets no shape.
    if (!area.isEmpty()) addChildAt(make<Shape>(area, Pixel::fromArgb(colour)), 0);
}

void Box::setUnscaledMaxWidth(double width) {
    overrideWidth(width);
    redraw();
}

void Box::setUnscaledMaxHeight(double height) {
    overrideHeight(height);
    redraw();
}

void Box::setUnscaledSpacing(double spacing) {
    _unscaledSpacing = spacing;
    _scaledSpacing = spacing * scaleAmount();
}

void Box::overrideWidth(double unscaledMaxWidth) {
    _unscaledMaxWidth = unscaledMaxWidth;
    _scaledMaxWidth = unscaledMaxWidth * scaleAmount();
}

void Box::overrideHeight(double unscaledMaxHeight) {
    _unscaledMaxHeight = unscaledMaxHeight;
    _scaledMaxHeight = unscaledMaxHeight * scaleAmount();
}

void Box::applyStyle(std::string_view style, bool lastLine) {
    struct Style {
        std::string_view name;
        Axis axis;
        void (Box::*step)();
    };
    // The member pointers still dispatch virtually, so a subclass's override of an alignment step
    // is the one that runs.
    const Style styles[] = {
        {QLAlignment::ALIGN_LEFT, Axis::X, &Box::resetHorizontalAlign},
        {QLAlignment::ALIGN_RIGHT, Axis::X, &Box::alignRight},
        {QLAlignment::ALIGN_CENTRE_HORIZONTAL, Axis::X, &Box::alignCentreHorizontal},
        {QLAlignment::JUSTIFY_LEFT, Axis::X, lastLine ? &Box::resetHorizontalAlign : &Box::justifyLeft},
        {QLAlignment::ALIGN_TOP, Axis::Y, &Box::resetVerticalAlign},
        {QLAlignment::ALIGN_BOTTOM, Axis::Y, &Box::alignBottom},
        {QLAlignment::ALIGN_CENTRE_VERTICAL, Axis::Y, &Box::alignCentreVertical},
        {QLAlignment::JUSTIFY_TOP, Axis::Y, &Box::justifyTop},
    };
    // What is remembered is the table's own name, not the caller's view, whose characters may be
    // gone by the next redraw. A justified last line is laid out from the left but still
    // remembered as justified.
    for (const auto& [name, axis, step] : styles) {
        if (name != style) continue;
        (axis == Axis::X ? _horizontalAlignment : _verticalAlignment) = name;
        (this->*step)();
    }
}

std::vector<ComponentPtr> Box::flatten(std::vector<ComponentPtr> list) {
    const auto append = [&](const ComponentPtr& component) {
        // This overwrites the component's position within the box, so the box's own layout is gone
        // until the next redraw. A nested box is not moved itself, which keeps its conversion to
        // stage coordinates valid for its components.
        component->setXY(localToGlobal(component->position()));
        list.push_back(component);
    };
    if (_backgroundSprite) append(_backgroundSprite);
    for (const ComponentPtr& component : componentsAr) {
        if (auto* box = dynamic_cast<Box*>(component.get()))
            list = box->flatten(std::move(list));
        else
            append(component);
    }
    return list;
}

void Box::lockMe() {
    // Loops over a copy, so that the iteration stays valid if a component's reaction changes the
    // list.
    for (const ComponentPtr& component : std::vector(componentsAr)) component->lockMe();
    QLComponent::lockMe();
}

void Box::unlockMe() {
    for (const ComponentPtr& component : std::vector(componentsAr)) component->unlockMe();
    QLComponent::unlockMe();
}

void Box::redraw() {
    _verticalAlignment ? applyStyle(*_verticalAlignment) : resetVerticalAlign();
    _horizontalAlignment ? applyStyle(*_horizontalAlignment) : resetHorizontalAlign();
}

void Box::shiftX(int amount) {
    for (const ComponentPtr& component : componentsAr) place(*component, Axis::X, component->x() + amount);
}

// In a box 100 wide with a spacing of 10, components of 20 and 30 make a run of 60 and leave 40
// free. Centred, the run starts at 20, so they land at 20 and 50. A run longer than the box leaves
// negative room, and then centring or end alignment starts before the box's edge.
void Box::alignRun(Axis axis, double share) {
    placeRun(axis, (sizeOf(*this, axis) - lengthOfRun(axis, _scaledSpacing)) * share, _scaledSpacing);
}

void Box::alignEach(Axis axis, double share) {
    const double room = sizeOf(*this, axis);
    for (const ComponentPtr& component : componentsAr)
        place(*component, axis, (room - sizeOf(*component, axis)) * share);
}

// The spacing is ignored and the free room becomes the gaps: in a width of 100, components of 20
// and 30 leave 50, so they land at 0 and 70. The minimum of 1 avoids a division by zero for a
// single component, which stays at the start.
void Box::justify(Axis axis) {
    placeRun(axis, 0, (sizeOf(*this, axis) - lengthOfRun(axis, 0)) / std::max(1, numComponentsInBox() - 1));
}

void Box::placeRun(Axis axis, double start, double gap) {
    for (const ComponentPtr& component : componentsAr) {
        place(*component, axis, start);
        start += sizeOf(*component, axis) + gap;
    }
}

double Box::lengthOfRun(Axis axis, double gap) const {
    // There is one gap fewer than there are components, and none for an empty box.
    double length = gap * std::max(0, numComponentsInBox() - 1);
    for (const ComponentPtr& component : componentsAr) length += sizeOf(*component, axis);
    return length;
}

double Box::largestSize(Axis axis) const {
    double largest = 0;
    for (const ComponentPtr& component : componentsAr) largest = std::max(largest, sizeOf(*component, axis));
    return largest;
}

double Box::sizeOf(const DisplayObject& object, Axis axis) {
    return axis == Axis::X ? object.width() : object.height();
}

// A component with tweening enabled glides to its place, so its coordinates may not show the new
// layout right after a redraw.
void Box::place(QLComponent& component, Axis axis, double position) {
    if (component.tweenEnabled())
        axis == Axis::X ? component.tweenXto(position) : component.tweenYto(position);
    else
        axis == Axis::X ? component.setX(position) : component.setY(position);
}

} // namespace zd
