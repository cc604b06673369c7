/*
 * Checks the events, status and data of HTTP transfers against a scripted loopback server, and
 * against two raw socket servers for behaviour that needs control of the connection itself: one
 * hangs up on a kept-alive connection, the other sends an endless-looking body or none at all. The
 * fixture gathers event names in a string, and its helper runs one request and joins events,
 * status and data into one line to compare. The raw servers block in threads of their own, which
 * their destructors wake by shutting the sockets down, then join, and only then close the
 * descriptors.
 */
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

/// Has the socket listen on a free loopback port, and gives its address.
std::string listenOnLoopback(int listener) {
    // The port is left at zero, so the system picks a free one; getsockname then tells which it
    // was.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    listen(listener, 1);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

/// Answers a GET and keeps its connection alive, but hangs up on a POST without a word.
class ForgetfulServer {
public:
    ForgetfulServer() {
        url = listenOnLoopback(_listener);
        _acceptor = std::thread([this] {
            // Ends when accept fails, which shutting down the listener brings about.
            for (int peer = 0; (peer = accept(_listener, nullptr, nullptr)) >= 0;)
                _peers.emplace_back(peer, [this, peer] { serve(peer); });
        });
    }

    ~ForgetfulServer() {
        // The acceptor has to be joined first: until then it may still add to the list of peers
        // that the loop walks through.
        end(_listener, _acceptor);
        for (auto& [peer, thread] : _peers) end(peer, thread);
    }

    std::string url;
    std::atomic<int> posts = 0;

private:
    // Looks only at the first letter of what it reads: G is answered and the loop waits for more,
    // anything else ends it. When the client hangs up after a GET, the letter is still G, so no
    // post is counted.
    void serve(int peer) {
        constexpr std::string_view ANSWER = "HTTP/1.1 204 No Content\r\n\r\n";
        char request[1024] = {};
        while (read(peer, request, sizeof request) > 0 && request[0] == 'G')
            send(peer, ANSWER.data(), ANSWER.size(), MSG_NOSIGNAL);
        if (request[0] == 'P') ++posts;
        // Only shut down here. The descriptor is closed after the thread is joined, so its number
        // cannot be reused while the destructor still needs it.
        shutdown(peer, SHUT_RDWR);
    }

    static void end(int socket, std::thread& thread) {
        // Wakes a thread blocked in accept or read, without which the join would wait forever.
        shutdown(socket, SHUT_RDWR);
        thread.join();
        close(socket);
    }

    int _listener = socket(AF_INET, SOCK_STREAM, 0);
    std::thread _acceptor;
    std::vector<std::pair<int, std::thread>> _peers;
};

/// Answers one request with a head that the test gives, and then with a body, unless it is told to wait until the
/// client hangs up. It counts the bytes of the body that it has sent.
class HeavyServer {
public:
    static constexpr size_t NO_BODY = 0;

    explicit HeavyServer(std::string head, size_t bodyBytes = NO_BODY) {
        url = listenOnLoopback(_listener);
        _server = std::thread([this, head = std::move(head), bodyBytes] {
            _peer = accept(_listener, nullptr, nullptr);
            char request[4096];
            if (_peer < 0 || read(_peer, request, sizeof request) <= 0) return;
            send(_peer, head.data(), head.size(), MSG_NOSIGNAL);
            const std::string chunk(64 << 10, 'x');
            // With no body this is skipped, but the connection stays open until the destructor, so
            // the client sees a head and then silence.
            while (bodySent < bodyBytes) {
                // Blocks once the sockets' buffers are full, so the count runs ahead of what the
                // client has read only by what those buffers hold. MSG_NOSIGNAL turns a vanished
                // client into a failed send instead of a SIGPIPE that would end the test.
                const ssize_t sent =
                    send(_peer, chunk.data(), std::min(chunk.size(), bodyBytes - bodySent), MSG_NOSIGNAL);
                if (sent <= 0) break;
                bodySent += static_cast<size_t>(sent);
            }
            finished = true;
        });
    }

    ~HeavyServer() {
        // Depending on how far it got, the thread waits in accept, read or send; the two shutdowns
        // cover all three.
        shutdown(_listener, SHUT_RDWR);
        if (_peer >= 0) shutdown(_peer, SHUT_RDWR);
        _server.join();
        close(_listener);
        if (_peer >= 0) close(_peer);
    }

    std::string url;
    std::atomic<size_t> bodySent = 0;
    /// Set once the whole body is out, or the client has gone.
    std::atomic<bool> finished = false;

private:
    int _listener = socket(AF_INET, SOCK_STREAM, 0);
    // Atomic because the server's thread sets it while the destructor may read it; -1 means that
    // no client has come.
    std::atomic<int> _peer = -1;
    std::thread _server;
};

struct Http : PlatformTest {
    Http() {
        for (const std::string_view type : {HttpTransfer::HTTP_STATUS, Event::COMPLETE, Event::IO_ERROR})
            transfer.addEventListener(type, this, [this](Event& event) { events += event.type() + " "; });
    }

    /// The events of a transfer, then its status and its data.
    std::string outcome(const HttpRequest& request) {
        // Gives for instance "httpStatus complete 200 yes". Each event name brings its own space,
        // so an answer without data ends in a space after the status.
        events.clear();
        transfer.load(request);
        // A load must not raise anything before it returns, not even for an address that can be
        // refused at once.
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
    // A redirect is not followed but reported as it is: "/fine" would have answered 200.
    server.on("/moved", {302, "", {{"Location", "/fine"}}});
    server.on("/broken", {200, "half of it", {}, Fault::BreakOff});

    EXPECT_EQ(outcome({server.url() + "/fine"}), "httpStatus complete 200 yes");
    EXPECT_EQ(outcome({server.url() + "/refused"}), "httpStatus ioError 401 no");
    EXPECT_EQ(outcome({server.url() + "/moved"}), "httpStatus ioError 302 ");
    // The head said 200, but a body that breaks off leaves neither status nor data behind. It must
    // not pass for an answer that was too long either.
    EXPECT_EQ(outcome({server.url() + "/broken"}), "httpStatus ioError 0 ");
    EXPECT_FALSE(transfer.answerTooLong());
    EXPECT_EQ(outcome({"file:///etc/hostname"}), "httpStatus ioError 0 ");
    server.stop();
    EXPECT_EQ(outcome({server.url() + "/fine"}), "httpStatus ioError 0 ");
    EXPECT_FALSE(transfer.answerTooLong());
}

TEST_F(Http, AStalledTransferTimesOutAfterThirtySeconds) {
    server.on("/", {.fault = Fault::Stall});
    transfer.load({server.url()});
    // Just short of the limit nothing may happen yet; the next tenth of a second makes it thirty.
    runFor(Seconds(29.9));
    EXPECT_EQ(events, "");
    runFor(Seconds(0.1));
    EXPECT_EQ(events, "httpStatus ioError ");
    EXPECT_EQ(transfer.status(), 0);
}

TEST_F(Http, AClosedTransferRaisesNothingMore) {
    transfer.load({server.url()});
    transfer.close();
    // Waits out the whole time limit, so that neither an answer nor a time-out can slip through
    // after the close.
    runFor(HttpTransfer::TIME_OUT);
    EXPECT_EQ(events, "");

    // Closing from within the first event must hold back the ioError that a 404 otherwise raises
    // next. The status can still be read afterwards.
    transfer.addEventListener(HttpTransfer::HTTP_STATUS, this, [this] { transfer.close(); });
    EXPECT_EQ(outcome({server.url()}), "httpStatus 404 ");
}

TEST_F(Http, APostIsNotRepeatedWhenTheServerHangsUpAConnectionThatItKeptAlive) {
    ForgetfulServer forgetful;
    // This GET leaves behind an open connection that the client may pick for the POST that
    // follows.
    EXPECT_EQ(outcome({forgetful.url}), "httpStatus complete 204 ");
    EXPECT_EQ(outcome({forgetful.url, "POST"}), "httpStatus ioError 0 ");
    // HTTP clients commonly retry on a fresh connection when a reused one dies. A retried POST
    // would be counted twice here.
    EXPECT_EQ(forgetful.posts, 1);
}

TEST_F(Http, VariablesTravelInTheQueryOrTheFormUnlessThereIsABody) {
    UrlVariables variables;
    variables.set("name", "Zoë & co");
    // Each expected text reads method, query, content type and body. Variables join an existing
    // query with "&", become the form of a POST without a body, and are left out when the request
    // has a body of its own.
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
    // Hex digits count in either case. "%2%", "%zz" and a "%" at the end are no valid escapes and
    // stay as they are, and "+" does not become a space.
    EXPECT_EQ(percentDecode("Zo%C3%ab%20%2%zz+%"), "Zoë %2%zz+%");
}

TEST_F(Http, AnAnswerMayHoldItsLimitAndNoMore) {
    constexpr size_t LIMIT = 100;
    // Exactly 100 bytes pass and 101 fail. The limit holds for error answers too: the long 404 is
    // reported with status 0 and no data.
    server.on("/full", {200, std::string(LIMIT, 'x')});
    server.on("/over", {200, std::string(LIMIT + 1, 'x')});
    server.on("/refusal", {404, std::string(LIMIT + 1, 'x')});

    EXPECT_EQ(outcome({.url = server.url() + "/full", .maxAnswerBytes = LIMIT}),
              "httpStatus complete 200 " + std::string(LIMIT, 'x'));
    EXPECT_FALSE(transfer.answerTooLong());
    EXPECT_EQ(outcome({.url = server.url() + "/over", .maxAnswerBytes = LIMIT}), "httpStatus ioError 0 ");
    EXPECT_TRUE(transfer.answerTooLong());
    EXPECT_EQ(outcome({.url = server.url() + "/refusal", .maxAnswerBytes = LIMIT}), "httpStatus ioError 0 ");
    EXPECT_TRUE(transfer.answerTooLong());
}

TEST_F(Http, AnAnswerThatAnnouncesTooLongABodyFailsBeforeItsBodyComes) {
    // The server sends no body, so only what it announces can end the transfer.
    HeavyServer heavy("HTTP/1.1 200 OK\r\nContent-Length: 30000000\r\n\r\n");
    // The announced 30,000,000 bytes exceed the limit of 1,048,576.
    EXPECT_EQ(outcome({.url = heavy.url, .maxAnswerBytes = 1 << 20}), "httpStatus ioError 0 ");
    EXPECT_TRUE(transfer.answerTooLong());
}

TEST_F(Http, ABodyOfNoAnnouncedLengthIsCutOffAtTheLimit) {
    constexpr size_t BODY = 64 << 20;
    // Without a Content-Length only the end of the connection marks the end of the body, so the
    // client has to count as it reads.
    HeavyServer heavy("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", BODY);
    EXPECT_EQ(outcome({.url = heavy.url, .maxAnswerBytes = 64 << 10}), "httpStatus ioError 0 ");
    EXPECT_TRUE(transfer.answerTooLong());
    while (!heavy.finished) std::this_thread::yield();
    // Besides what the sockets between them held, the client took no more than the limit.
    EXPECT_LT(heavy.bodySent, BODY / 4);
}

} // namespace
} // namespace zd
