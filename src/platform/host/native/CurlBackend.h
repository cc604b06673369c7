#pragma once

#include "platform/net/HttpClient.h"
#include "platform/time/Clock.h"

#include <vector>

namespace zd {

/// HTTP through libcurl, polled from the event loop so that no transfer ever blocks a frame. Transfers asked for before
/// the first poll start once the library has been opened, on another thread.
class CurlBackend : public HttpBackend, public std::enable_shared_from_this<CurlBackend> {
public:
    /// Makes one and has the HttpClient use it.
    static std::shared_ptr<CurlBackend> install();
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
