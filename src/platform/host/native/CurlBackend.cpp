#include "platform/host/native/CurlBackend.h"

#include "platform/core/Console.h"

#include <curl/curl.h>

namespace zd {

using RealClock = std::chrono::steady_clock;

class CurlBackend::CurlExchange : public Exchange {
public:
    CurlExchange(std::shared_ptr<CurlBackend> backend, const HttpRequest& wire, std::function<void(HttpAnswer)> done)
        : _backend(std::move(backend)), _done(std::move(done)) {
        for (const auto& [name, value] : wire.headers)
            _headers = curl_slist_append(_headers, (name + ": " + value).c_str());
        _headers = curl_slist_append(_headers, "Expect:");

        curl_easy_setopt(_easy, CURLOPT_URL, wire.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, wire.method.c_str());
        curl_easy_setopt(_easy, CURLOPT_NOBODY, long{wire.method == "HEAD"});
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        if (wire.body) {
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(wire.body->size()));
            curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, wire.body->data());
        }
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &receive);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, &_body);
        curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // When a reused connection dies in silence, libcurl sends the request again. Only a read may arrive twice.
        curl_easy_setopt(_easy, CURLOPT_FRESH_CONNECT, long{wire.method != "GET"});
        // Without this, abandoning a transfer would wait for its name look-up.
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
        // A school's proxy cannot reach this machine's own loopback.
        if (wire.url.starts_with("http://127.0.0.1:") || wire.url.starts_with("http://localhost:"))
            curl_easy_setopt(_easy, CURLOPT_PROXY, "");

        curl_multi_add_handle(_backend->_multi, _easy);
        _backend->_open.push_back(this);
    }

    ~CurlExchange() override {
        detach();
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    /// Counted from the first asking. A transfer stands still until it is polled, so slow work before that, such as a
    /// screenshot, must not use up its time.
    Milliseconds age() {
        if (!_started) _started = RealClock::now();
        return RealClock::now() - *_started;
    }

    /// The callback may destroy this exchange.
    void finish(CURLcode result) {
        detach();
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        HttpAnswer answer = result == CURLE_OK ? HttpAnswer{static_cast<int>(status), std::move(_body)}
                                               : HttpAnswer{.failure = curl_easy_strerror(result)};
        runTurn([&answer, done = std::move(_done)] { done(std::move(answer)); });
    }

private:
    static size_t receive(const char* bytes, size_t, size_t count, std::string* body) {
        if (body->size() + count > MAX_ANSWER_BYTES) return CURL_WRITEFUNC_ERROR;
        body->append(bytes, count);
        return count;
    }

    void detach() {
        if (std::erase(_backend->_open, this) > 0) curl_multi_remove_handle(_backend->_multi, _easy);
    }

    std::shared_ptr<CurlBackend> _backend;
    std::function<void(HttpAnswer)> _done;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    std::string _body;
    std::optional<RealClock::time_point> _started;
};

std::shared_ptr<CurlBackend> CurlBackend::install() {
    const auto backend = std::make_shared<CurlBackend>();
    HttpClient::getInstance().backend = backend;
    return backend;
}

CurlBackend::~CurlBackend() {
    if (!_multi) return;
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

std::unique_ptr<HttpBackend::Exchange> CurlBackend::send(const HttpRequest& wire,
                                                         std::function<void(HttpAnswer)> done) {
    if (!_multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
    }
    return std::make_unique<CurlExchange>(shared_from_this(), wire, std::move(done));
}

void CurlBackend::poll() {
    if (idle()) return;
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        CurlExchange* exchange = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
        exchange->finish(message->data.result);
    }
}

void CurlBackend::settle(Milliseconds patience) {
    constexpr int WAIT_MILLIS = 10;
    for (poll(); !idle() && _open.back()->age() < patience; poll())
        curl_multi_poll(_multi, nullptr, 0, WAIT_MILLIS, nullptr);
}

} // namespace zd
