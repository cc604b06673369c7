#pragma once

#include "common/api/proxies/QLProxy2.h"
#include "common/api/requests/QLLoader.h"

namespace zd {

/// A proxy with a loader of its own. Whenever it is to go on without a connection, it pauses instead and asks for the
/// no-connection popup.
class NetProxy : public QLProxy2, public Pausable {
public:
    explicit NetProxy(std::string_view name, std::string_view facadeKey = {},
                      std::shared_ptr<QLLoader> loader = make<QLLoader>())
        : QLProxy2(name, facadeKey), _qlLoader(std::move(loader)) {}

    /// Starts the queued requests.
    virtual void start();
    virtual void pause();
    /// Goes on if it is paused.
    virtual void resume();
    void retry() override;
    void abort() { dispose(); }
    void deactivate() override { pause(); }
    void reactivate() override { resume(); }
    bool isPaused() const override { return _qlLoader->isPaused() || _qlLoader->hasStoppedRequests(); }
    void dispose() override;

protected:
    QLLoader& qlLoader() const { return *_qlLoader; }
    /// Queues the request and starts.
    void send(std::shared_ptr<QLRequest> request);

    static bool isConnectedToInternet();
    virtual void handleNoInternetConnection();
    /// For a call made before anyone has signed in: its no-connection popup has no Logout button.
    void leaveOutLogoutButton() { _offersLogout = false; }

    /// Takes up what was paused, now that there is a connection.
    virtual void goOn() { _qlLoader->resume(); }

private:
    void goOnIfConnected();

    std::shared_ptr<QLLoader> _qlLoader;
    bool _offersLogout = true;
};

} // namespace zd
