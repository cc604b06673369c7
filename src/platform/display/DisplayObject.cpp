/*
 * Gives display objects their coordinates, masks, drawing, hit testing and redraw requests. `draw`
 * combines the object's transform and alpha with its parent's and passes them to `drawContent`,
 * while `hit` takes a point the other way, from the parent's coordinates into the object's own,
 * for `hitContent`. Both pass over hidden objects and masks. A changed property goes up through
 * `invalidate` to the Stage at the root, if there is one.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Canvas.h"
#include "platform/display/Stage.h"

#include <cmath>

namespace zd {
namespace {

size_t liveObjects = 0;

} // namespace

DisplayObject::DisplayObject() {
    ++liveObjects;
}

DisplayObject::~DisplayObject() {
    --liveObjects;
}

size_t DisplayObject::liveCount() {
    return liveObjects;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* root = this;
    while (root->_parent) root = root->_parent;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root));
}

void DisplayObject::removeFromParent() {
    if (_parent) _parent->removeChild(*this);
}

EventDispatcher* DisplayObject::bubblesTo() const {
    return _parent;
}

void DisplayObject::announceAddedToStage() {
    dispatchEvent(Event(ADDED_TO_STAGE));
}

void DisplayObject::invalidate() const {
    // A hidden object or ancestor makes the change invisible. A mask is let through even when
    // hidden, because its bounds still decide what is seen of another object.
    for (const DisplayObject* object = this; object; object = object->_parent)
        if (!object->_visible && !object->_isMask) return;
    if (Stage* shownOn = stage()) shownOn->requestRedraw();
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setVisible(bool visible) {
    if (_visible == visible) return;
    _visible = visible;
    // Asked of the parent, since an object that has just been hidden would stop its own request.
    if (_parent) _parent->invalidate();
}

void DisplayObject::setWidth(double width) {
    // The content's width takes no account of the present scale, so 50 over a natural 200 gives a
    // scale of 0.25 whatever it was before. Empty content leaves the scale alone.
    if (const double natural = contentBounds().width; natural > 0) setScaleX(width / natural);
}

void DisplayObject::setHeight(double height) {
    if (const double natural = contentBounds().height; natural > 0) setScaleY(height / natural);
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    // The old mask is unmarked before the new one is marked, so setting the same mask again leaves
    // it marked.
    if (_mask) _mask->_isMask = false;
    _mask = std::move(mask);
    if (_mask) _mask->_isMask = true;
    invalidate();
}

Matrix DisplayObject::transform() const {
    if (_rotation == 0) return {_scaleX, 0, 0, _scaleY, x(), y()};
    return Matrix::translation(x(), y()) * Matrix::rotation(_rotation) * Matrix::scaling(_scaleX, _scaleY);
}

Matrix DisplayObject::globalTransform() const {
    return _parent ? _parent->globalTransform() * transform() : transform();
}

Matrix DisplayObject::transformTo(const DisplayObject& space) const {
    // Going straight up to an ancestor is exact, which matters where bounds are then cut to whole pixels.
    Matrix upward;
    for (const DisplayObject* object = this; object; object = object->_parent) {
        if (object == &space) return upward;
        upward = object->transform() * upward;
    }
    // `space` is no ancestor, so `upward` now reaches the root, and the way down is the inverse of
    // the global transform of `space`. If that is flattened, everything maps to the origin.
    return space.globalTransform().inverted().value_or(Matrix::scaling(0, 0)) * upward;
}

Point DisplayObject::globalToLocal(Point point) const {
    return globalTransform().inverted().value_or(Matrix::scaling(0, 0)).map(point);
}

Rect DisplayObject::getBounds(const DisplayObject& space) const {
    return transformTo(space).map(contentBounds());
}

bool DisplayObject::hitTestPoint(Point stagePoint, bool byShape) const {
    if (!byShape) return globalBounds().contains(stagePoint);
    return hit(_parent ? _parent->globalToLocal(stagePoint) : stagePoint).found;
}

DisplayObject::Hit DisplayObject::hit(Point parentPoint) const {
    if (!_visible || _isMask) return {};
    std::optional<Point> point;
    if (_rotation == 0) {
        // The general inverse gives these same figures for a scaling and a move, at several times the cost; hit tests
        // go through the whole stage several times a frame.
        const double determinant = _scaleX * _scaleY;
        // `across` comes to 1 / scaleX: with a scale of 2 and x at 10, a parent point at 30 gives
        // 15 - 5 = 10.
        const double across = _scaleY / determinant, down = _scaleX / determinant;
        if (std::isnormal(determinant))
            point = {across * parentPoint.x + across * -x(), down * parentPoint.y + down * -y()};
    } else if (const auto toLocal = transform().inverted()) {
        point = toLocal->map(parentPoint);
    }
    if (!point) return {};
    return _mask && !_mask->getBounds(*this).contains(*point) ? Hit{} : hitContent(*point);
}

void DisplayObject::draw(Canvas& canvas, const Matrix& parentTransform, double parentAlpha) const {
    if (!_visible || _isMask || _alpha <= 0) return;
    const Matrix toCanvas = parentTransform * transform();
    const double alpha = parentAlpha * std::min(_alpha, 1.0);
    if (!_mask) return drawContent(canvas, toCanvas, alpha);

    const std::optional<Rect> outerClip = canvas.clip();
    // The mask's bounds go into this object's coordinates and then onto the canvas. Cutting them
    // by the clip already set keeps nested masks within the outer ones, and the outer clip must be
    // put back afterwards for what is drawn next.
    const Rect window = (toCanvas * _mask->transformTo(*this)).map(_mask->contentBounds());
    const Rect clip = window.intersected(outerClip.value_or(window));
    if (clip.isEmpty()) return;
    canvas.setClip(clip);
    drawContent(canvas, toCanvas, alpha);
    canvas.setClip(outerClip);
}

DisplayObject::Hit InteractiveObject::hitContent(Point point) const {
    const bool found = contentBounds().contains(point);
    // With the mouse disabled the content still counts as found, but without a target.
    return {found, found && _mouseEnabled ? this : nullptr};
}

} // namespace zd
