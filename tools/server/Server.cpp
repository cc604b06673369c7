#include "server/Server.h"

#include "server/Api.h"
#include "server/Http.h"
#include "server/Site.h"
#include "server/Workers.h"

#include <algorithm>
#include <charconv>
#include <fmt/core.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <regex>
#include <sys/socket.h>
#include <unistd.h>

namespace zd::server {

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";

/// What a connection may take of the server's memory, which the head of its request must fit in beside the head of
/// its answer. A head that does not is refused with 431, or 414 if its first line alone does not.
constexpr size_t CONNECTION_MEMORY = 32 << 10;
/// The most that a request's body may hold.
constexpr size_t MAX_BODY = 1 << 20;
/// Each waits for its own share of the connections, and answers the calls that take no time.
constexpr unsigned POLLING_THREADS = 4;
/// As many as may work out a hash at once.
constexpr size_t PASSWORD_WORKERS = 2;
/// For the site, whose files are read and gzipped the first time that they are asked for.
constexpr size_t FILE_WORKERS = 4;

/// Whether a Host header names this server. Any other name that leads here, as one made to point at the loopback
/// address would, is another site's, and must not reach the calls or the files.
bool namesThisServer(std::string host, int port) {
    std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string suffix = ":" + std::to_string(port);
    if (host.ends_with(suffix))
        host.resize(host.size() - suffix.size());
    else if (port != 80)
        return false;
    return host == LOOPBACK || host == "localhost";
}

/// A socket listening on the loopback address, which the server takes over. A restart can take the port at once; no
/// second live server can share it.
int listenOn(int port) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int yes = 1;
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (listener < 0 || setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
        bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, SOMAXCONN) != 0) {
        if (listener >= 0) close(listener);
        throw std::runtime_error(fmt::format("Could not listen on port {}", port));
    }
    return listener;
}

int portOf(int listener) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

/// Every value of one kind that the library has read, in the order that they came.
NamedTexts valuesOf(MHD_Connection* connection, MHD_ValueKind kind) {
    NamedTexts values;
    MHD_get_connection_values(
        connection, kind,
        [](void* values, MHD_ValueKind, const char* name, const char* value) {
            static_cast<NamedTexts*>(values)->emplace_back(name, value ? value : "");
            return MHD_YES;
        },
        &values);
    return values;
}

/// The length that a request announces for its body, or SIZE_MAX for a number too large for one.
size_t announcedLength(const Request& request) {
    const std::string length = request.header("Content-Length");
    size_t number = 0;
    if (std::from_chars(length.data(), length.data() + length.size(), number).ec == std::errc::result_out_of_range)
        return SIZE_MAX;
    return number;
}

Response toResponse(Answer answer) {
    return Response::of(answer.status, std::move(answer.body), answer.type);
}

/// One request, from its head to its answer.
struct Exchange {
    Request request;
    /// None until the answer is ready.
    std::optional<Response> response;
    /// A slow call that the stop came before.
    bool gaveUp = false;
    bool answered = false;
};

} // namespace

class Server::Listener {
public:
    Listener(const Options& options, Hooks hooks)
        : _options(options),
          _database(options.dataFolder),
          _api(_database, _options, std::move(hooks)),
          _passwordWorkers(PASSWORD_WORKERS),
          _fileWorkers(FILE_WORKERS) {
        for (const Api::Route& route : Api::ROUTES) _routes.emplace_back(std::regex(route.path), &route);
        if (!options.siteFolder.empty()) _site.emplace(options.siteFolder);
        const int listener = listenOn(options.port);
        _port = portOf(listener);
        // Connections are read and answered as they become ready, so that a client which is slow to send or to read
        // costs a socket and its memory, not a thread.
        _daemon = MHD_start_daemon(
            MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME, 0, nullptr, nullptr, &Listener::handle, this,
            MHD_OPTION_LISTEN_SOCKET, listener, MHD_OPTION_THREAD_POOL_SIZE, POLLING_THREADS,
            MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(options.maxConnections), MHD_OPTION_CONNECTION_TIMEOUT,
            static_cast<unsigned>(options.idleTimeout.count()), MHD_OPTION_CONNECTION_MEMORY_LIMIT, CONNECTION_MEMORY,
            MHD_OPTION_NOTIFY_COMPLETED, &Listener::completed, nullptr, MHD_OPTION_END);
        if (!_daemon) {
            close(listener);
            throw std::runtime_error(fmt::format("Could not serve on port {}", _port));
        }
    }

