#pragma once

#include "platform/core/Body.h"
#include "platform/events/Event.h"

namespace zd {

/// A bubbling event with a body: the base of CustomEvent, PopupEvent and DownloadEvent. A copy is its clone.
class BodyEvent : public Event {
public:
    explicit BodyEvent(std::string_view eventName, Body eventBody = {})
        : Event(eventName, true), _eventBody(std::move(eventBody)) {}

    const std::string& eventName() const { return type(); }
    const Body& eventBody() const { return _eventBody; }

    std::string toString() const override;

private:
    Body _eventBody;
};

/// The general-purpose event of roots, views and components.
class CustomEvent : public BodyEvent {
public:
    static constexpr std::string_view EVENT_ID = "CustomEvent.";
    static constexpr std::string_view DEBUG_CONSOLE_TRACE = "CustomEvent.debugConsoleTrace";

    using BodyEvent::BodyEvent;

    /// The listing of the body's keys and values.
    std::string toString() const override;
};

} // namespace zd
