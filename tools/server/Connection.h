#pragma once

#include "server/Options.h"

#include <chrono>
#include <functional>
#include <httplib.h>
#include <optional>
#include <string>

namespace zd::server {

/// One client's connection, as the HTTP library reads and writes it. The head of a request is read whole before the
/// library sees it, within caps on its lines, so that what a client sends costs the server no more than that. Each
/// part of the exchange has a deadline, and every wait ends when the server's stop signal is raised.
class Connection : public httplib::Stream {
public:
    /// The longest line of a head, with its line break, and the most headers.
    static constexpr size_t MAX_LINE = 8192;
    static constexpr size_t MAX_HEADERS = 100;
    /// The most that is read after a head, whatever the request says of its body.
    static constexpr size_t MAX_BODY = 1 << 20;

    /// `stop` is a descriptor that becomes readable, for good, when the server stops. `heard` is called as the answer
    /// begins, when the request has been read.
    Connection(int socket, int stop, const Options& options, std::function<void()> heard);

    enum class Head { Whole, RequestLineTooLong, TooLarge, Cut };
    /// Reads up to the blank line that ends the head. `Cut` when the client left, the deadline passed, or the server
    /// stopped; then nothing should be sent.
    Head readHead();
    /// Answers a head that is not read on, with the status alone.
    void refuse(int status, const char* reason);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return _socket; }

private:
    using Clock = std::chrono::steady_clock;

    /// Whether the socket became ready for `events`, or failed, before the deadline and the stop.
    bool await(short events, Clock::time_point deadline) const;
    /// What comes before the deadline and the stop: as `recv` gives it, 0 once the client has left, and -1 past them.
    ssize_t receive(char* bytes, size_t size, Clock::time_point deadline) const;

    const int _socket;
    const int _stop;
    const Options& _options;
    const std::function<void()> _heard;
    /// The head, and whatever came after it in the same reads.
    std::string _head;
    size_t _given = 0;
    /// What the library may still read, the head's remains included.
    size_t _readable = 0;
    Clock::time_point _bodyDeadline;
    std::optional<Clock::time_point> _answerDeadline;
};

} // namespace zd::server