    ~Listener() {
        // Before the connections end, as none may still be waiting for a worker then.
        _passwordWorkers.stop();
        _fileWorkers.stop();
        MHD_stop_daemon(_daemon);
    }

    int port() const { return _port; }

private:
    /// Comes from a polling thread, first once the head has been read, then for each part of the body, and then
    /// again, until an answer is queued.
    static MHD_Result handle(void* self, MHD_Connection* connection, const char* path, const char* method, const char*,
                             const char* upload, size_t* uploadSize, void** context) {
        // Nothing may be thrown back into the library: the connection is ended instead.
        try {
            return static_cast<Listener*>(self)->handle(connection, path, method, upload, uploadSize, context);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{} {}: {}\n", method, path, error.what());
            return MHD_NO;
        }
    }

    MHD_Result handle(MHD_Connection* connection, const char* path, const char* method, const char* upload,
                      size_t* uploadSize, void** context) {
        auto*& exchange = reinterpret_cast<Exchange*&>(*context);
        if (!exchange) {
            exchange = new Exchange{.request = {.method = method,
                                                .path = path,
                                                .headers = valuesOf(connection, MHD_HEADER_KIND),
                                                .query = valuesOf(connection, MHD_GET_ARGUMENT_KIND)}};
            const std::optional<Answer> refusal = screen(exchange->request);
            if (!refusal) return MHD_YES;
            exchange->response = toResponse(*refusal);
        } else if (*uploadSize > 0) {
            // Within the length that the head announced, which has been checked.
            if (!exchange->answered) exchange->request.body.append(upload, *uploadSize);
            *uploadSize = 0;
            return MHD_YES;
        }
        if (exchange->gaveUp) return MHD_NO;
        if (exchange->answered) return MHD_YES;
        if (!exchange->response && !answer(*exchange, connection)) return MHD_YES;
        exchange->answered = true;
        return send(connection, *exchange->response);
    }

    static void completed(void*, MHD_Connection*, void** context, MHD_RequestTerminationCode) {
        delete static_cast<Exchange*>(*context);
        *context = nullptr;
    }

    /// A refusal for a request that no route should see, read from its head alone.
    std::optional<Answer> screen(const Request& request) const {
        if (request.headerCount("Host") != 1)
            return Answer::failure(BAD_REQUEST, "The request must name its host once");
        if (!namesThisServer(request.header("Host"), _port))
            return Answer::failure(MISDIRECTED, "This server is not that host");
        // The limit holds only for a body of a given length.
        if (request.hasHeader("Transfer-Encoding"))
            return Answer::failure(LENGTH_REQUIRED, "The body must come with its length");
        if (announcedLength(request) > MAX_BODY) return Answer::failure(CONTENT_TOO_LARGE, "The body is too large");
        if (const std::string encoding = request.header("Content-Encoding");
            !encoding.empty() && encoding != "identity")
            return Answer::failure(UNSUPPORTED_MEDIA_TYPE, "The body must not be compressed");
        return std::nullopt;
    }

    /// Fills in the exchange's answer, and says whether it has. If not, the connection is suspended until a worker has
    /// done so, or given up: the polling threads never wait for a password check or a file.
    bool answer(Exchange& exchange, MHD_Connection* connection) {
        Request& request = exchange.request;
        const Api::Route* route = routeOf(request);
        const bool forSite = !route && _site && (request.method == "GET" || request.method == "HEAD");
        if (!route && !forSite) {
            exchange.response = Response{.status = NOT_FOUND};
            return true;
        }
        if (route && route->work != Api::Work::PasswordCheck) {
            exchange.response = toResponse(respond(*route, request));
            return true;
        }
        Workers& workers = route ? _passwordWorkers : _fileWorkers;
        MHD_suspend_connection(connection);
        workers.run(
            [this, &exchange, route, connection] {
                exchange.response = route ? toResponse(respond(*route, exchange.request)) : serve(exchange.request);
                MHD_resume_connection(connection);
            },
            [&exchange, connection] {
                exchange.gaveUp = true;
                MHD_resume_connection(connection);
            });
        return false;
    }

