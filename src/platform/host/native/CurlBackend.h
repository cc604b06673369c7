#pragma once

#include "platform/net/HttpClient.h"
#include "platform/time/Clock.h"

#include <vector>

namespace zd {

/// HTTP through libcurl, polled from the event loop so that no transfer ever blocks a frame. libcurl is opened at run
/// time, on a thread of its own, and transfers wait until it is open.
class CurlBackend : public HttpBackend, public std::enable_shared_from_this<CurlBackend> {
public:
    /// Makes one and has the HttpClient use it.
    static std::shared_ptr<CurlBackend> install();
    /// Begins opening libcurl, unless that has begun. Settling begins it too. A host that draws begins it after its
    /// first frame: only one library is opened or looked into at a time, so opening this one beside the renderer's
    /// first drawing would hold both up.
    static void openLibrary();
    ~CurlBackend() override;

    std::unique_ptr<Exchange> send(const HttpRequest& wire, std::function<void(HttpAnswer)> done) override;

    bool idle() const { return _open.empty(); }
    /// Moves the transfers on and delivers the answers that have arrived, without waiting.
    void poll();
    /// Waits until every open transfer, those that answers start included, is older than `patience` in real time.
    /// With virtual time, this makes a prompt server seem to answer at once.
    void settle(Milliseconds patience);

private:
    class CurlExchange;

    /// Whether the library is open. Until it is, transfers wait; if it cannot be, they fail.
    bool startWhenOpened();

    void* _multi = nullptr;
    std::vector<CurlExchange*> _open;
};

} // namespace zd
