#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zd {

/// A real HTTP server on a free loopback port that records what it is asked and answers as the test tells it to.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// As sent, still percent-encoded; the query without its "?".
        std::string path;
        std::string query;
        std::string contentType;
        std::string body;
        std::string userAgent;
    };

    struct Answer {
        enum class Fault { None, Stall, BreakOff };

        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
        /// Stall holds the request until the server stops; BreakOff hangs up in the middle of the body.
        Fault fault = Fault::None;
    };

    /// It runs on one of the server's threads.
    using Responder = std::function<Answer(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT"
    std::string url() const;

    /// Sets the answer to every later request for a path. Any other path gets what `otherwise` says, or a 404.
    void on(const std::string& path, Answer answer);
    void otherwise(Responder responder);

    std::vector<Request> requests() const;

    /// While stopped, connections are refused. It starts again on the same port.
    void stop();
    void start();

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace zd
