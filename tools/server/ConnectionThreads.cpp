#include "server/ConnectionThreads.h"

namespace zd::server {

ConnectionThreads::~ConnectionThreads() {
    shutdown();
}

void ConnectionThreads::enqueue(std::function<void()> connection) {
    std::unique_lock lock(_mutex);
    _ended.wait(lock, [this] { return _running < MAX_CONNECTIONS; });
    reap();
    ++_running;
    Worker& worker = _workers.emplace_back();
    worker.thread = std::thread([this, &worker, connection = std::move(connection)] {
        connection();
        const std::lock_guard ending(_mutex);
        worker.done = true;
        --_running;
        _ended.notify_all();
    });
}

void ConnectionThreads::shutdown() {
    std::unique_lock lock(_mutex);
    _ended.wait(lock, [this] { return _running == 0; });
    reap();
}

void ConnectionThreads::reap() {
    _workers.remove_if([](Worker& worker) {
        if (!worker.done) return false;
        worker.thread.join();
        return true;
    });
}

} // namespace zd::server
