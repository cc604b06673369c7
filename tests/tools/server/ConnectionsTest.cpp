#include "server/Connection.h"
#include "server/ConnectionThreads.h"
#include "support/StandInServer.h"
#include "tools/server/ServerTest.h"

#include <future>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zd {

namespace {

using namespace std::chrono_literals;

/// A client on a socket of its own, which sends what it likes, as slowly as it likes.
class RawClient {
public:
    explicit RawClient(int port) {
        const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~RawClient() { close(_socket); }

    /// False once the server no longer takes what is sent.
    bool send(const std::string& bytes) const {
        return ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    /// Whether the server has answered or left within the time, which the client spends waiting on its socket.
    bool heardWithin(std::chrono::milliseconds time) const {
        pollfd watched{.fd = _socket, .events = POLLIN, .revents = 0};
        return poll(&watched, 1, static_cast<int>(time.count())) != 0;
    }

    /// All that the server sends until it closes the connection.
    std::string answer() const { return receive(false); }
    /// The first line of the answer, read while the client goes on holding its end.
    std::string statusLine() const {
        const std::string answer = receive(true);
        return answer.substr(0, answer.find("\r\n"));
    }

private:
    std::string receive(bool lineOnly) const {
        std::string answer;
        char chunk[4096];
        for (ssize_t received; (!lineOnly || answer.find("\r\n") == std::string::npos) &&
                               (received = recv(_socket, chunk, sizeof chunk, 0)) > 0;)
            answer.append(chunk, static_cast<size_t>(received));
        return answer;
    }

    const int _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

} // namespace

/// A server with two threads for connections, and little patience.
class ServerConnections : public testing::Test {
protected:
    /// Sends a header line each tenth of a second, while there are threads taken. Returns what the server answered.
    std::string dripUntilCut(const std::vector<std::unique_ptr<RawClient>>& clients) const {
        for (const auto& client : clients) EXPECT_TRUE(client->send("GET /api/users/1/top_scores HTTP/1.1\r\n"));
        std::string answers;
        std::vector<bool> cut(clients.size());
        for (int line = 0; line < 100 && std::find(cut.begin(), cut.end(), false) != cut.end(); ++line)
            for (size_t i = 0; i < clients.size(); ++i) {
                if (cut[i]) continue;
                const RawClient& client = *clients[i];
                cut[i] = !client.send("X-Slow: " + std::to_string(line) + "\r\n") || client.heardWithin(100ms);
                if (cut[i]) answers += client.answer();
            }
        EXPECT_EQ(std::count(cut.begin(), cut.end(), true), clients.size());
        return answers;
    }

    StandInServer _server{{.maxConnections = 2, .headTimeout = 300ms}};
    const std::string _host = "127.0.0.1:" + std::to_string(_server.port());
};

TEST_F(ServerConnections, ASlowClientIsCutOffAndTheNextIsAnsweredWhenEveryThreadIsTaken) {
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < 2; ++i) slow.push_back(std::make_unique<RawClient>(_server.port()));
    // It waits for a thread, until the slow ones are cut off.
    std::future<Reply> waiting = std::async(std::launch::async, [&] { return fetch(_server.url(), "GET", "/"); });

    EXPECT_EQ(dripUntilCut(slow), "");
    // Should they still hold the threads, they leave, so that the test ends.
    slow.clear();
    EXPECT_EQ(waiting.get().status, 404);
}

TEST_F(ServerConnections, WithEveryThreadTakenANewClientCutsOffTheOneThatHasTakenLongestOverItsRequest) {
    _server.options().headTimeout = std::chrono::hours(1);
    _server.start();
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < 2; ++i) {
        slow.push_back(std::make_unique<RawClient>(_server.port()));
        EXPECT_TRUE(slow.back()->send("GET /api/"));
    }
    // Without a cut-off this would wait for the deadline, an hour away.
    EXPECT_EQ(fetch(_server.url(), "GET", "/").status, 404);
    EXPECT_EQ(slow.front()->answer(), "");
}

TEST_F(ServerConnections, AStopEndsEveryConnectionWhateverItsClientDoes) {
    _server.options().headTimeout = std::chrono::hours(1);
    _server.start();
    std::vector<std::unique_ptr<RawClient>> clients;
    // Two hold the threads, and the others wait for one.
    for (int i = 0; i < 4; ++i) {
        clients.push_back(std::make_unique<RawClient>(_server.port()));
        EXPECT_TRUE(clients.back()->send("GET /api/"));
    }
    _server.stop();
    for (const auto& client : clients) EXPECT_EQ(client->answer(), "");
}

TEST_F(ServerConnections, AHeadPastItsCapsIsRefusedAsSoonAsItIsPassed) {
    const auto headers = [](size_t count) {
        std::string headers;
        for (size_t i = 0; i < count; ++i) headers += "X-Many: " + std::to_string(i) + "\r\n";
        return headers;
    };
    const std::string start = "GET / HTTP/1.1\r\nHost: " + _host + "\r\n";
    const std::string line(server::Connection::MAX_LINE, 'a');
    // None is whole, so that only a refusal on the way can end them.
    const std::pair<std::string, const char*> cases[] = {
        {"GET /" + line, "HTTP/1.1 414 URI Too Long"},
        {start + "X-Long: " + line, "HTTP/1.1 431 Request Header Fields Too Large"},
        {start + headers(server::Connection::MAX_HEADERS), "HTTP/1.1 431 Request Header Fields Too Large"},
    };
    for (const auto& [sent, refusal] : cases) {
        const RawClient client(_server.port());
        client.send(sent);
        EXPECT_EQ(client.statusLine(), refusal) << refusal;
    }
    const RawClient whole(_server.port());
    whole.send(start + "X-Long: " + line.substr(10) + "\r\n" + headers(server::Connection::MAX_HEADERS - 2) + "\r\n");
    EXPECT_EQ(whole.statusLine(), "HTTP/1.1 404 Not Found");
}

TEST_F(ServerConnections, OnlyItsOwnHostIsAnswered) {
    const std::string port = std::to_string(_server.port());
    const std::string other = std::to_string(_server.port() + 1);
    const std::pair<std::string, const char*> cases[] = {
        {"Host: 127.0.0.1:" + port, "200 OK"},
        {"Host: localhost:" + port, "200 OK"},
        {"Host: LocalHost:" + port, "200 OK"},
        // A page elsewhere whose name is made to lead here.
        {"Host: games.example:" + port, "421 Misdirected Request"},
        {"Host: 127.0.0.1:" + other, "421 Misdirected Request"},
        {"Host: 127.0.0.1", "421 Misdirected Request"},
        {"Host: 127.0.0.1.example:" + port, "421 Misdirected Request"},
        {"X-No-Host: 1", "400 Bad Request"},
    };
    for (const auto& [header, status] : cases) {
        const RawClient client(_server.port());
        client.send("GET /support2/global/1point7/test.txt HTTP/1.1\r\n" + header + "\r\n\r\n");
        EXPECT_EQ(client.statusLine(), std::string("HTTP/1.1 ") + status) << header;
    }
}

TEST(ConnectionThreads, AThreadThatCannotBeStartedClosesItsConnectionAndGivesItsPlaceBack) {
    bool systemHasThreads = false;
    server::ConnectionThreads threads(1, [&](std::function<void()> body) {
        if (!std::exchange(systemHasThreads, true))
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        return std::thread(std::move(body));
    });
    int refused[2];
    int served[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, refused), 0);
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, served), 0);
    char byte = 0;

    threads.run(refused[0], [](int, const auto&) { ADD_FAILURE() << "served without a thread"; });
    EXPECT_EQ(recv(refused[1], &byte, 1, 0), 0) << "the client still waits";
    // With room for one connection, this would wait for ever behind the one that never started.
    threads.run(served[0], [](int socket, const auto&) { ::send(socket, "!", 1, MSG_NOSIGNAL); });
    EXPECT_EQ(recv(served[1], &byte, 1, 0), 1);
    EXPECT_EQ(byte, '!');
    close(refused[1]);
    close(served[1]);
}

} // namespace zd
