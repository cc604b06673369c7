#include "platform/host/native/CurlBackend.h"

#include "platform/core/Console.h"
#include "platform/core/LateLibrary.h"

#include <curl/curl.h>

#include <future>

namespace zd {
namespace {

using RealClock = std::chrono::steady_clock;

/// The parts of libcurl in use. Linked, it and the thirty libraries that it brings would take a good part of the
/// launch before the app's first line ran.
struct Curl {
    decltype(&curl_global_init) globalInit;
    decltype(&curl_global_cleanup) globalCleanup;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_poll) multiPoll;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;

    /// Throws, with the reason, if the library or any of these is missing.
    static Curl open() {
        const LateLibrary library("libcurl.so.4");
        Curl curl{};
        library.find(curl.globalInit, "curl_global_init");
        library.find(curl.globalCleanup, "curl_global_cleanup");
        library.find(curl.multiInit, "curl_multi_init");
        library.find(curl.multiCleanup, "curl_multi_cleanup");
        library.find(curl.multiAddHandle, "curl_multi_add_handle");
        library.find(curl.multiRemoveHandle, "curl_multi_remove_handle");
        library.find(curl.multiPerform, "curl_multi_perform");
        library.find(curl.multiPoll, "curl_multi_poll");
        library.find(curl.multiInfoRead, "curl_multi_info_read");
        library.find(curl.easyInit, "curl_easy_init");
        library.find(curl.easyCleanup, "curl_easy_cleanup");
        library.find(curl.easySetopt, "curl_easy_setopt");
        library.find(curl.easyGetinfo, "curl_easy_getinfo");
        library.find(curl.easyStrerror, "curl_easy_strerror");
        library.find(curl.slistAppend, "curl_slist_append");
        library.find(curl.slistFreeAll, "curl_slist_free_all");
        return curl;
    }
};

/// Invalid until opening has begun. Only the thread of the event loop touches it.
std::shared_future<Curl>& library() {
    static std::shared_future<Curl> curl;
    return curl;
}

bool isOpened() {
    return library().valid() && library().wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Throws if it could not be opened.
const Curl& curl() {
    return library().get();
}

} // namespace

class CurlBackend::CurlExchange : public Exchange {
public:
    CurlExchange(std::shared_ptr<CurlBackend> backend, const HttpRequest& wire, std::function<void(HttpAnswer)> done)
        : _backend(std::move(backend)), _done(std::move(done)), _wire(wire) {
        _backend->_open.push_back(this);
        if (_backend->_multi) start();
    }

    ~CurlExchange() override {
        detach();
        if (!isStarted()) return;
        curl().easyCleanup(_easy);
        curl().slistFreeAll(_headers);
    }

    bool isStarted() const { return _easy; }

    void start() {
        const Curl& library = curl();
        _easy = library.easyInit();
        for (const auto& [name, value] : _wire.headers)
            _headers = library.slistAppend(_headers, (name + ": " + value).c_str());
        _headers = library.slistAppend(_headers, "Expect:");

        set(CURLOPT_URL, _wire.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_CUSTOMREQUEST, _wire.method.c_str());
        set(CURLOPT_NOBODY, long{_wire.method == "HEAD"});
        set(CURLOPT_HTTPHEADER, _headers);
        if (_wire.body) {
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(_wire.body->size()));
            set(CURLOPT_COPYPOSTFIELDS, _wire.body->data());
        }
        set(CURLOPT_WRITEFUNCTION, &receive);
        set(CURLOPT_WRITEDATA, this);
        // An answer that announces a longer body fails as soon as its headers are in, before the body is read.
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_wire.maxAnswerBytes));
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_NOSIGNAL, 1L);
        // When a reused connection dies in silence, libcurl sends the request again. Only a read may arrive twice.
        set(CURLOPT_FRESH_CONNECT, long{_wire.method != "GET"});
        // Without this, abandoning a transfer would wait for its name look-up.
        set(CURLOPT_QUICK_EXIT, 1L);
        // A school's proxy cannot reach this machine's own loopback.
        if (_wire.url.starts_with("http://127.0.0.1:") || _wire.url.starts_with("http://localhost:"))
            set(CURLOPT_PROXY, "");

        library.multiAddHandle(_backend->_multi, _easy);
    }

    /// Counted from the first asking. A transfer stands still until it is polled, so slow work before that, such as a
    /// screenshot, must not use up its time.
    Milliseconds age() {
        if (!_started) _started = RealClock::now();
        return RealClock::now() - *_started;
    }

    /// The callback may destroy this exchange.
    void finish(CURLcode result) {
        long status = 0;
        curl().easyGetinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_OK) return deliver({static_cast<int>(status), std::move(_body)});
        deliver({.failure = curl().easyStrerror(result), .tooLong = _tooLong || result == CURLE_FILESIZE_EXCEEDED});
    }

    /// The callback may destroy this exchange.
    void deliver(HttpAnswer answer) {
        detach();
        runTurn([&answer, done = std::move(_done)] { done(std::move(answer)); });
    }

