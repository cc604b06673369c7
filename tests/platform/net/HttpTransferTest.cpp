#include "platform/net/HttpTransfer.h"
#include "platform/net/Url.h"
#include "support/LoopbackServer.h"
#include "support/PlatformTest.h"

#include <atomic>
#include <netinet/in.h>
#include <thread>
#include <unistd.h>

namespace zd {
namespace {

using Fault = LoopbackServer::Answer::Fault;

/// Answers a GET and keeps its connection alive, but hangs up on a POST without a word.
class ForgetfulServer {
public:
    ForgetfulServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
        listen(_listener, 1);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        _acceptor = std::thread([this] {
            for (int peer = 0; (peer = accept(_listener, nullptr, nullptr)) >= 0;)
                _peers.emplace_back(peer, [this, peer] { serve(peer); });
        });
    }

    ~ForgetfulServer() {
        end(_listener, _acceptor);
        for (auto& [peer, thread] : _peers) end(peer, thread);
    }

    std::string url;
    std::atomic<int> posts = 0;

private:
    void serve(int peer) {
        constexpr std::string_view ANSWER = "HTTP/1.1 204 No Content\r\n\r\n";
        char request[1024] = {};
        while (read(peer, request, sizeof request) > 0 && request[0] == 'G')
            send(peer, ANSWER.data(), ANSWER.size(), MSG_NOSIGNAL);
        if (request[0] == 'P') ++posts;
        shutdown(peer, SHUT_RDWR);
    }

    static void end(int socket, std::thread& thread) {
        shutdown(socket, SHUT_RDWR);
        thread.join();
        close(socket);
    }

    int _listener = socket(AF_INET, SOCK_STREAM, 0);
    std::thread _acceptor;
    std::vector<std::pair<int, std::thread>> _peers;
};

struct Http : PlatformTest {
    Http() {
        for (const std::string_view type : {HttpTransfer::HTTP_STATUS, Event::COMPLETE, Event::IO_ERROR})
            transfer.addEventListener(type, this, [this](Event& event) { events += event.type() + " "; });
    }

    /// The events of a transfer, then its status and its data.
    std::string outcome(const HttpRequest& request) {
        events.clear();
        transfer.load(request);
        EXPECT_EQ(events, "");
        runFrames(1);
        return events + std::to_string(transfer.status()) + " " + transfer.data();
    }

    LoopbackServer server;
    HttpTransfer transfer;
    std::string events;
};

TEST_F(Http, OnlyAWholeSuccessfulAnswerCompletes) {
    server.on("/fine", {200, "yes"});
    server.on("/refused", {401, "no"});
    server.on("/moved", {302, "", {{"Location", "/fine"}}});
    server.on("/broken", {200, "half of it", {}, Fault::BreakOff});

    EXPECT_EQ(outcome({server.url() + "/fine"}), "httpStatus complete 200 yes");
    EXPECT_EQ(outcome({server.url() + "/refused"}), "httpStatus ioError 401 no");
    EXPECT_EQ(outcome({server.url() + "/moved"}), "httpStatus ioError 302 ");
    EXPECT_EQ(outcome({server.url() + "/broken"}), "httpStatus ioError 0 ");
    EXPECT_EQ(outcome({"file:///etc/hostname"}), "httpStatus ioError 0 ");
    server.stop();
    EXPECT_EQ(outcome({server.url() + "/fine"}), "httpStatus ioError 0 ");
}

TEST_F(Http, AStalledTransferTimesOutAfterThirtySeconds) {
    server.on("/", {.fault = Fault::Stall});
    transfer.load({server.url()});
    runFor(Seconds(29.9));
    EXPECT_EQ(events, "");
    runFor(Seconds(0.1));
    EXPECT_EQ(events, "httpStatus ioError ");
    EXPECT_EQ(transfer.status(), 0);
}

TEST_F(Http, AClosedTransferRaisesNothingMore) {
    transfer.load({server.url()});
    transfer.close();
    runFor(HttpTransfer::TIME_OUT);
    EXPECT_EQ(events, "");

    transfer.addEventListener(HttpTransfer::HTTP_STATUS, this, [this] { transfer.close(); });
    EXPECT_EQ(outcome({server.url()}), "httpStatus 404 ");
}

TEST_F(Http, APostIsNotRepeatedWhenTheServerHangsUpAConnectionThatItKeptAlive) {
    ForgetfulServer forgetful;
    EXPECT_EQ(outcome({forgetful.url}), "httpStatus complete 204 ");
    EXPECT_EQ(outcome({forgetful.url, "POST"}), "httpStatus ioError 0 ");
    EXPECT_EQ(forgetful.posts, 1);
}

TEST_F(Http, VariablesTravelInTheQueryOrTheFormUnlessThereIsABody) {
    UrlVariables variables;
    variables.set("name", "Zoë & co");
    const std::pair<HttpRequest, std::string> cases[] = {
        {{server.url() + "/?a=1", "GET", variables, {}, "application/json"},
         "GET|a=1&name=Zo%C3%AB%20%26%20co|application/json|"},
        {{server.url(), "POST", variables}, "POST||application/x-www-form-urlencoded|name=Zo%C3%AB%20%26%20co"},
        {{server.url(), "PUT", variables, "{}", "application/json"}, "PUT||application/json|{}"},
        {{server.url(), "DELETE"}, "DELETE|||"},
    };
    for (const auto& [request, expected] : cases) {
        outcome(request);
        const auto seen = server.requests().back();
        EXPECT_EQ(seen.method + "|" + seen.query + "|" + seen.contentType + "|" + seen.body, expected);
    }
    EXPECT_EQ(percentDecode("Zo%C3%ab%20%2%zz+%"), "Zoë %2%zz+%");
}

} // namespace
} // namespace zd
