/*
 * Keeps the cores in one shared map by key and routes notifications inside each. Registering a
 * command or a mediator adds observers under notification names, and sending a notification walks
 * the observers of its name in order. Handlers may register, remove or send while a delivery is
 * under way, so the code works on copies and takes members out of the maps before telling them.
 */
#include "platform/mvc/Facade.h"

#include "platform/core/Singleton.h"

namespace zd {
namespace {

struct Cores : Singleton<Cores> {
    std::map<std::string, std::shared_ptr<Facade>, std::less<>> byKey;
};

} // namespace

Facade* Facade::find(std::string_view key) {
    const auto& cores = Cores::getInstance().byKey;
    const auto found = cores.find(key);
    return found == cores.end() ? nullptr : found->second.get();
}

// The core enters the map before its commands are registered, so a lookup of its key already
// succeeds during `initializeController`.
void Facade::addCore(const std::shared_ptr<Facade>& core) {
    Cores::getInstance().byKey[core->key()] = core;
    core->initializeController();
}

void Facade::removeCore(std::string_view key) {
    const Turn turn;
    Facade* core = find(key);
    if (!core) return;
    while (!core->_proxies.empty()) core->removeProxy(core->_proxies.begin()->second->name());
    // Mediators go after the proxies, so a notification sent from a proxy's `onRemove` still
    // reaches them.
    core->removeMediators();
    Cores::getInstance().byKey.erase(core->key());
}

void Facade::sendNotification(std::string_view name, Body body, std::string_view type) {
    const auto found = _observers.find(name);
    if (found == _observers.end()) return;

    const Turn turn;
    // The note holds its own copies of name and type, since a handler may destroy the strings that
    // the views point into.
    const Notification note{std::string(name), std::move(body), std::string(type)};
    // Iterates over a copy, because a handler may change the list. An observer added during the
    // delivery first hears the next notification.
    for (const Observer& observer : std::vector(found->second)) {
        if (observer.makeCommand) {
            const auto command = observer.makeCommand();
            command->_facade = this;
            command->execute(note);
        } else if (Mediator* mediator = observer.mediator.get()) {
            // The copy may still list a mediator that an earlier handler removed. Comparing the
            // instance, not just the name, also rules out a newcomer registered under the same
            // name.
            if (retrieveMediator(mediator->name()) == mediator) mediator->handleNotification(note);
        }
    }
}

void Facade::addCommand(std::string_view name, CommandFactory makeCommand) {
    auto& observers = _observers[std::string(name)];
    // At most one command is kept per name. Its replacement joins at the end: with command A, then
    // mediator M, registering command B gives M, then B.
    std::erase_if(observers, [](const Observer& observer) { return observer.makeCommand != nullptr; });
    observers.push_back({makeCommand, {}});
}

void Facade::registerProxy(std::shared_ptr<Proxy> proxy) {
    const Turn turn;
    proxy->_facade = this;
    _proxies[proxy->name()] = proxy;
    proxy->onRegister();
}

void Facade::removeProxy(std::string_view name) {
    const Turn turn;
    const auto found = _proxies.find(name);
    // The proxy has left the map by the time `onRemove` runs, and the extracted node keeps it
    // alive until that call returns.
    if (found != _proxies.end()) _proxies.extract(found).mapped()->onRemove();
}

void Facade::registerMediator(std::shared_ptr<Mediator> mediator) {
    const Turn turn;
    // `emplace` leaves an existing entry alone, so a second mediator of that name gets neither
    // observers nor `onRegister`.
    if (!_mediators.emplace(mediator->name(), mediator).second) return;
    mediator->_facade = this;
    for (const std::string_view interest : mediator->listNotificationInterests()) {
        auto& observers = _observers[std::string(interest)];
        // A subclass may repeat one of its base's interests.
        if (observers.empty() || observers.back().mediator.get() != mediator.get())
            observers.push_back({nullptr, mediator.get()});
    }
    mediator->onRegister();
}

void Facade::removeMediator(std::string_view name) {
    const Turn turn;
    const auto found = _mediators.find(name);
    if (found == _mediators.end()) return;
    // Holds the mediator while its observers are erased and `onRemove` runs, when the map no
    // longer does.
    const auto mediator = _mediators.extract(found).mapped();
    for (auto& entry : _observers)
        std::erase_if(entry.second,
                      [&](const Observer& observer) { return observer.mediator.get() == mediator.get(); });
    mediator->onRemove();
}

void Facade::removeMediators() {
    while (!_mediators.empty()) removeMediator(_mediators.begin()->second->name());
}

} // namespace zd
