#pragma once

#include "platform/core/Body.h"
#include "platform/net/HttpTransfer.h"

#include <map>

namespace zd {

/// Whether a status is a server's verdict on a request. A failed connection, a time-out and a redirection are not.
constexpr bool isAnswer(int status) {
    return status / 100 == 2 || status / 100 == 4 || status / 100 == 5;
}

/// One exchange with a server: what is asked and, once it has finished, the status and the answer. It starts with the
/// URL variable "timestamp", and sends the very same bytes however often it is sent.
class QLRequest : public EventDispatcher {
public:
    static constexpr int DEFAULT_STATUS_CODE = -1;
    static constexpr std::string_view EVENT_RESPONSE_RECEIVED = "QLRequest.RESPONSE_RECEIVED";
    static constexpr std::string_view EVENT_RETRIED = "QLRequest.RETRIED";
    static constexpr std::string_view EVENT_MAX_RETRIES = "QLRequest.MAX_RETRIES";

    /// An empty id stands for a fresh one.
    explicit QLRequest(std::string url = {}, std::string_view method = "GET", std::string id = {},
                       std::shared_ptr<HttpTransfer> transfer = make<HttpTransfer>());

    const std::string& id() const { return _id; }
    const HttpRequest& urlRequest() const { return _urlRequest; }
    const std::string& url() const { return _urlRequest.url; }
    const std::string& method() const { return _urlRequest.method; }
    const UrlVariables& urlVariables() const { return _urlRequest.variables; }
    const std::string& contentType() const { return _urlRequest.contentType; }

    /// A finished request ignores all of these, and any request a method that HTTP lacks.
    void setUrl(std::string url);
    void setMethod(std::string_view method);
    void setUrlVariables(UrlVariables variables);
    void setUrlVariable(std::string_view name, std::string_view value);
    /// An empty one is not sent.
    void setContentType(std::string_view contentType);
    /// A longer answer is a failure, found before its body is read when the server announces its length.
    void setMaxAnswerBytes(size_t bytes);

    /// 0 when the exchange ended without an answer, and after `dispose`.
    int statusCode() const { return _statusCode; }
    bool finished() const { return _statusCode != DEFAULT_STATUS_CODE; }
    bool isLoading() const { return _loader->isOpen(); }
    /// None until it has finished.
    const std::optional<std::string>& response() const { return _response; }
    /// Whether the server's answer was refused for running past the limit. Its status is then 0.
    bool answerTooLong() const { return _loader->answerTooLong(); }

    /// Sends it, unless it has finished or is on its way.
    void start();
    void pause() { _loader->close(); }
    void resume() { start(); }
    /// Sends it again, finished or not.
    void retry() { load(); }
    void dispose();

    /// Whatever the owner wants to find again with the answer.
    std::map<std::string, Body> meta;

protected:
    virtual void load();
    /// Takes the place of the URL variables, unless the request has finished.
    void setBody(std::string body);
    /// Takes the place of the URL variables even of a finished request, which sends it when it is next retried.
    void replaceBody(std::string body);
    HttpTransfer& transfer() const { return *_loader; }

private:
    void onLoaderFinished();

    std::string _id;
    HttpRequest _urlRequest;
    std::shared_ptr<HttpTransfer> _loader;
    int _statusCode = DEFAULT_STATUS_CODE;
    std::optional<std::string> _response;
    bool _disposed = false;
};

} // namespace zd
