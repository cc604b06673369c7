#pragma once

#include "platform/core/Body.h"

#include <vector>

namespace zd {

class Facade;

/// A message within one core.
struct Notification {
    std::string name;
    Body body;
    std::string type;
};

/// A member of one core. It belongs to that very instance: once the core is removed, what it sends goes nowhere,
/// even when a new core has taken the key.
class Notifier : public Object {
public:
    virtual void sendNotification(std::string_view name, Body body = {}, std::string_view type = {});

    /// Joins the core that has the key now. Being registered with a core does the same.
    void initializeNotifier(std::string_view key);

    /// Null before joining a core, and after the core has been removed.
    Facade* facade() const;

private:
    friend class Facade;

    Weak<Facade> _facade;
};

/// Made for one notification, run, and thrown away.
class Command : public Notifier {
public:
    virtual void execute(const Notification& note) = 0;
};

/// A member that its core owns and finds by name.
class NamedNotifier : public Notifier {
public:
    explicit NamedNotifier(std::string_view name) : _name(name) {}

    const std::string& name() const { return _name; }

    virtual void onRegister() {}
    /// Also called when the whole core is removed.
    virtual void onRemove() {}

private:
    std::string _name;
};

/// Looks after some data or a server call for its core.
class Proxy : public NamedNotifier {
public:
    using NamedNotifier::NamedNotifier;
};

/// Stands between a view and its core.
class Mediator : public NamedNotifier {
public:
    using Interests = std::vector<std::string_view>;
    using NamedNotifier::NamedNotifier;

    /// The notifications to be handled, asked for once, at registration.
    virtual Interests listNotificationInterests() const { return {}; }
    virtual void handleNotification(const Notification&) {}

protected:
    /// A base class's interests followed by further ones.
    static Interests appended(Interests base, const Interests& further) {
        base.insert(base.end(), further.begin(), further.end());
        return base;
    }
};

} // namespace zd
