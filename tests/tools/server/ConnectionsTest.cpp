#include "support/StandInServer.h"
#include "tools/server/ServerTest.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <semaphore>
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

/// A server with room for few connections, whose password checks a test can hold.
class ServerConnections : public testing::Test {
protected:
    ServerConnections() {
        _server.hooks().duringPasswordCheck = [this] {
            _checking.release();
            _checked.acquire();
        };
        _server.start();
        _host = "127.0.0.1:" + std::to_string(_server.port());
    }

    /// A sign-in with a wrong password, sent whole.
    std::string signIn() const {
        const std::string body = R"({"grant_type":"password","username":"nobody","password":"wrong"})";
        return "POST /oauth/token HTTP/1.1\r\nHost: " + _host +
               "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
               body;
    }

    StandInServer _server{{.maxConnections = 8}};
    std::string _host;
    std::counting_semaphore<> _checking{0};
    std::counting_semaphore<> _checked{0};
};

TEST_F(ServerConnections, ARequestReadInFullIsAnsweredWhileNewClientsKeepComing) {
    const RawClient held(_server.port());
    ASSERT_TRUE(held.send(signIn()));
    _checking.acquire();
    // Many more than there is room for, each of which sends part of a head.
    std::vector<std::unique_ptr<RawClient>> crowd;
    for (int i = 0; i < 24; ++i) {
        crowd.push_back(std::make_unique<RawClient>(_server.port()));
        crowd.back()->send("GET /api/users/1/top_scores HTTP/1.1\r\nHost: " + _host + "\r\n");
    }
    _checked.release();
    EXPECT_EQ(held.statusLine(), "HTTP/1.1 401 Unauthorized");
}

TEST_F(ServerConnections, PastItsLimitANewConnectionWaitsUntilOneHasEndedAndNoneIsEndedToMakeRoom) {
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < 8; ++i) {
        idle.push_back(std::make_unique<RawClient>(_server.port()));
        ASSERT_TRUE(idle.back()->send("GET /api/"));
    }
    const RawClient late(_server.port());
    ASSERT_TRUE(late.send("GET /support2/global/1point7/test.txt HTTP/1.1\r\nHost: " + _host + "\r\n\r\n"));
    // Neither answered nor turned away while every place is taken.
    EXPECT_FALSE(late.heardWithin(300ms));
    idle.front().reset();
    EXPECT_EQ(late.statusLine(), "HTTP/1.1 200 OK");
    for (size_t i = 1; i < idle.size(); ++i) EXPECT_FALSE(idle[i]->heardWithin(0ms)) << i;
}

TEST_F(ServerConnections, AnIdleClientIsEndedButASignInWaitingForItsCheckIsNot) {
    _server.options().idleTimeout = 1s;
    _server.start();
    const RawClient held(_server.port());
    ASSERT_TRUE(held.send(signIn()));
    _checking.acquire();
    // Ended once it has sent nothing for the idle time, which the sign-in has waited longer than.
    const RawClient idle(_server.port());
    ASSERT_TRUE(idle.send("GET /api/"));
    EXPECT_TRUE(idle.heardWithin(10s));
    EXPECT_EQ(idle.answer(), "");
    _checked.release();
    EXPECT_EQ(held.statusLine(), "HTTP/1.1 401 Unauthorized");
}

TEST_F(ServerConnections, AStopEndsEveryConnectionAndGivesUpTheSignInsWaitingForTheirCheck) {
    std::vector<std::unique_ptr<RawClient>> clients;
    // One in each worker, held there.
    for (int i = 0; i < 2; ++i) {
        clients.push_back(std::make_unique<RawClient>(_server.port()));
        ASSERT_TRUE(clients.back()->send(signIn()));
        _checking.acquire();
    }
    const RawClient waiting(_server.port());
    ASSERT_TRUE(waiting.send(signIn()));
    const RawClient idle(_server.port());
    ASSERT_TRUE(idle.send("GET /api/"));

    std::thread stopping([&] { _server.stop(); });
    // Given up while the checks under way are still held: the stop waits for no check that has not begun.
    EXPECT_TRUE(waiting.heardWithin(10s));
    EXPECT_EQ(waiting.answer(), "");
    _checked.release(2);
    stopping.join();
    EXPECT_EQ(idle.answer(), "");
    EXPECT_FALSE(_checking.try_acquire()) << "a check began after the stop";
}

TEST_F(ServerConnections, AHeadOrBodyPastItsCapIsRefusedAsSoonAsItIsSent) {
    const std::string start = "GET / HTTP/1.1\r\nHost: " + _host + "\r\n";
    const std::string tooLong(40 << 10, 'a');
    std::string headers;
    for (int i = 0; i < 2000; ++i) headers += "X-Many: " + std::to_string(i) + "\r\n";
    // None is whole, so that only a refusal on the way can end them.
    const std::pair<std::string, const char*> cases[] = {
        {"GET /" + tooLong, "HTTP/1.1 414 URI Too Long"},
        {start + "X-Long: " + tooLong, "HTTP/1.1 431 Request Header Fields Too Large"},
        {start + headers, "HTTP/1.1 431 Request Header Fields Too Large"},
        {"POST /api/games/practice HTTP/1.1\r\nHost: " + _host + "\r\nContent-Length: 1048577\r\n\r\n",
         "HTTP/1.1 413 Content Too Large"},
        {"POST /api/games/practice HTTP/1.1\r\nHost: " + _host +
             "\r\nExpect: 100-continue\r\nContent-Length: 99999999999999999999\r\n\r\n",
         "HTTP/1.1 413 Content Too Large"},
    };
    for (const auto& [sent, refusal] : cases) {
        const RawClient client(_server.port());
        client.send(sent);
        EXPECT_EQ(client.statusLine(), refusal) << refusal;
    }
    const RawClient whole(_server.port());
    whole.send(start + "X-Long: " + std::string(16 << 10, 'a') + "\r\n\r\n");
    EXPECT_EQ(whole.statusLine(), "HTTP/1.1 404 Not Found");
}

TEST_F(ServerConnections, EachConnectionAnswersOneRequestAndCloses) {
    const std::string probe = "GET /support2/global/1point7/test.txt HTTP/1.1\r\nHost: " + _host + "\r\n\r\n";
    const RawClient twice(_server.port());
    ASSERT_TRUE(twice.send(probe + probe));
    const std::string answers = twice.answer();
    EXPECT_EQ(answers.find("HTTP/1.1 200 OK"), 0);
    EXPECT_EQ(answers.find("HTTP/1.1", 1), std::string::npos) << answers;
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
        // Two, which those on the way may read differently.
        {"Host: 127.0.0.1:" + port + "\r\nHost: games.example:" + port, "400 Bad Request"},
    };
    for (const auto& [header, status] : cases) {
        const RawClient client(_server.port());
        client.send("GET /support2/global/1point7/test.txt HTTP/1.1\r\n" + header + "\r\n\r\n");
        EXPECT_EQ(client.statusLine(), std::string("HTTP/1.1 ") + status) << header;
    }
    // A bare LF ends a line as well.
    const RawClient bare(_server.port());
    bare.send("GET /support2/global/1point7/test.txt HTTP/1.1\nHost: 127.0.0.1:" + port + "\n\n");
    EXPECT_EQ(bare.statusLine(), "HTTP/1.1 200 OK");
}

} // namespace zd
