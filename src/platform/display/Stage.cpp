#include "platform/display/Stage.h"

#include "platform/core/Console.h"
#include "platform/core/Numbers.h"
#include "platform/display/Canvas.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace zd {
namespace {

bool inSight(const DisplayObject& object) {
    return object.visible() && object.alpha() > 0;
}

/// The fields inside `sprite` that Tab can reach, in the order of the tree, leaving out those of other tab groups.
void collectFields(const Sprite& sprite, std::vector<InteractiveObject*>& fields) {
    for (const auto& child : sprite.children()) {
        if (!inSight(*child)) continue;
        auto* object = dynamic_cast<InteractiveObject*>(child.get());
        if (object && object->acceptsTyping() && object->tabEnabled()) fields.push_back(object);
        if (const auto* inner = dynamic_cast<const Sprite*>(child.get()); inner && !inner->isTabGroup())
            collectFields(*inner, fields);
    }
}

std::vector<InteractiveObject*> fieldsIn(const Sprite& group) {
    std::vector<InteractiveObject*> fields;
    collectFields(group, fields);
    return fields;
}

/// Searches from the top, so that only the scaffolding above the groups is walked.
Sprite* lastGroupIn(const Sprite& sprite) {
    const auto& children = sprite.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* inner = dynamic_cast<Sprite*>(child->get());
        if (!inner || !inSight(*inner)) continue;
        if (!inner->isTabGroup()) {
            if (Sprite* found = lastGroupIn(*inner)) return found;
        } else if (std::any_of(inner->children().begin(), inner->children().end(),
                               [](const auto& part) { return inSight(*part); })) {
            return inner;
        }
    }
    return nullptr;
}

} // namespace

Stage::Stage() {
    Clock::getInstance().addEventListener(Clock::EXIT_FRAME, this, [this] {
        keepFocusInFront();
        refreshHover();
    });
}

void Stage::setSize(int width, int height) {
    // Rounding up leaves a screen within a pixel of a limit, such as 1366 x 768, whole.
    _width = std::min(width, toInt(std::ceil(height * _widestShape)));
    _height = _narrowestShape > 0 ? std::min(height, toInt(std::ceil(width / _narrowestShape))) : height;
    requestRedraw();
}

void Stage::turnTo(Orientation orientation) {
    runTurn([&] {
        if (dispatchEvent(OrientationEvent(orientation))) _orientation = orientation;
    });
}

Cursor Stage::cursor() const {
    if (_forcedCursor) return *_forcedCursor;
    if (_hovered && _hovered->acceptsTyping()) return Cursor::IBeam;
    for (const InteractiveObject* object = _hovered.get(); object; object = object->parent())
        if (object->buttonMode()) return Cursor::Hand;
    return Cursor::Arrow;
}

InteractiveObject* Stage::focus() const {
    return contains(_focus.get()) ? _focus.get() : nullptr;
}

void Stage::setFocus(InteractiveObject* object) {
    keepFocusInFront();
    if (object == _focus.get()) return;
    const Turn turn;
    if (object && !frontGroup().contains(object)) return keepForLater(*object);
    if (const auto previous = std::exchange(_focus, object))
        previous->dispatchEvent(Event::bubbling(FocusEvent::FOCUS_OUT));
    if (object && object == _focus.get()) object->dispatchEvent(Event::bubbling(FocusEvent::FOCUS_IN));
}

void Stage::focusFirstField(const Sprite& group) {
    if (!contains(&group)) return;
    const auto fields = fieldsIn(group);
    if (!fields.empty()) setFocus(fields.front());
}

const Sprite& Stage::tabGroupAround(const DisplayObject& object) const {
    const Sprite* group = object.parent();
    while (group && group != this && !group->isTabGroup()) group = group->parent();
    return group ? *group : *this;
}

Sprite& Stage::layerAround(const DisplayObject& object) {
    Sprite* layer = this;
    for (Sprite* group = object.parent(); group && group != this; group = group->parent())
        if (group->isTabGroup()) layer = group;
    return *layer;
}

Sprite& Stage::frontGroup() {
    Sprite* const front = lastGroupIn(*this);
    return front ? *front : *this;
}

void Stage::keepFocusInFront() {
    Sprite& front = frontGroup();
    if (&front == _front.get()) return;
    _front = &front;
    const Turn turn;
    std::erase_if(_coveredFocus, [this](const auto& kept) { return !contains(kept.second.get()); });
    if (InteractiveObject* const present = focus(); present && !front.contains(present)) {
        keepForLater(*present);
        setFocus(nullptr);
    }
    const auto kept = std::find_if(_coveredFocus.begin(), _coveredFocus.end(),
                                   [&](const auto& entry) { return entry.first.get() == &front; });
    if (kept == _coveredFocus.end()) return;
    InteractiveObject* const returning = kept->second.get();
    _coveredFocus.erase(kept);
    if (!focus() && front.contains(returning)) setFocus(returning);
}

void Stage::keepForLater(InteractiveObject& object) {
    Sprite* const layer = &layerAround(object);
    std::erase_if(_coveredFocus, [&](const auto& kept) { return kept.first.get() == layer; });
    _coveredFocus.emplace_back(layer, &object);
}

