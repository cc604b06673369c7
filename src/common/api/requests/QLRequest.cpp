/*
 * Holds what is to be sent and hands it to a transfer, then keeps the status and answer for
 * listeners of EVENT_RESPONSE_RECEIVED. The setters do nothing once the request is finished;
 * replaceBody() skips that check, so a failed request can be given a new body before it is sent
 * again.
 */
#include "common/api/requests/QLRequest.h"

#include "common/api/requests/QLLoader.h"
#include "common/tools/QLLogger.h"

#include <algorithm>

namespace zd {

QLRequest::QLRequest(std::string url, std::string_view method, std::string id, std::shared_ptr<HttpTransfer> transfer)
    : _id(id.empty() ? QLLoader::generateRequestId() : std::move(id)), _loader(std::move(transfer)) {
    _loader->addEventListener(Event::COMPLETE, this, &QLRequest::onLoaderFinished);
    // Success and failure share one handler, so listeners hear the same event and must look at the
    // request to tell them apart.
    _loader->addEventListener(Event::IO_ERROR, this, &QLRequest::onLoaderFinished);
    setUrlVariable("timestamp", std::to_string(Clock::getInstance().epochMillis()));
    setUrl(std::move(url));
    setMethod(method);
}

void QLRequest::setUrl(std::string url) {
    if (!finished()) _urlRequest.url = std::move(url);
}

void QLRequest::setMethod(std::string_view method) {
    constexpr std::string_view METHODS[] = {"DELETE", "GET", "HEAD", "OPTIONS", "POST", "PUT"};
    // Other methods are ignored, and case counts: "get" leaves the method as it was.
    if (!finished() && std::count(std::begin(METHODS), std::end(METHODS), method) > 0) _urlRequest.method = method;
}

void QLRequest::setUrlVariables(UrlVariables variables) {
    if (finished()) return;
    _urlRequest.variables = std::move(variables);
    // Setting the variables as a whole drops a body given earlier, as replaceBody() drops the
    // variables.
    _urlRequest.body.reset();
}

void QLRequest::setUrlVariable(std::string_view name, std::string_view value) {
    if (!finished()) _urlRequest.variables.set(name, value);
}

void QLRequest::setContentType(std::string_view contentType) {
    if (!finished()) _urlRequest.contentType = contentType;
}

void QLRequest::setMaxAnswerBytes(size_t bytes) {
    if (!finished()) _urlRequest.maxAnswerBytes = bytes;
}

void QLRequest::setBody(std::string body) {
    if (!finished()) replaceBody(std::move(body));
}

void QLRequest::replaceBody(std::string body) {
    _urlRequest.variables = {};
    _urlRequest.body = std::move(body);
}

void QLRequest::start() {
    if (!finished() && !isLoading()) load();
}

void QLRequest::dispose() {
    // Another request may be listed under this id, and its entry must stay.
    if (QLLoader::getRequest(_id) == this) QLLoader::removeRequest(_id);
    _disposed = true;
    _loader->close();
    _urlRequest = {};
    _statusCode = 0;
    _response.reset();
}

void QLRequest::load() {
    if (_disposed)
        return QLLogger::error(QLError("Tried to load a null _loader or _request."),
                               {{"loader", nullptr}, {"request", nullptr}});
    // Clears the last answer, so that a repeated load does not show it while under way.
    _response.reset();
    _statusCode = DEFAULT_STATUS_CODE;
    _loader->load(_urlRequest);
}

void QLRequest::onLoaderFinished() {
    _statusCode = _loader->status();
    _response = _loader->data();
    dispatchEvent(Event(EVENT_RESPONSE_RECEIVED));
}

} // namespace zd
