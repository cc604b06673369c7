#pragma once

#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace zd::server {

/// Runs each connection on a thread of its own, so that clients which are slow to send or to read hold up no one
/// else, up to a number at once. Past it a new connection waits until one has ended, or until the stop.
class ConnectionThreads {
public:
    /// Starts a thread, or throws std::system_error when the system has none to give.
    using ThreadStarter = std::function<std::thread(std::function<void()>)>;

    explicit ConnectionThreads(size_t maxConnections, ThreadStarter startThread = startThreadOfItsOwn);
    /// Waits for every connection to end.
    ~ConnectionThreads();

    /// Serves the socket on a thread of its own, and then closes it. Waits first while every thread is taken. Closes
    /// it unserved after the stop, or when no thread can be started.
    void run(int socket, std::function<void(int socket)> serve);
    /// Lets no connection wait for a thread any more. Those already running end by themselves.
    void stop();

private:
    struct Worker {
        std::thread thread;
        bool done = false;
    };

    static std::thread startThreadOfItsOwn(std::function<void()> body) { return std::thread(std::move(body)); }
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