void Stage::moveFocus(bool forward) {
    const InteractiveObject* const present = focus();
    // With nothing focused, Tab enters the group in front, such as the popup on top.
    const Sprite& group = present ? tabGroupAround(*present) : frontGroup();
    const auto fields = fieldsIn(group);
    if (fields.empty()) return;
    const auto at = std::find(fields.begin(), fields.end(), present);
    // A field that Tab cannot reach, such as one that was pressed while out of use, has no place in the order.
    const size_t next = at == fields.end() ? (forward ? 0 : fields.size() - 1)
                                           : (at - fields.begin() + (forward ? 1 : fields.size() - 1)) % fields.size();
    setFocus(fields[next]);
}

InteractiveObject* Stage::targetAt(Point point) {
    const InteractiveObject* target = hitContent(point).target;
    return target ? const_cast<InteractiveObject*>(target) : this;
}

void Stage::raise(const Weak<InteractiveObject>& target, std::string_view touchType, std::string_view mouseType) {
    const auto raiseOne = [&](std::string_view type) {
        // A drag must hear of its release even if an earlier handler has taken the target off the stage.
        const bool endsPress = type == PointerEvent::MOUSE_UP || type == PointerEvent::TOUCH_END;
        InteractiveObject* receiver = endsPress && !contains(target.get()) ? this : target.get();
        if (receiver) runTurn([&] { receiver->dispatchEvent(PointerEvent(type, _pointer)); });
    };
    if (_touchInput) raiseOne(touchType);
    raiseOne(mouseType);
}

bool Stage::hover(InteractiveObject* target) {
    _hoverIsStale = false;
    if (target == _hovered.get()) return false;
    raise(std::exchange(_hovered, target), PointerEvent::TOUCH_OUT, PointerEvent::MOUSE_OUT);
    raise(_hovered, PointerEvent::TOUCH_OVER, PointerEvent::MOUSE_OVER);
    return true;
}

InteractiveObject* Stage::hoverUnderPointer() {
    InteractiveObject* const target = targetUnderPointer();
    return hover(target) ? targetUnderPointer() : target;
}

void Stage::refreshHover() {
    // Things come, go and move under a pointer that is at rest.
    if (_hoverIsStale && _pointerPresent) hover(targetUnderPointer());
}

void Stage::pointerMove(Point point) {
    if (_touchInput && !_pointerIsDown) return;
    _pointer = point;
    _pointerPresent = true;
    raise(hoverUnderPointer(), PointerEvent::TOUCH_MOVE, PointerEvent::MOUSE_MOVE);
}

void Stage::pointerDown(Point point, int clicks) {
    // A release that the host never saw must not leave a drag open.
    if (_pointerIsDown) {
        _pressed = {};
        pointerUp(_pointer);
    }
    _pointer = point;
    _pointerPresent = true;
    InteractiveObject* const target = hoverUnderPointer();
    // The host counts a press near the last one as its second, even on the object beside it. The first click has
    // changed what lies there only if what it pressed is neither under the pointer now nor where it was pressed.
    const InteractiveObject* before = _pressedBefore.get();
    if (clicks > 1 && target != before && targetAt(_pressedBeforeAt) != before) return;
    _pointerIsDown = true;
    _pressedBefore = _pressed = target;
    _pressedBeforeAt = point;
    runTurn([&] { setFocus(_pressed->acceptsTyping() ? _pressed.get() : nullptr); });
    raise(_pressed, PointerEvent::TOUCH_BEGIN, PointerEvent::MOUSE_DOWN);
}

void Stage::pointerUp(Point point) {
    if (point != _pointer) pointerMove(point);
    if (!std::exchange(_pointerIsDown, false)) {
        // A finger that is lifted hovers over nothing, even after a press that was dropped.
        if (_touchInput) pointerLeave();
        return;
    }
    const Weak<InteractiveObject> target = targetUnderPointer();
    raise(target, PointerEvent::TOUCH_END, PointerEvent::MOUSE_UP);
    if (std::exchange(_pressed, {}).get() == target.get() && contains(target.get()))
        raise(target, PointerEvent::TOUCH_TAP, PointerEvent::CLICK);
    if (_touchInput) pointerLeave();
}

void Stage::pointerLeave() {
    _pointerPresent = false;
    hover(nullptr);
}

void Stage::wheel(Point point, double notches) {
    // The wheel turns where the mouse is, even if the host has not reported its move there.
    if (point != _pointer || !_pointerPresent) pointerMove(point);
    InteractiveObject* const target = targetAt(point);
    runTurn([&] { target->dispatchEvent(WheelEvent(point, notches)); });
}

bool Stage::raiseOnFocus(Event&& event) {
    bool defaultAllowed = false;
    runTurn([&] {
        keepFocusInFront();
        defaultAllowed = (focus() ? focus() : &frontGroup())->dispatchEvent(event);
    });
    return defaultAllowed;
}

void Stage::keyDown(uint32_t keyCode, char32_t charCode, bool shiftKey) {
    const bool defaultAllowed = raiseOnFocus(KeyboardEvent(KeyboardEvent::KEY_DOWN, keyCode, charCode, shiftKey));
    if (keyCode == KeyboardEvent::TAB && defaultAllowed) runTurn([&] { moveFocus(!shiftKey); });
}

void Stage::keyUp(uint32_t keyCode, char32_t charCode, bool shiftKey) {
    raiseOnFocus(KeyboardEvent(KeyboardEvent::KEY_UP, keyCode, charCode, shiftKey));
}

void Stage::textInput(std::string_view text) {
    raiseOnFocus(TextEvent(text));
}

void Stage::render(Canvas& canvas) {
    _needsRedraw = false;
    canvas.setClip(std::nullopt);
    runTurn([&] { drawContent(canvas, {}, 1); });
}

} // namespace zd
