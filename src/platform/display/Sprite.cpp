/*
 * Keeps an ordered list of children under shared ownership, and keeps each child's link to its
 * parent in step with that list. Drawing walks the list forwards and hit testing walks it
 * backwards, so what is painted last is hit first. A child that newly reaches the stage is told
 * so, and passes the news down to its own children.
 */
#include "platform/display/Sprite.h"

#include <algorithm>

namespace zd {

Sprite::~Sprite() {
    // Others may still own a child, whose link would otherwise point at a destroyed sprite.
    for (const auto& child : _children) child->_parent = nullptr;
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, size_t index) {
    if (!child) throw std::invalid_argument("A null child was added to a " + className());
    const Turn turn;
    // Asked before the child leaves its old parent, so that a move within the stage is not
    // announced again.
    const bool wasOnStage = child->stage() != nullptr;
    child->removeFromParent();
    child->_parent = this;
    // The index counts after the removal: moving A to 2 in A, B, C inserts it into B, C and gives
    // B, C, A.
    _children.insert(_children.begin() + std::min(index, _children.size()), child);
    child->invalidate();
    if (!wasOnStage && stage()) child->announceAddedToStage();
}

void Sprite::announceAddedToStage() {
    // Children that a listener adds are announced as they are added, so only the present ones are left to do.
    const auto present = _children;
    dispatchEvent(Event(ADDED_TO_STAGE));
    // A listener may have removed this child or taken the sprite off the stage; the copied list
    // keeps the child alive meanwhile.
    for (const auto& child : present)
        if (child->_parent == this && stage()) child->announceAddedToStage();
}

void Sprite::removeChild(const DisplayObject& child) {
    const auto index = getChildIndex(child);
    if (!index) return;
    const Turn turn;
    child.invalidate();
    _children[*index]->_parent = nullptr;
    // This may destroy the child, so the reference must not be used afterwards.
    _children.erase(_children.begin() + *index);
}

void Sprite::removeChildren() {
    while (!_children.empty()) removeChild(*_children.back());
}

void Sprite::setChildIndex(const DisplayObject& child, size_t index) {
    const auto present = getChildIndex(child);
    if (present && *present != std::min(index, _children.size() - 1)) addChildAt(_children[*present], index);
}

void Sprite::swapChildren(const DisplayObject& first, const DisplayObject& second) {
    const auto firstIndex = getChildIndex(first);
    const auto secondIndex = getChildIndex(second);
    if (!firstIndex || !secondIndex) return;
    std::swap(_children[*firstIndex], _children[*secondIndex]);
    invalidate();
}

std::optional<size_t> Sprite::getChildIndex(const DisplayObject& child) const {
    for (size_t index = 0; index < _children.size(); ++index)
        if (_children[index].get() == &child) return index;
    return std::nullopt;
}

bool Sprite::contains(const DisplayObject* object) const {
    while (object && object != this) object = object->parent();
    return object != nullptr;
}

Rect Sprite::contentBounds() const {
    Rect bounds;
    for (const auto& child : _children) bounds = bounds.united(child->transform().map(child->contentBounds()));
    return bounds;
}

void Sprite::drawContent(Canvas& canvas, const Matrix& transform, double alpha) const {
    for (const auto& child : _children) child->draw(canvas, transform, alpha);
}

// A child's own target wins while children take the pointer; otherwise this sprite is the target
// if it is enabled. If neither applies, a hit is still reported as found, with a null target.
DisplayObject::Hit Sprite::hitContent(Point point) const {
    const InteractiveObject* self = mouseEnabled() ? this : nullptr;
    bool found = false;
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        const Hit hit = (*child)->hit(point);
        if (!hit.found) continue;
        if (hit.target && _mouseChildren) return hit;
        found = true;
        // A bare picture counts as part of this sprite and covers what is below; a child that opted out does not.
        if (self && !(_mouseChildren && dynamic_cast<const InteractiveObject*>(child->get()))) break;
    }
    return {found, found ? self : nullptr};
}

} // namespace zd
