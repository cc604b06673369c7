#include "server/Server.h"

#include "server/Api.h"
#include "server/ConnectionThreads.h"
#include "server/Site.h"

#include <fmt/core.h>
#include <httplib.h>

namespace zd::server {

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr size_t MAX_BODY_BYTES = 1 << 20;

/// Lets a restart take the port at once. The library's default would also let two live servers share it.
void reuseAddress(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

Answer failure(Status status, const char* reason) {
    return Answer::json(Json::object({{"errors", Json::array({reason})}}), status);
}

void send(const Answer& answer, httplib::Response& response) {
    response.status = answer.status;
    response.set_content(answer.body, answer.type);
}

} // namespace

class Server::Listener : httplib::Server {
public:
    explicit Listener(const server::Options& options) : _database(options.dataFolder), _api(_database, options) {
        for (const Api::Route& route : Api::ROUTES) add(route);
        // After the routes, so that they come first.
        if (!options.siteFolder.empty()) {
            _site.emplace(options.siteFolder);
            Get("/.*", [this](const httplib::Request& request, httplib::Response& response) {
                _site->serve(request, response);
            });
        }
        set_payload_max_length(MAX_BODY_BYTES);
        // The limit holds only for a body of a given length: one in chunks would be read whole, however big.
        set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
            if (!request.has_header("Transfer-Encoding")) return HandlerResponse::Unhandled;
            send(failure(LENGTH_REQUIRED, "The body must come with its length"), response);
            return HandlerResponse::Handled;
        });
        set_socket_options(reuseAddress);
        set_tcp_nodelay(true);
        // A connection that is kept alive holds a thread, and holds up the stop.
        set_keep_alive_max_count(1);
        set_read_timeout(options.readTimeout);
        set_write_timeout(options.writeTimeout);
        new_task_queue = [] { return new ConnectionThreads; };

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
        stop();
        _thread.join();
    }

    int port() const { return _port; }

private:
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
            Answer answer;
            _database.transact([&] { answer = (_api.*route.answer)(call); });
            return answer;
        } catch (const Refusal& refusal) {
            return failure(refusal.status, refusal.what());
        } catch (const std::exception& error) {
            fmt::print(stderr, "{} {}: {}\n", request.method, route.path, error.what());
            return failure(SERVER_ERROR, "The server failed");
        }
    }

    Database _database;
    Api _api;
    std::optional<Site> _site;
    int _port = 0;
    std::atomic<bool> _ended = false;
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
