#pragma once

#include "platform/core/Singleton.h"
#include "platform/net/HttpRequest.h"

#include <functional>
#include <memory>

namespace zd {

/// How an exchange with a server ended.
struct HttpAnswer {
    /// 0 when no whole answer arrived.
    int status = 0;
    std::string body;
    /// Why the status is 0. It never holds the address, which may carry a token.
    std::string failure;
    /// The server answered, but with a longer body than the request allows, so nothing of it is kept.
    bool tooLong = false;
};

/// The host's way of reaching servers. It verifies certificates, follows no redirects and holds each answer to its
/// request's `maxAnswerBytes`: a longer one ends with status 0 and `tooLong`.
class HttpBackend {
public:
    /// An exchange under way. Destroying it abandons it.
    class Exchange {
    public:
        virtual ~Exchange() = default;
    };

    virtual ~HttpBackend() = default;

    /// Calls `done` at most once, from the event loop and never from within this call.
    virtual std::unique_ptr<Exchange> send(const HttpRequest& wire, std::function<void(HttpAnswer)> done) = 0;
};

/// What all transfers share.
class HttpClient : public Singleton<HttpClient> {
public:
    std::string userAgent = "Mozilla/5.0";
    /// Set by the host. Without one, no server is ever reached.
    std::shared_ptr<HttpBackend> backend;

private:
    friend Singleton;
    HttpClient() = default;
};

} // namespace zd
