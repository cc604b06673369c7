#pragma once

#include "platform/display/Geometry.h"
#include "platform/events/EventDispatcher.h"

namespace zd {

class Canvas;
class InteractiveObject;
class Sprite;
class Stage;

/// A node of the display tree. Its parent owns it, and its bubbling events go up through its ancestors.
class DisplayObject : public EventDispatcher {
public:
    /// Raised on an object, and then on each of its descendants, once it has come onto the stage.
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";

    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return _name; }
    void setName(std::string_view name) { _name = name; }

    Sprite* parent() const { return _parent; }
    /// Null while the object is not on the stage.
    Stage* stage() const;
    void removeFromParent();

    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    /// Degrees clockwise.
    double rotation() const { return _rotation; }
    double alpha() const { return _alpha; }
    bool visible() const { return _visible; }

    void setX(double x) { change(_position.x, x); }
    void setY(double y) { change(_position.y, y); }
    void setXY(Point position) { change(_position, position); }
    void setScaleX(double scale) { change(_scaleX, scale); }
    void setScaleY(double scale) { change(_scaleY, scale); }
    void setScale(double scale);
    void setRotation(double degrees) { change(_rotation, degrees); }
    void setAlpha(double alpha) { change(_alpha, alpha); }
    void setVisible(bool visible);

    /// The size in the parent's coordinates, hidden and masked parts included. Setting one sets the scale.
    virtual double width() const { return transform().map(contentBounds()).width; }
    virtual double height() const { return transform().map(contentBounds()).height; }
    void setWidth(double width);
    void setHeight(double height);

    /// Only what lies within the mask's upright bounds is drawn or hit. The mask itself is neither. Null removes it.
    void setMask(std::shared_ptr<DisplayObject> mask);
    bool isMask() const { return _isMask; }

    /// From the object's own coordinates to its parent's, and to the stage's.
    Matrix transform() const;
    Matrix globalTransform() const;
    Point localToGlobal(Point point) const { return globalTransform().map(point); }
    Point globalToLocal(Point point) const;

    /// The rectangle around the content, in the object's own coordinates, and in another object's.
    virtual Rect contentBounds() const = 0;
    Rect getBounds(const DisplayObject& space) const;
    Rect globalBounds() const { return globalTransform().map(contentBounds()); }

    /// Whether a stage point lies within the bounds or, `byShape`, on one of the visible pictures inside.
    bool hitTestPoint(Point stagePoint, bool byShape = false) const;

    /// The name of the art frame shown and the text as shown, where there is one: what a script sees of the object.
    virtual std::optional<std::string> shownArt() const { return std::nullopt; }
    virtual std::optional<std::string> shownText() const { return std::nullopt; }

    /// Draws the object as its parent shows it, and its content alone.
    void draw(Canvas& canvas, const Matrix& parentTransform, double parentAlpha) const;
    virtual void drawContent(Canvas& canvas, const Matrix& transform, double alpha) const = 0;

    static size_t liveCount();

protected:
    /// What lies under a point. Something may be hit and yet leave the input to an ancestor.
    struct Hit {
        bool found = false;
        const InteractiveObject* target = nullptr;
    };

    /// `point` is in the object's own coordinates.
    virtual Hit hitContent(Point point) const { return {contentBounds().contains(point)}; }

    /// Has the stage drawn again, if the object can be seen on it.
    void invalidate() const;

    template <class T>
    void change(T& property, const T& value) {
        if (property == value) return;
        property = value;
        invalidate();
    }

    EventDispatcher* bubblesTo() const override;

private:
    friend class Sprite;

    Hit hit(Point parentPoint) const;
    /// From this object's coordinates to those of `space`.
    Matrix transformTo(const DisplayObject& space) const;
    virtual void announceAddedToStage();

    std::string _name;
    Sprite* _parent = nullptr;
    std::shared_ptr<DisplayObject> _mask;
    Point _position;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _isMask = false;
};

/// A display object that can be the target of pointer, focus and key events.
class InteractiveObject : public DisplayObject {
public:
    /// When false, the pointer reaches a sibling below the object, or else an ancestor.
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool enabled) { _mouseEnabled = enabled; }

    /// Whether the hand cursor shows over the object and its children.
    bool buttonMode() const { return _buttonMode; }
    void setButtonMode(bool buttonMode) { _buttonMode = buttonMode; }

    /// Whether a press gives it the focus, so that typing goes to it.
    virtual bool acceptsTyping() const { return false; }
    /// Whether Tab may give it the focus too, while it can be seen. A field that is out of use says no.
    bool tabEnabled() const { return _tabEnabled; }
    void setTabEnabled(bool enabled) { _tabEnabled = enabled; }

protected:
    Hit hitContent(Point point) const override;

private:
    bool _mouseEnabled = true;
    bool _buttonMode = false;
    bool _tabEnabled = true;
};

} // namespace zd
