#pragma once

#include <condition_variable>
#include <httplib.h>
#include <list>
#include <mutex>
#include <thread>

namespace zd::server {

/// Runs each connection on a thread of its own, so that clients which are slow to send or to read hold up no one
/// else. Past `MAX_CONNECTIONS` at once, a new connection waits in the system's queue until one has ended.
class ConnectionThreads : public httplib::TaskQueue {
public:
    static constexpr size_t MAX_CONNECTIONS = 512;

    ~ConnectionThreads() override;

    void enqueue(std::function<void()> connection) override;
    /// Waits for every connection to end.
    void shutdown() override;

private:
    struct Worker {
        std::thread thread;
        bool done = false;
    };

    /// Joins the threads whose connections have ended.
    void reap();

    std::mutex _mutex;
    std::condition_variable _ended;
    std::list<Worker> _workers;
    size_t _running = 0;
};

} // namespace zd::server
