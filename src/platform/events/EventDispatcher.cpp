/*
 * Keeps listeners in the order added and calls those that match an event's type. dispatchEvent()
 * first fixes the path from this object through bubblesTo(), then walks it, while broadcast()
 * stays on this object. Both work from lists that listenersFor() copies, so handlers may add or
 * remove listeners. The entries are shared with those copies, and the owner that remove() clears
 * is checked again just before each call.
 */
#include "platform/events/EventDispatcher.h"

#include "platform/core/Console.h"

namespace zd {

struct EventDispatcher::Listener {
    std::string type;
    Weak<const Object> owner;
    std::string identity;
    std::function<void(Event&)> handle;
};

void EventDispatcher::add(std::string_view type, const Object* owner, std::string identity,
                          std::function<void(Event&)> handle) {
    // Listeners whose owner has gone are swept out only here and in remove(); listenersFor() just
    // skips them.
    std::erase_if(_listeners, [](const auto& listener) { return !listener->owner; });
    for (const auto& listener : _listeners)
        if (listener->owner.get() == owner && listener->type == type && listener->identity == identity) return;
    _listeners.push_back(
        std::make_shared<Listener>(Listener{std::string(type), owner, std::move(identity), std::move(handle)}));
}

void EventDispatcher::remove(std::string_view type, const Object* owner, std::string_view identity) {
    for (const auto& listener : _listeners) {
        // Losing its owner also silences the listener in the snapshots of dispatches under way.
        if (listener->owner.get() == owner && (type.empty() || listener->type == type) &&
            (identity.empty() || listener->identity == identity))
            listener->owner = {};
    }
    std::erase_if(_listeners, [](const auto& listener) { return !listener->owner; });
}

EventDispatcher::Listeners EventDispatcher::listenersFor(std::string_view type) const {
    Listeners found;
    for (const auto& listener : _listeners)
        if (listener->type == type && listener->owner) found.push_back(listener);
    return found;
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return !listenersFor(type).empty();
}

bool EventDispatcher::dispatchEvent(Event& event) {
    const Turn turn;
    std::vector<EventDispatcher*> path{this};
    while (EventDispatcher* next = event.bubbles() ? path.back()->bubblesTo() : nullptr) path.push_back(next);

    event._target = this;
    // An event dispatched again travels afresh, but a default prevented earlier stays prevented.
    event._stopped = event._stoppedAtOnce = false;
    for (EventDispatcher* current : path) {
        event._currentTarget = current;
        // The copy is made when the event gets here, so a listener added to this object by a
        // handler earlier on the path still hears it.
        for (const auto& listener : current->listenersFor(event.type()))
            if (listener->owner && !event._stoppedAtOnce) listener->handle(event);
        if (event._stopped) break;
    }
    return !event.isDefaultPrevented();
}

void EventDispatcher::broadcast(std::string_view type) {
    Event event(type);
    event._target = event._currentTarget = this;
    // Stopping the event has no effect here, since its flags are not looked at.
    for (const auto& listener : listenersFor(type))
        if (listener->owner) runTurn([&] { listener->handle(event); });
}

} // namespace zd
