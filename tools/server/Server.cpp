#include "server/Server.h"

#include "server/Api.h"
#include "server/Connection.h"
#include "server/ConnectionThreads.h"
#include "server/Site.h"

#include <algorithm>
#include <fmt/core.h>
#include <httplib.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace zd::server {

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";

/// Lets a restart take the port at once. The library's default would also let two live servers share it.
void reuseAddress(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

void send(const Answer& answer, httplib::Response& response) {
    response.status = answer.status;
    response.set_content(answer.body, answer.type);
}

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

/// Raised once when the server stops, and seen by every connection's wait.
class StopSignal {
public:
    StopSignal() : _descriptor(eventfd(0, EFD_CLOEXEC)) {
        if (_descriptor < 0) throw std::runtime_error("Could not make a stop signal");
    }
    ~StopSignal() { close(_descriptor); }

    int descriptor() const { return _descriptor; }
    void raise() const {
        const uint64_t one = 1;
        if (::write(_descriptor, &one, sizeof one) < 0) throw std::runtime_error("Could not raise the stop signal");
    }

private:
    const int _descriptor;
};

/// Runs each connection where the library hands it over, so that it comes to `process_and_close_socket` at once.
struct InPlace : httplib::TaskQueue {
    void enqueue(std::function<void()> connection) override { connection(); }
    void shutdown() override {}
};

} // namespace

class Server::Listener : httplib::Server {
public:
    explicit Listener(const server::Options& options)
        : _options(options),
          _database(options.dataFolder),
          _api(_database, _options),
          _threads(options.maxConnections) {
        for (const Api::Route& route : Api::ROUTES) add(route);
        // After the routes, so that they come first.
        if (!options.siteFolder.empty()) {
            _site.emplace(options.siteFolder);
            Get("/.*", [this](const httplib::Request& request, httplib::Response& response) {
                _site->serve(request, response);
            });
        }
        set_payload_max_length(Connection::MAX_BODY);
        set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            const std::optional<Answer> refusal = screen(request);
            if (!refusal) return HandlerResponse::Unhandled;
            send(*refusal, response);
            return HandlerResponse::Handled;
        });
        // The library gives each answer with no body a length of 0, which a 304 would claim for the file itself.
        set_post_routing_handler([](const httplib::Request&, httplib::Response& response) {
            if (response.status == NOT_MODIFIED) response.headers.erase("Content-Length");
        });
        set_socket_options(reuseAddress);
        set_tcp_nodelay(true);
        new_task_queue = [] { return new InPlace; };

        _port = options.port == 0 ? bind_to_any_port(LOOPBACK) : options.port;
        if (options.port == 0 ? _port < 0 : !bind_to_port(LOOPBACK, _port))
            throw std::runtime_error(fmt::format("Could not listen on port {}", options.port));
        // The library queues five connections, fewer than a list of buddies opens for its avatars.
        ::listen(svr_sock_, SOMAXCONN);

        _thread = std::thread([this] {
            listen_after_bind();
            _ended = true;
        });
        // A stop that came before the loop had begun would be lost.
        while (!is_running() && !_ended) std::this_thread::yield();
    }

    ~Listener() override {
        _stopSignal.raise();
        _threads.stop();
        stop();
        _thread.join();
    }

    int port() const { return _port; }

private:
    /// Comes from the library's own thread, which accepts the connections.
    bool process_and_close_socket(socket_t socket) override {
        _threads.run(socket, [this](int socket, const std::function<void()>& heard) { serve(socket, heard); });
        return true;
    }

    void serve(int socket, const std::function<void()>& heard) {
        Connection connection(socket, _stopSignal.descriptor(), _options, heard);
        switch (connection.readHead()) {
        case Connection::Head::Whole: break;
        case Connection::Head::RequestLineTooLong: return connection.refuse(URI_TOO_LONG, "URI Too Long");
        case Connection::Head::TooLarge: return connection.refuse(HEADERS_TOO_LARGE, "Request Header Fields Too Large");
        case Connection::Head::Cut: return;
        }
        // Each connection answers one request, so that none holds its thread, or the stop, for the next.
        bool closed = false;
        // The site answers ranges itself, as only it knows what they may cover; the calls ignore them.
        process_request(connection, true, closed, [](httplib::Request& request) { request.ranges.clear(); });
    }

    /// A refusal for a request that no route should see.
    std::optional<Answer> screen(const httplib::Request& request) const {
        if (!request.has_header("Host")) return Answer::failure(BAD_REQUEST, "The request must name its host");
        if (!namesThisServer(request.get_header_value("Host"), _port))
            return Answer::failure(MISDIRECTED, "This server is not that host");
        // The limit holds only for a body of a given length: one in chunks would be read whole, however big.
        if (request.has_header("Transfer-Encoding"))
            return Answer::failure(LENGTH_REQUIRED, "The body must come with its length");
        // The library would unpack a compressed body whole, to a thousand times the limit.
        if (const std::string encoding = request.get_header_value("Content-Encoding");
            !encoding.empty() && encoding != "identity")
            return Answer::failure(UNSUPPORTED_MEDIA_TYPE, "The body must not be compressed");
        return std::nullopt;
    }

    void add(const Api::Route& route) {
        const Handler handler = [this, &route](const httplib::Request& request, httplib::Response& response) {
            send(respond(route, request), response);
        };
        switch (route.method) {
        case Api::Method::Get: Get(route.path, handler); break;
        case Api::Method::Post: Post(route.path, handler); break;
        case Api::Method::Put: Put(route.path, handler); break;
        case Api::Method::Delete: Delete(route.path, handler); break;
        }
    }

    Answer respond(const Api::Route& route, const httplib::Request& request) {
        try {
            const Call call(request);
            if (route.locking == Api::Locking::None) return (_api.*route.answer)(call);
            Answer answer;
            _database.transact([&] { answer = (_api.*route.answer)(call); });
            return answer;
        } catch (const Refusal& refusal) {
            return Answer::failure(refusal.status, refusal.what());
        } catch (const std::exception& error) {
            fmt::print(stderr, "{} {}: {}\n", request.method, route.path, error.what());
            return Answer::failure(SERVER_ERROR, "The server failed");
        }
    }

    const server::Options _options;
    Database _database;
    Api _api;
    std::optional<Site> _site;
    int _port = 0;
    std::atomic<bool> _ended = false;
    const StopSignal _stopSignal;
    // Last, so that the connections have ended before anything that they use goes.
    ConnectionThreads _threads;
    std::thread _thread;
};

Server::Server(const Options& options) : _listener(std::make_unique<Listener>(options)) {}

Server::~Server() = default;

int Server::port() const {
    return _listener->port();
}

std::string Server::url() const {
    return fmt::format("http://{}:{}", LOOPBACK, port());
}

} // namespace zd::server
