/*
 * Runs queued requests within a limit and announces the answer of each. A pushed request waits in
 * the queue, moves to the active list when started, and leaves it when its response event arrives,
 * which makes room for the next. Handlers then hear of it, and unless one holds it for a retry it
 * is disposed of. Two shared indexes find living requests and loaders by id, and operations on all
 * loaders go through the second.
 */
#include "common/api/requests/QLLoader.h"

#include "common/tools/GUIDTool.h"
#include "common/tools/QLLogger.h"

#include <algorithm>

namespace zd {
namespace {

/// The living objects of one class by their ids.
template <class T>
struct Index : Singleton<Index<T>> {
    // The pointers are weak, so an entry whose object has died reads as null and its id counts as
    // free.
    std::map<std::string, Weak<T>> byId;

    T* find(const std::string& id) const {
        const auto found = byId.find(id);
        return found == byId.end() ? nullptr : found->second.get();
    }

    std::string freshId() const {
        std::string id = GUIDTool::create();
        while (find(id)) id = GUIDTool::create();
        return id;
    }
};

Index<QLRequest>& requestIndex() {
    return Index<QLRequest>::getInstance();
}

Index<QLLoader>& loaderIndex() {
    return Index<QLLoader>::getInstance();
}

/// Empty for a status that has no class, which gives a warning.
std::string_view statusClassOf(int status) {
    // Integer division leaves the first digit: 404 / 100 is 4, a client error, while 0 and 101
    // fall to the default.
    switch (status / 100) {
    case 2: return QLRequestEvent::STATUS_SUCCESS;
    case 3: return QLRequestEvent::STATUS_REDIRECTION;
    case 4: return QLRequestEvent::STATUS_CLIENT_ERROR;
    case 5: return QLRequestEvent::STATUS_SERVER_ERROR;
    default:
        QLLogger::warning(
            "Received Unknown Status Code: " + std::to_string(status) +
            (status == 0 ? " - Looks like your statusCode is 0. Is your staging server up and running?" : ""));
        return {};
    }
}

} // namespace

QLLoader::QLLoader(std::string id, size_t maxActive)
    : _id(id.empty() ? generateLoaderId() : std::move(id)), _maxActive(maxActive) {
    if (getLoader(_id))
        QLLogger::error(QLError("Loader ID conflict"), {{"loaderId", _id}});
    else
        loaderIndex().byId[_id] = this;
}

QLRequest* QLLoader::getRequest(const std::string& id) {
    return requestIndex().find(id);
}

QLLoader* QLLoader::getLoader(const std::string& id) {
    return loaderIndex().find(id);
}

std::string QLLoader::generateRequestId() {
    return requestIndex().freshId();
}

std::string QLLoader::generateLoaderId() {
    return loaderIndex().freshId();
}

void QLLoader::removeRequest(const std::string& id) {
    requestIndex().byId.erase(id);
}

void QLLoader::forAll(void (QLLoader::*operation)()) {
    // Walks a copy, because an operation such as abort erases its loader from the index.
    for (const auto& entry : std::map(loaderIndex().byId))
        if (QLLoader* loader = entry.second.get()) (loader->*operation)();
}

bool QLLoader::hasStoppedRequests() const {
    return std::any_of(_activeRequests.begin(), _activeRequests.end(),
                       [](const auto& request) { return !request->isLoading(); });
}

std::vector<QLRequest*> QLLoader::stoppedRequests() const {
    std::vector<QLRequest*> stopped;
    for (const auto& request : _activeRequests)
        if (!request->isLoading()) stopped.push_back(request.get());
    return stopped;
}

void QLLoader::pushRequest(std::shared_ptr<QLRequest> request) {
    if (_disposed) return;
    if (getRequest(request->id()))
        return QLLogger::error(QLError("Request already exists"), {{"requestId", request->id()}});
    request->addEventListener(QLRequest::EVENT_RESPONSE_RECEIVED, this, &QLLoader::onResponseReceived);
    requestIndex().byId[request->id()] = request.get();
    _requestQueue.push_back(std::move(request));
}

// A held request takes a place within the limit: with maxActive 2 and one held, only one queued
// request at a time can run.
void QLLoader::holdForRetry(QLRequest& request) {
    if (!_disposed) _activeRequests.push_back(share(&request));
}

void QLLoader::start() {
    _isPaused = false;
    startQueuedRequests();
}

void QLLoader::startQueuedRequests() {
    while (!_requestQueue.empty() && _activeRequests.size() < _maxActive) {
        const auto request = _requestQueue.front();
        _requestQueue.erase(_requestQueue.begin());
        // Listed before it starts, so that an answer arriving within start() would find it there
        // to erase.
        _activeRequests.push_back(request);
        request->start();
    }
}

void QLLoader::pause() {
    _isPaused = true;
    for (const auto& request : _activeRequests) request->pause();
}

void QLLoader::resume() {
    // Walks a copy, since a request that finished during retry() would be erased from the list.
    for (const auto& request : Requests(_activeRequests))
        if (!request->isLoading()) request->retry();
    start();
}

void QLLoader::dropRequests() {
    _isPaused = false;
    for (const auto& request : std::exchange(_requestQueue, {})) request->dispose();
    for (const auto& request : std::exchange(_activeRequests, {})) request->dispose();
}

void QLLoader::dispose() {
    // Set first, so that pushRequest() and holdForRetry() take nothing more while the requests are
    // dropped.
    _disposed = true;
    dropRequests();
    // A loader whose id was already taken must not erase the entry of the one that holds it.
    if (getLoader(_id) == this) loaderIndex().byId.erase(_id);
}

void QLLoader::onResponseReceived(Event& event) {
    // Shared ownership keeps the request alive for the handlers once the list has let go of it.
    const auto request = share(event.targetAs<QLRequest>());
    std::erase(_activeRequests, request);

    // All are made first, so that each has the status whatever a handler does to the request.
    QLRequestEvent exactStatus(std::to_string(request->statusCode()), request, this);
    QLRequestEvent statusClass(statusClassOf(request->statusCode()), request, this);
    QLRequestEvent received(RECEIVED_RESPONSE, request, this);
    if (!statusClass.type().empty()) {
        _statusHandlers->dispatchEvent(exactStatus);
        dispatchEvent(statusClass);
    }
    dispatchEvent(received);

    // A handler may have put it back through holdForRetry(). Disposing of it would clear its
    // address and body, and a retry could not send it.
    const bool held = std::count(_activeRequests.begin(), _activeRequests.end(), request) > 0;
    if (!held) request->dispose();
    // A handler may have paused or disposed of the loader.
    if (!_disposed && !_isPaused) startQueuedRequests();
}

} // namespace zd