private:
    template <typename Value>
    void set(CURLoption option, Value value) {
        curl().easySetopt(_easy, option, value);
    }

    /// Cuts off a body that runs past the limit, announced or not.
    static size_t receive(const char* bytes, size_t, size_t count, CurlExchange* exchange) {
        std::string& body = exchange->_body;
        exchange->_tooLong = body.size() + count > exchange->_wire.maxAnswerBytes;
        if (exchange->_tooLong) return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    void detach() {
        if (std::erase(_backend->_open, this) > 0 && isStarted()) curl().multiRemoveHandle(_backend->_multi, _easy);
    }

    std::shared_ptr<CurlBackend> _backend;
    std::function<void(HttpAnswer)> _done;
    HttpRequest _wire;
    CURL* _easy = nullptr;
    curl_slist* _headers = nullptr;
    std::string _body;
    bool _tooLong = false;
    std::optional<RealClock::time_point> _started;
};

void CurlBackend::openLibrary() {
    if (!library().valid()) library() = std::async(std::launch::async, Curl::open).share();
}

std::shared_ptr<CurlBackend> CurlBackend::install() {
    const auto backend = std::make_shared<CurlBackend>();
    HttpClient::getInstance().backend = backend;
    return backend;
}

CurlBackend::~CurlBackend() {
    if (!_multi) return;
    curl().multiCleanup(_multi);
    curl().globalCleanup();
}

std::unique_ptr<HttpBackend::Exchange> CurlBackend::send(const HttpRequest& wire,
                                                         std::function<void(HttpAnswer)> done) {
    return std::make_unique<CurlExchange>(shared_from_this(), wire, std::move(done));
}

void CurlBackend::poll() {
    if (idle() || (!_multi && !startWhenOpened())) return;
    int count = 0;
    curl().multiPerform(_multi, &count);
    while (const CURLMsg* message = curl().multiInfoRead(_multi, &count)) {
        CurlExchange* exchange = nullptr;
        curl().easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
        exchange->finish(message->data.result);
    }
}

bool CurlBackend::startWhenOpened() {
    if (!isOpened()) return false;
    try {
        curl().globalInit(CURL_GLOBAL_DEFAULT);
    } catch (const std::exception& error) {
        // Those that the answers ask for wait for the next poll.
        for (size_t waiting = _open.size(); waiting > 0 && !_open.empty(); --waiting)
            _open.front()->deliver({.failure = error.what()});
        return false;
    }
    _multi = curl().multiInit();
    for (CurlExchange* exchange : _open) exchange->start();
    return true;
}

void CurlBackend::settle(Milliseconds patience) {
    constexpr int WAIT_MILLIS = 10;
    openLibrary();
    if (!idle()) library().wait();
    for (poll(); !idle() && _open.back()->age() < patience; poll())
        curl().multiPoll(_multi, nullptr, 0, WAIT_MILLIS, nullptr);
}

} // namespace zd
