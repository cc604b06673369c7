#pragma once

#include "platform/net/HttpClient.h"

namespace zd {

/// HTTP through the browser, under its rules: it names the user agent itself, sends cookies to the page's own server
/// only, and needs any other server's leave to read an answer.
class FetchBackend : public HttpBackend {
public:
    std::unique_ptr<Exchange> send(const HttpRequest& wire, std::function<void(HttpAnswer)> done) override;
};

} // namespace zd
