#pragma once

#include "common/model/Trailed.h"
#include "platform/mvc/Notifier.h"

#include <functional>

namespace zd {

/// A proxy that is listed in RunningProxiesVO until it is disposed of, as it also is when its core is removed. What it
/// sends is recorded in the trail that error notices carry.
class RunningProxy : public Trailed<Proxy> {
public:
    /// With a key it can send before it is registered. Registering binds it to the registering core in any case.
    explicit RunningProxy(std::string_view proxyName, std::string_view facadeKey = {});

    /// Visits the listed proxies that the core still has when their turn comes, oldest name first, whatever their
    /// class.
    static void forEachIn(const Facade& core, const std::function<void(Proxy&)>& visit);

    void onRemove() override { giveUpCall(); }

    /// Takes it off the list and out of its core.
    virtual void dispose();
    /// Ends its work unfinished, as its core goes or the player signs out. A proxy that keeps a call says what that
    /// takes.
    virtual void giveUpCall() { dispose(); }
    bool isDisposed() const { return _disposed; }

protected:
    /// A hook for a call into a hosting web page.
    virtual void extInterfaceCall(std::string_view /*functionName*/, const Body& /*parameters*/ = {}) {}

private:
    bool _disposed = false;
};

/// A proxy whose work waits while the app is in the background or has no connection.
class Pausable {
public:
    virtual ~Pausable() = default;

    /// Whether it has work that `retry` would take up again.
    virtual bool isPaused() const = 0;
    virtual void retry() = 0;
    virtual void deactivate() = 0;
    virtual void reactivate() = 0;
};

} // namespace zd
