#include "server/ConnectionThreads.h"

#include <algorithm>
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

void ConnectionThreads::run(int socket, Serve serve) {
    std::unique_lock lock(_mutex);
    if (_running >= _maxConnections) cutOffTheSlowest();
    _changed.wait(lock, [this] { return _running < _maxConnections || _stopped; });
    reap();
    if (_stopped) return end(socket);
    Worker& worker = _workers.emplace_back(Worker{.socket = socket});
    const auto heard = [this, &worker] {
        const std::lock_guard hearing(_mutex);
        worker.hearing = false;
    };
    try {
        worker.thread = _startThread([this, &worker, heard, socket, serve = std::move(serve)] {
            serve(socket, heard);
            // Before the socket closes, so that no cut-off can reach its number once it is another connection's.
            heard();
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

void ConnectionThreads::cutOffTheSlowest() {
    // The workers are in the order that their connections came, so the first still waiting has waited longest.
    const auto slowest =
        std::find_if(_workers.begin(), _workers.end(), [](const Worker& worker) { return worker.hearing; });
    if (slowest == _workers.end()) return;
    // Its thread's waits end at once, as its client seems to have left.
    shutdown(slowest->socket, SHUT_RDWR);
    slowest->hearing = false;
}

void ConnectionThreads::reap() {
    _workers.remove_if([](Worker& worker) {
        if (!worker.done) return false;
        worker.thread.join();
        return true;
    });
}

} // namespace zd::server
