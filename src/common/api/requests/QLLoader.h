#pragma once

#include "common/api/requests/QLRequestEvent.h"

#include <limits>

namespace zd {

/// Owns the requests of one proxy and runs them side by side, up to a limit. For each that finishes it raises the
/// QLRequestEvent of its status class, if it has one, and then RECEIVED_RESPONSE.
class QLLoader : public EventDispatcher {
public:
    static constexpr std::string_view RECEIVED_RESPONSE = "QLLoader.RECEIVED_RESPONSE";
    static constexpr size_t NO_LIMIT = std::numeric_limits<size_t>::max();

    /// An empty id stands for a fresh one. A loader whose id is taken is reported, and cannot be looked up. Beyond
    /// `maxActive` started requests, the others wait in the queue, in order, and each starts when one has finished.
    explicit QLLoader(std::string id = {}, size_t maxActive = NO_LIMIT);

    /// Each is null when there is none: a request is known from its push, and either until it is disposed of.
    static QLRequest* getRequest(const std::string& id);
    static QLLoader* getLoader(const std::string& id);
    static std::string generateRequestId();
    static std::string generateLoaderId();
    static void removeRequest(const std::string& id);

    static void pauseAll() { forAll(&QLLoader::pause); }
    static void resumeAll() { forAll(&QLLoader::resume); }
    static void abortAll() { forAll(&QLLoader::abort); }

    const std::string& id() const { return _id; }
    bool isPaused() const { return _isPaused; }
    /// Whether a request that was started has since been stopped or held, and waits for `resume` or `retry`.
    bool hasStoppedRequests() const;
    /// Those that `resume` would send again.
    std::vector<QLRequest*> stoppedRequests() const;
    bool hasRequestsRemaining() const { return !_requestQueue.empty() || !_activeRequests.empty(); }

    /// Queues the request without starting it.
    virtual void pushRequest(std::shared_ptr<QLRequest> request);
    /// For a handler: keeps the request that has just finished, so that `resume` or `retry` sends it again.
    void holdForRetry(QLRequest& request);

    /// Starts the queued requests, as many as the limit lets.
    void start();
    /// Stops the transfers under way.
    void pause();
    /// Sends the stopped and the held requests again, then starts the queued ones.
    void resume();
    void retry() { resume(); }
    /// Forgets every request, so that nothing more is heard of them, and with them a pause. The loader stays usable.
    void dropRequests();
    void abort() { dispose(); }
    void dispose();
    bool isDisposed() const { return _disposed; }

    /// The handler hears of answers with exactly that status, before the listeners of the status class.
    template <class Owner, class Handler>
    void addStatusListener(int code, Owner* owner, Handler handler) {
        _statusHandlers->addEventListener(std::to_string(code), owner, handler);
    }
    /// Negative codes are skipped.
    template <class Owner, class Handler>
    void addStatusListeners(const std::vector<int>& codes, Owner* owner, Handler handler) {
        for (const int code : codes)
            if (code >= 0) addStatusListener(code, owner, handler);
    }
    template <class Handler>
    void removeStatusListener(int code, const Object* owner, Handler handler) {
        _statusHandlers->removeEventListener(std::to_string(code), owner, handler);
    }

private:
    using Requests = std::vector<std::shared_ptr<QLRequest>>;

    static void forAll(void (QLLoader::*operation)());
    void startQueuedRequests();
    void onResponseReceived(Event& event);

    std::string _id;
    size_t _maxActive;
    Requests _requestQueue;
    /// Those on their way, those that a pause stopped, and those held for a retry.
    Requests _activeRequests;
    std::shared_ptr<EventDispatcher> _statusHandlers = make<EventDispatcher>();
    bool _isPaused = false;
    bool _disposed = false;
};

} // namespace zd
