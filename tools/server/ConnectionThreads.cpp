#include "server/ConnectionThreads.h"

#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace zd::server {

namespace {

void end(int socket) {
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

} // namespace

ConnectionThreads::ConnectionThreads(size_t maxConnections, ThreadStarter startThread)
    : _maxConnections(maxConnections), _startThread(std::move(startThread)) {}

ConnectionThreads::~ConnectionThreads() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _running == 0; });
    reap();
}

void ConnectionThreads::run(int socket, std::function<void(int socket)> serve) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _running < _maxConnections || _stopped; });
    reap();
    if (_stopped) return end(socket);
    Worker& worker = _workers.emplace_back();
    try {
        worker.thread = _startThread([this, &worker, socket, serve = std::move(serve)] {
            serve(socket);
            end(socket);
            const std::lock_guard ending(_mutex);
            worker.done = true;
            --_running;
            _changed.notify_all();
        });
    } catch (const std::system_error&) {
        // The slot stays free, and the client learns at once that it will get no answer.
        _workers.pop_back();
        return end(socket);
    }
    ++_running;
}

void ConnectionThreads::stop() {
    const std::lock_guard lock(_mutex);
    _stopped = true;
    _changed.notify_all();
}

void ConnectionThreads::reap() {
    _workers.remove_if([](Worker& worker) {
        if (!worker.done) return false;
        worker.thread.join();
        return true;
    });
}

} // namespace zd::server
