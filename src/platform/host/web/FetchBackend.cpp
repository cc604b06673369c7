/*
 * Carries HTTP exchanges over the browser's fetch. Sending makes an exchange whose constructor
 * starts the fetch with its own address as the context, and the browser side later hands that
 * address to a static callback. The callback turns the raw result into an answer and passes it on,
 * while destroying the exchange abandons the fetch.
 */
#include "platform/host/web/FetchBackend.h"

#include "platform/core/Console.h"
#include "platform/host/web/Browser.h"

namespace zd {
namespace {

class FetchExchange : public HttpBackend::Exchange {
public:
    // Names and values alternate in one flat array, and its pointers borrow from `wire`.
    FetchExchange(const HttpRequest& wire, std::function<void(HttpAnswer)> done) : _done(std::move(done)) {
        std::vector<const char*> headers;
        for (const auto& [name, value] : wire.headers)
            if (name != "User-Agent") headers.insert(headers.end(), {name.c_str(), value.c_str()});
        // The array is passed without a length, so this null marks its end.
        headers.push_back(nullptr);
        // A browser refuses to send these two with a body, even an empty one.
        const bool hasBody = wire.body && wire.method != "GET" && wire.method != "HEAD";
        browserFetch(this, wire.method.c_str(), wire.url.c_str(), headers.data(), hasBody ? wire.body->data() : nullptr,
                     hasBody ? wire.body->size() : 0, wire.maxAnswerBytes, &finish);
    }

    ~FetchExchange() override { browserAbandonFetch(this); }

private:
    /// The callback may destroy the exchange.
    static void finish(void* exchange, int status, int tooLong, const char* bytes, size_t size) {
        // One byte range serves two purposes: with status 0 it is the reason for the failure,
        // otherwise the body.
        HttpAnswer answer{.status = status, .tooLong = tooLong != 0};
        (status == 0 ? answer.failure : answer.body).assign(bytes, size);
        // The callback is moved out of the exchange first, so it outlives an exchange that it
        // destroys.
        runTurn([&answer, done = std::move(static_cast<FetchExchange*>(exchange)->_done)] { done(std::move(answer)); });
    }

    std::function<void(HttpAnswer)> _done;
};

} // namespace

std::unique_ptr<HttpBackend::Exchange> FetchBackend::send(const HttpRequest& wire,
                                                          std::function<void(HttpAnswer)> done) {
    return std::make_unique<FetchExchange>(wire, std::move(done));
}

} // namespace zd
