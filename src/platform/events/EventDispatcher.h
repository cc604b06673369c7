#pragma once

#include "platform/core/Object.h"
#include "platform/events/Event.h"

#include <functional>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace zd {

/// Tells listeners about events, in the order in which they were added.
///
/// A listener is a type, an owner and a handler. It never keeps its owner alive and ends with it; adding it twice
/// changes nothing. A dispatch works on a snapshot of its path and of each object's listeners: one added meanwhile
/// waits for the next event, and one removed meanwhile hears nothing more.
class EventDispatcher : public Object {
public:
    /// The handler is a member function of the owner, or a lambda, that takes nothing or a reference to the event's
    /// class:
    ///     button->addEventListener(ButtonComponent::CLICK, this, &MenuView::onClick);
    ///     popup->addEventListener(PopupEvent::OK_CLICK, this, [this](PopupEvent& event) { … });
    /// A lambda is identified by the place where it is written and by what it is added for, not by its captures.
    template <class Owner, class Handler>
    void addEventListener(std::string_view type, Owner* owner, Handler handler) {
        add(type, owner, identityOf(handler), [owner, handler](Event& event) {
            if constexpr (std::is_member_function_pointer_v<Handler>)
                call(*owner, handler, event);
            else
                call(handler, &Handler::operator(), event);
        });
    }

    template <class Handler>
    void removeEventListener(std::string_view type, const Object* owner, Handler handler) {
        remove(type, owner, identityOf(handler));
    }
    /// Removes all the owner's listeners for one type.
    void removeEventListener(std::string_view type, const Object* owner) { remove(type, owner, {}); }
    /// Removes all the owner's listeners.
    void removeEventListeners(const Object* owner) { remove({}, owner, {}); }

    bool hasEventListener(std::string_view type) const;

    /// False when a listener prevented the event's default action.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

protected:
    /// Where a bubbling event goes next.
    virtual EventDispatcher* bubblesTo() const { return nullptr; }

    /// Tells this object's listeners, each in a turn of its own, so that one that throws does not starve the rest.
    void broadcast(std::string_view type);

private:
    struct Listener;
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    template <class Handler>
    static std::string identityOf(const Handler& handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            return {reinterpret_cast<const char*>(&handler), sizeof handler};
        else
            return typeid(Handler).name();
    }

    template <class Result, class Class, class E>
    static E& argumentFor(Result (Class::*)(E&), Event& event) {
        return event.as<E>();
    }
    template <class Result, class Class, class E>
    static E& argumentFor(Result (Class::*)(E&) const, Event& event) {
        return event.as<E>();
    }

    template <class Receiver, class Method>
    static void call(Receiver& receiver, Method method, Event& event) {
        if constexpr (std::is_invocable_v<Method, Receiver&>)
            (receiver.*method)();
        else
            (receiver.*method)(argumentFor(method, event));
    }

    void add(std::string_view type, const Object* owner, std::string identity, std::function<void(Event&)> handle);
    /// An empty type or identity stands for all.
    void remove(std::string_view type, const Object* owner, std::string_view identity);
    Listeners listenersFor(std::string_view type) const;

    Listeners _listeners;
};

} // namespace zd
