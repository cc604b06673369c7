/*
 * Carries one HTTP exchange over a socket without blocking in recv or send: every wait goes
 * through await, which polls the socket together with the stop descriptor. A successful readHead
 * has to come before read, as it fills the buffer and sets the allowance and deadline that read
 * depends on. The buffer is handed out before the socket is read again. The first write reports
 * the request as heard and starts one deadline for the whole answer.
 */
#include "server/Connection.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>

namespace zd::server {

namespace {

constexpr size_t CHUNK = 4096;
constexpr std::chrono::seconds LINGER(1);

void describe(const sockaddr_in& address, std::string& ip, int& port) {
    char text[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    ip = text;
    port = ntohs(address.sin_port);
}

} // namespace

Connection::Connection(int socket, int stop, const Options& options, std::function<void()> heard)
    : _socket(socket), _stop(stop), _options(options), _heard(std::move(heard)) {}

Connection::Head Connection::readHead() {
    // One deadline for the whole head, so a client that sends a byte at a time gains no time by
    // it.
    const Clock::time_point deadline = Clock::now() + _options.headTimeout;
    size_t lineStart = 0;
    size_t lines = 0;
    size_t scanned = 0;
    for (;;) {
        // Lines end as the library splits them, so that it reads no further than this: the head ends at a line of
        // "\r\n" alone, after the first.
        for (; scanned < _head.size(); ++scanned) {
            if (_head[scanned] != '\n') continue;
            const size_t length = scanned + 1 - lineStart;
            if (lines > 0 && length == 2 && _head[lineStart] == '\r') {
                // The allowance counts from the start of the buffer, so the head does not use up
                // the body's share.
                _readable = scanned + 1 + MAX_BODY;
                _bodyDeadline = Clock::now() + _options.bodyTimeout;
                return Head::Whole;
            }
            if (length > MAX_LINE) return lines == 0 ? Head::RequestLineTooLong : Head::TooLarge;
            // The first line is no header.
            if (++lines > MAX_HEADERS + 1) return Head::TooLarge;
            lineStart = scanned + 1;
        }
        // A line still without its break will be longer than it is now: at 8192 bytes it must
        // reach at least 8193, one over the cap.
        if (_head.size() - lineStart >= MAX_LINE) return lines == 0 ? Head::RequestLineTooLong : Head::TooLarge;

        char chunk[CHUNK];
        const ssize_t received = receive(chunk, sizeof chunk, deadline);
        if (received <= 0) return Head::Cut;
        _head.append(chunk, static_cast<size_t>(received));
    }
}

void Connection::refuse(int status, const char* reason) {
    const std::string answer =
        fmt::format("HTTP/1.1 {} {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status, reason);
    if (write(answer.data(), answer.size()) < 0) return;
    // Closed with the rest of its request unread, the connection would be reset, and the answer could be lost on the
    // way. So the rest is read and dropped for a moment, or until the client leaves.
    shutdown(_socket, SHUT_WR);
    const Clock::time_point deadline = Clock::now() + LINGER;
    char chunk[CHUNK];
    while (receive(chunk, sizeof chunk, deadline) > 0) continue;
}

bool Connection::is_readable() const {
    // poll knows nothing of bytes already buffered, so they are looked at first.
    return _given < _head.size() || await(POLLIN, _bodyDeadline);
}

bool Connection::is_writable() const {
    // Before the first write there is no answer deadline, so a full timeout from now is used,
    // without starting it.
    return await(POLLOUT, _answerDeadline.value_or(Clock::now() + _options.answerTimeout));
}

ssize_t Connection::read(char* bytes, size_t size) {
    size = std::min(size, _readable);
    // A used-up allowance is a failure, not the 0 that means the client has left.
    if (size == 0) return -1;
    if (_given < _head.size()) {
        // One read does not cross from the buffer to the socket: with 50 bytes left, a request for
        // 4096 gets 50.
        size = std::min(size, _head.size() - _given);
        std::memcpy(bytes, _head.data() + _given, size);
        _given += size;
        _readable -= size;
        return static_cast<ssize_t>(size);
    }
    const ssize_t received = receive(bytes, size, _bodyDeadline);
    if (received > 0) _readable -= static_cast<size_t>(received);
    return received;
}

ssize_t Connection::write(const char* bytes, size_t size) {
    if (!_answerDeadline) {
        _answerDeadline = Clock::now() + _options.answerTimeout;
        _heard();
    }
    for (size_t sent = 0; sent < size;) {
        if (!await(POLLOUT, *_answerDeadline)) return -1;
        // The socket may take only a part, or nothing despite poll, so the loop goes on with the
        // rest. MSG_NOSIGNAL makes a departed client an error here, where SIGPIPE would by default
        // end the process.
        const ssize_t written = send(_socket, bytes + sent, size - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (written < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (written < 0) return -1;
        sent += static_cast<size_t>(written);
    }
    return static_cast<ssize_t>(size);
}

void Connection::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (getpeername(_socket, reinterpret_cast<sockaddr*>(&address), &size) == 0) describe(address, ip, port);
}

void Connection::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size) == 0) describe(address, ip, port);
}

ssize_t Connection::receive(char* bytes, size_t size, Clock::time_point deadline) const {
    for (;;) {
        if (!await(POLLIN, deadline)) return -1;
        const ssize_t received = recv(_socket, bytes, size, MSG_DONTWAIT);
        if (received >= 0 || (errno != EAGAIN && errno != EINTR)) return received;
    }
}

bool Connection::await(short events, Clock::time_point deadline) const {
    pollfd watched[] = {{.fd = _socket, .events = events, .revents = 0}, {.fd = _stop, .events = POLLIN, .revents = 0}};
    for (;;) {
        // Past the deadline, even a client that keeps up is cut off.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // The time is rounded up, as 0.4 ms cut down to 0 would end the wait early.
        if (left <= 0) return false;
        const int ready = poll(watched, 2, static_cast<int>(std::min<decltype(left)>(left, INT_MAX)));
        // The time left is worked out again, so signals do not prolong the wait.
        if (ready < 0 && errno == EINTR) continue;
        // The stop wins even when the socket is ready too. Errors and hang-ups also set revents,
        // so they count as ready, and the recv or send that follows reports them.
        return ready > 0 && watched[1].revents == 0 && watched[0].revents != 0;
    }
}

} // namespace zd::server