    /// The route for the request, whose captures it fills in; none for the site.
    const Api::Route* routeOf(Request& request) const {
        for (const auto& [path, route] : _routes) {
            std::smatch matched;
            if (!allows(*route, request.method) || !std::regex_match(request.path, matched, path)) continue;
            request.captures.assign(matched.begin() + 1, matched.end());
            return route;
        }
        return nullptr;
    }

    /// The site alone reads a Range, as only it knows what one may cover.
    Response serve(const Request& request) {
        try {
            return _site->serve(request);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{} {}: {}\n", request.method, request.path, error.what());
            return {.status = SERVER_ERROR};
        }
    }

    static bool allows(const Api::Route& route, const std::string& method) {
        switch (route.method) {
        case Api::Method::Get: return method == "GET" || method == "HEAD";
        case Api::Method::Post: return method == "POST";
        case Api::Method::Put: return method == "PUT";
        case Api::Method::Delete: return method == "DELETE";
        }
        return false;
    }

    Answer respond(const Api::Route& route, const Request& request) {
        try {
            const Call call(request);
            if (route.work != Api::Work::Transaction) return (_api.*route.answer)(call);
            Answer answer;
            _database.transact([&] { answer = (_api.*route.answer)(call); });
            return answer;
        } catch (const Refusal& refusal) {
            return Answer::failure(refusal.status, refusal.what());
        } catch (const std::exception& error) {
            fmt::print(stderr, "{} {}: {}\n", request.method, request.path, error.what());
            return Answer::failure(SERVER_ERROR, "The server failed");
        }
    }

    /// Each connection answers one request and is closed, so that none is kept open for a request that may never come.
    static MHD_Result send(MHD_Connection* connection, const Response& response) {
        MHD_Response* sent = response.status == NOT_MODIFIED ? withoutLength() : with(response.body, response.keeps);
        if (!sent) return MHD_NO;
        for (const auto& [name, value] : response.headers) MHD_add_response_header(sent, name.c_str(), value.c_str());
        MHD_add_response_header(sent, MHD_HTTP_HEADER_CONNECTION, "close");
        const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(response.status), sent);
        MHD_destroy_response(sent);
        return queued;
    }

    /// A body that the response holds on to until it has been sent.
    static MHD_Response* with(std::string_view body, const std::shared_ptr<const void>& owner) {
        auto* keeps = new std::shared_ptr<const void>(owner);
        MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
            body.size(), const_cast<char*>(body.data()),
            [](void* keeps) { delete static_cast<std::shared_ptr<const void>*>(keeps); }, keeps);
        if (!response) delete keeps;
        return response;
    }

    /// For a 304, which the library would give a length of 0, as if the file that it stands for were empty. Its end is
    /// the connection's, so that no chunk is sent either.
    static MHD_Response* withoutLength() {
        MHD_Response* response = MHD_create_response_from_callback(
            MHD_SIZE_UNKNOWN, 1,
            [](void*, uint64_t, char*, size_t) -> ssize_t { return MHD_CONTENT_READER_END_OF_STREAM; }, nullptr,
            nullptr);
        if (response) MHD_set_response_options(response, MHD_RF_HTTP_1_0_SERVER, MHD_RO_END);
        return response;
    }

    const Options _options;
    Database _database;
    Api _api;
    std::vector<std::pair<std::regex, const Api::Route*>> _routes;
    std::optional<Site> _site;
    int _port = 0;
    Workers _passwordWorkers;
    Workers _fileWorkers;
    MHD_Daemon* _daemon = nullptr;
};

Server::Server(const Options& options, Hooks hooks)
    : _listener(std::make_unique<Listener>(options, std::move(hooks))) {}

Server::~Server() = default;

int Server::port() const {
    return _listener->port();
}

std::string Server::url() const {
    return fmt::format("http://{}:{}", LOOPBACK, port());
}

} // namespace zd::server
