#pragma once

#include "platform/mvc/Notifier.h"

#include <functional>
#include <map>

namespace zd {

/// One core: it owns its proxies and mediators and delivers notifications, at once, to its commands and mediators
/// in the order in which they were registered. A mediator removed during a delivery hears nothing more of it.
class Facade : public Object {
public:
    explicit Facade(std::string_view key) : _key(key) {}

    /// The core of that key, made as an F if there is none.
    template <class F>
    static F& obtain(std::string_view key) {
        if (!find(key)) addCore(make<F>(key));
        return dynamic_cast<F&>(*find(key));
    }
    static Facade* find(std::string_view key);
    /// Removes the core's proxies, then its mediators, then the core. An unknown key is ignored.
    static void removeCore(std::string_view key);

    const std::string& key() const { return _key; }

    void sendNotification(std::string_view name, Body body = {}, std::string_view type = {});

    /// Has a new C run for each notification of that name, in place of any earlier command.
    template <class C>
    void registerCommand(std::string_view name) {
        addCommand(name, []() -> std::shared_ptr<Command> { return make<C>(); });
    }

    /// Takes the place of a proxy of the same name.
    void registerProxy(std::shared_ptr<Proxy> proxy);
    bool hasProxy(std::string_view name) const { return _proxies.count(name) > 0; }
    void removeProxy(std::string_view name);
    /// Null when there is none of that name and class.
    template <class P = Proxy>
    P* retrieveProxy(std::string_view name) const {
        const auto found = _proxies.find(name);
        return found == _proxies.end() ? nullptr : dynamic_cast<P*>(found->second.get());
    }

    /// Does nothing while a mediator of the same name is registered.
    void registerMediator(std::shared_ptr<Mediator> mediator);
    bool hasMediator(std::string_view name) const { return _mediators.count(name) > 0; }
    void removeMediator(std::string_view name);
    void removeMediators();
    template <class M = Mediator>
    M* retrieveMediator(std::string_view name) const {
        const auto found = _mediators.find(name);
        return found == _mediators.end() ? nullptr : dynamic_cast<M*>(found->second.get());
    }

protected:
    /// Registers the core's commands, right after it has been made.
    virtual void initializeController() {}

private:
    using CommandFactory = std::shared_ptr<Command> (*)();
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    /// A command or a mediator.
    struct Observer {
        CommandFactory makeCommand = nullptr;
        Weak<Mediator> mediator;
    };

    static void addCore(const std::shared_ptr<Facade>& core);
    void addCommand(std::string_view name, CommandFactory makeCommand);

    std::string _key;
    ByName<std::shared_ptr<Proxy>> _proxies;
    ByName<std::shared_ptr<Mediator>> _mediators;
    ByName<std::vector<Observer>> _observers;
};

} // namespace zd
