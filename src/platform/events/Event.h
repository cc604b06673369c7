#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace zd {

class EventDispatcher;

/// Something that happened, on its way to the listeners of its type. To send one on, dispatch a copy.
class Event {
public:
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view IO_ERROR = "ioError";

    explicit Event(std::string_view type, bool bubbles = false, bool cancelable = false)
        : _type(type), _bubbles(bubbles), _cancelable(cancelable) {}
    Event(const Event&) = default;
    virtual ~Event() = default;

    /// An event that goes on from its target to each of the target's ancestors.
    static Event bubbling(std::string_view type) { return Event(type, true); }

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }

    /// The object that dispatched the event, and the one whose listeners are hearing it now.
    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }

    /// The target if it is a T, else null.
    template <class T>
    T* targetAs() const {
        return dynamic_cast<T*>(_target);
    }

    /// This event as its own class. Asking for another class is a programming error and throws.
    template <class E>
    E& as() {
        auto* event = dynamic_cast<E*>(this);
        if (!event) throw std::logic_error("The event " + _type + " is not of the class that its listener expects");
        return *event;
    }

    /// The current object's remaining listeners still hear the event, but it goes no further.
    void stopPropagation() { _stopped = true; }
    /// No further listener hears the event.
    void stopImmediatePropagation() { _stopped = _stoppedAtOnce = true; }

    void preventDefault() { _defaultPrevented = _cancelable; }
    bool isDefaultPrevented() const { return _defaultPrevented; }

    virtual std::string toString() const { return "[Event type=" + _type + "]"; }

private:
    friend class EventDispatcher;

    std::string _type;
    bool _bubbles;
    bool _cancelable;
    bool _stopped = false;
    bool _stoppedAtOnce = false;
    bool _defaultPrevented = false;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
};

} // namespace zd
