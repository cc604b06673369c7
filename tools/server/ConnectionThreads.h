#pragma once

#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace zd::server {

/// Runs each connection on a thread of its own, so that clients which are slow to send or to read hold up no one
/// else, up to a number at once. When every thread is taken, a new connection cuts off the one that has waited longest
/// for its client to finish sending a request, as a client that sends its request at once is never the one waiting;
/// while every connection is answering, it waits until one has ended, or until the stop.
class ConnectionThreads {
public:
    /// Starts a thread, or throws std::system_error when the system has none to give.
    using ThreadStarter = std::function<std::thread(std::function<void()>)>;
    /// Serves a socket. It calls `heard` once the client's request has come in full, after which the connection is no
    /// longer cut off to make room.
    using Serve = std::function<void(int socket, const std::function<void()>& heard)>;

    explicit ConnectionThreads(size_t maxConnections, ThreadStarter startThread = startThreadOfItsOwn);
    /// Waits for every connection to end.
    ~ConnectionThreads();

    /// Serves the socket on a thread of its own, and then closes it. Closes it unserved after the stop, or when no
    /// thread can be started.
    void run(int socket, Serve serve);
    /// Lets no connection wait for a thread any more. Those already running end by themselves.
    void stop();

private:
    struct Worker {
        int socket;
        /// Still waiting for its client's request, and so its socket is still open.
        bool hearing = true;
        bool done = false;
        std::thread thread;
    };

    static std::thread startThreadOfItsOwn(std::function<void()> body) { return std::thread(std::move(body)); }
    /// Cuts off the connection that has waited longest for its request, if any is waiting. Its thread then ends soon.
    void cutOffTheSlowest();
    /// Joins the threads whose connections have ended.
    void reap();

    const size_t _maxConnections;
    const ThreadStarter _startThread;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::list<Worker> _workers;
    size_t _running = 0;
    bool _stopped = false;
};

} // namespace zd::server
