/*
 * Runs an HTTP server on a background thread and gives each request the answer that the test has
 * set for its path. State holds what the test and the server's threads share. A request is
 * recorded and its responder chosen under the lock, then answered with the lock released. Stopping
 * frees the stalled requests before it joins the thread; starting again builds a new server but
 * keeps the port, the answers and the record.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

namespace zd {
namespace {

constexpr std::chrono::seconds START_PATIENCE{10};

} // namespace

struct LoopbackServer::State {
    void serve(const httplib::Request& incoming, httplib::Response& response) {
        // A target of "/a?b=1" splits into "/a" and "b=1". Without a "?" the position is npos, and
        // substr then gives the whole target.
        const size_t mark = incoming.target.find('?');
        const Request request{incoming.method,
                              incoming.target.substr(0, mark),
                              mark == std::string::npos ? "" : incoming.target.substr(mark + 1),
                              incoming.get_header_value("Content-Type"),
                              incoming.body,
                              incoming.get_header_value("User-Agent")};
        // The lock is released by the time the responder runs, so it may itself call on() or
        // requests(), and a slow one does not hold up other requests.
        const Answer answer = responderFor(request)(request);

        response.status = answer.status;
        for (const auto& [name, value] : answer.headers) response.set_header(name, value);
        // set_content() takes the type as an argument, so one given among the answer's headers is
        // read back and passed on.
        const std::string type =
            response.has_header("Content-Type") ? response.get_header_value("Content-Type") : "application/json";
        if (answer.fault == Answer::Fault::None) return response.set_content(answer.body, type);
        if (answer.fault == Answer::Fault::Stall) {
            std::unique_lock lock(mutex);
            // The condition also covers a stop that came before the wait began. Once released, the
            // request goes on to the broken-off body below.
            stopRequested.wait(lock, [this] { return stopping; });
        }
        // Promises one byte more than the body has, sends half and gives up. A body of 10 bytes is
        // announced as 11 and ends after 5, so the client sees a cut connection.
        response.set_content_provider(answer.body.size() + 1, "application/json",
                                      [body = answer.body](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
    }

    // Records the request before the lookup, so one that nobody set an answer for is kept too. The
    // answer is copied, and a later on() does not change a reply under way.
    Responder responderFor(const Request& request) {
        const std::lock_guard lock(mutex);
        requests.push_back(request);
        const auto found = answers.find(request.path);
        if (found == answers.end()) return fallback;
        return [answer = found->second](const Request&) { return answer; };
    }

    // Zero until the first start, then kept so that url() stays true after a restart.
    int port = 0;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable stopRequested;
    bool stopping = false;
    std::map<std::string, Answer> answers;
    Responder fallback = [](const Request&) { return Answer{404}; };
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    start();
}

LoopbackServer::~LoopbackServer() {
    stop();
}

std::string LoopbackServer::url() const {
    return "http://127.0.0.1:" + std::to_string(_state->port);
}

void LoopbackServer::on(const std::string& path, Answer answer) {
    const std::lock_guard lock(_state->mutex);
    _state->answers[path] = std::move(answer);
}

void LoopbackServer::otherwise(Responder responder) {
    const std::lock_guard lock(_state->mutex);
    _state->fallback = std::move(responder);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::lock_guard lock(_state->mutex);
    return _state->requests;
}

void LoopbackServer::start() {
    State& state = *_state;
    state.stopping = false;
    state.server = std::make_unique<httplib::Server>();
    httplib::Server& server = *state.server;
    const auto serve = [&state](const auto& request, auto& response) { state.serve(request, response); };
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve).Options(".*", serve);
    // An idle connection that is kept alive would hold up stop().
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);
    // A stalled request occupies its thread until stop(), so sixteen at once would leave none for
    // the others.
    server.new_task_queue = [] { return new httplib::ThreadPool(16); };
    // The library's default would let two tests share a port.
    server.set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    if (state.port == 0)
        state.port = server.bind_to_any_port("127.0.0.1");
    else if (!server.bind_to_port("127.0.0.1", state.port))
        throw std::runtime_error("The loopback server's port has been taken");
    state.thread = std::thread([&server] { server.listen_after_bind(); });
    // A server that cannot listen never runs, and nothing would end the wait.
    const auto deadline = std::chrono::steady_clock::now() + START_PATIENCE;
    while (!server.is_running()) {
        if (std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
            continue;
        }
        server.stop();
        state.thread.join();
        throw std::runtime_error("The loopback server did not begin to listen");
    }
}

// Does nothing if already stopped, so the destructor may follow a stop() by the test. The flag is
// set under the lock so that a request about to wait cannot miss it, and the wake-up comes before
// the join, which would otherwise wait for stalled requests.
void LoopbackServer::stop() {
    if (!_state->thread.joinable()) return;
    {
        const std::lock_guard lock(_state->mutex);
        _state->stopping = true;
    }
    _state->stopRequested.notify_all();
    _state->server->stop();
    _state->thread.join();
}

} // namespace zd
