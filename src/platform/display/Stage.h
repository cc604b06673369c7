#pragma once

#include "platform/core/Singleton.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Sprite.h"

#include <limits>

namespace zd {

enum class Cursor { Arrow, Hand, IBeam };

/// The root of the display tree, in real pixels from the top left corner. It turns the host's input into events on
/// the objects under the pointer or with the focus, and knows whether anything has changed since it was last drawn.
class Stage : public Sprite, public Singleton<Stage> {
public:
    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    Orientation orientation() const { return _orientation; }

    /// Where the pointer is, or last was.
    Point pointer() const { return _pointer; }
    Cursor cursor() const;
    /// Fixes the pointer's shape whatever lies under it; none lets the stage choose again.
    void forceCursor(std::optional<Cursor> cursor) { _forcedCursor = cursor; }

    /// Null when nothing on the stage has the focus. Only an object inside the tab group in front, such as the popup
    /// on top, has it: a group that another comes in front of loses the focus, and has it again once it is in front
    /// once more. Keys and typing go to the group in front when nothing has the focus.
    InteractiveObject* focus() const;
    /// An object in a group that is covered gets the focus only when that group is in front again.
    void setFocus(InteractiveObject* object);
    /// To the first field inside the group that Tab could reach, as when a popup opens; with none the focus stays.
    void focusFirstField(const Sprite& group);

    void requestRedraw() { _needsRedraw = _hoverIsStale = true; }

    // What follows is for the host. Each event that input raises runs in a turn of its own.

    /// A stage's shape, width over height, stays between these two: set before the host sizes it.
    void setShapeLimits(double narrowest, double widest) {
        _narrowestShape = narrowest;
        _widestShape = widest;
    }
    /// Cuts the width or the height down to the limits of the shape; a window of any other shape shows the stage with
    /// bars beside it or above and below it.
    void setSize(int width, int height);
    /// With touch input there are touch events too, and nothing is hovered over between presses.
    void setTouchInput(bool touch) { _touchInput = touch; }
    bool touchInput() const { return _touchInput; }
    void turnTo(Orientation orientation);

    void pointerMove(Point point);
    /// `clicks` counts the presses of a double or triple click. Such a press is dropped, with its release, when the
    /// object that the press before it took lies neither under the pointer nor where that press was: a screen that the
    /// first click brought up must not take the second.
    void pointerDown(Point point, int clicks = 1);
    void pointerUp(Point point);
    /// The mouse has left the window.
    void pointerLeave();
    /// The wheel turned with the pointer at the point; see WheelEvent.
    void wheel(Point point, double notches);

    /// Unless a handler prevents it, Tab then gives the focus to the next field, and Shift+Tab to the one before.
    void keyDown(uint32_t keyCode, char32_t charCode = 0, bool shiftKey = false);
    void keyUp(uint32_t keyCode, char32_t charCode = 0, bool shiftKey = false);
    void textInput(std::string_view text);

    bool needsRedraw() const { return _needsRedraw; }
    void render(Canvas& canvas);

private:
    friend Singleton;
    Stage();

    InteractiveObject* targetAt(Point point);
    InteractiveObject* targetUnderPointer() { return targetAt(_pointer); }
    /// Whether the objects were told of a change, on which they may have changed what lies under the pointer.
    bool hover(InteractiveObject* target);
    /// Hovers over what lies under the pointer, and gives what lies there once that has been handled.
    InteractiveObject* hoverUnderPointer();
    void refreshHover();
    void raise(const Weak<InteractiveObject>& target, std::string_view touchType, std::string_view mouseType);
    /// Whether no handler prevented the event's default.
    bool raiseOnFocus(Event&& event);
    /// The nearest tab group around the object, or the stage.
    const Sprite& tabGroupAround(const DisplayObject& object) const;
    /// The outermost tab group around the object, or the stage: the one that may be in front or covered.
    Sprite& layerAround(const DisplayObject& object);
    /// The last group in the order of the tree that lies in no other and has something in sight, or the stage.
    Sprite& frontGroup();
    /// Takes the focus from a group that another has come in front of, and gives a group that is in front again the
    /// focus that it had. Popups come and go in handlers of every kind, so this runs before input and after each frame.
    void keepFocusInFront();
    /// The object will have the focus when its group is in front again.
    void keepForLater(InteractiveObject& object);
    /// To the next object that takes typing, or the one before, within the nearest tab group around the focus, in the
    /// order of the tree and round from the last to the first, passing over those that are hidden, faded out or not
    /// tab-enabled. With no focus, Tab goes to the first field of the group in front, and Shift+Tab to its last.
    void moveFocus(bool forward);

    int _width = 1024;
    int _height = 768;
    double _narrowestShape = 0;
    double _widestShape = std::numeric_limits<double>::infinity();
    Orientation _orientation = Orientation::Default;
    bool _touchInput = false;
    bool _needsRedraw = true;
    bool _hoverIsStale = false;
    Point _pointer;
    std::optional<Cursor> _forcedCursor;
    Weak<InteractiveObject> _focus;
    Weak<Sprite> _front;
    /// The focus of each group that is covered, or that was asked for in it.
    std::vector<std::pair<Weak<Sprite>, Weak<InteractiveObject>>> _coveredFocus;
    Weak<InteractiveObject> _hovered;
    Weak<InteractiveObject> _pressed;
    Weak<InteractiveObject> _pressedBefore;
    Point _pressedBeforeAt;
    bool _pointerPresent = false;
    bool _pointerIsDown = false;
};

} // namespace zd
