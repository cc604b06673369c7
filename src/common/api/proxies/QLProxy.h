#pragma once

#include "common/api/proxies/RunningProxy.h"
#include "platform/net/BulkLoader.h"

namespace zd {

/// A proxy built around a bulk loader, which waits while the app is in the background or has no connection.
class QLProxy : public RunningProxy, public Pausable {
public:
    static constexpr std::string_view BLOADER_ITEM_ID = "bloaderItemId";

    QLProxy(std::string_view proxyName, std::string_view facadeKey);

    bool isPaused() const override { return _isPaused; }
    /// Loads the address that failed again, and goes on.
    void retry() override;
    void abort() { dispose(); }
    void deactivate() override;
    void reactivate() override;
    void dispose() override;

protected:
    /// When it answers false, the proxy has already paused and asked for the no-connection popup.
    bool isConnectedToInternet();
    void handleNoInternetConnection();
    /// Leaves the proxy's name, and the address of its request, in ErrorVO.
    virtual void pause();

    /// A subclass makes these two.
    std::optional<HttpRequest> _request;
    std::shared_ptr<BulkLoader> _bloader;
    /// The authenticity token as it stood when the proxy was made.
    std::optional<std::string> _token;
    bool _isPaused = false;
};

} // namespace zd
