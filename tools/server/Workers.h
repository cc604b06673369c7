#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zd::server {

/// Threads for slow work, such as a password check, so that the threads that serve connections never wait for it.
/// Each job comes with what to do instead should the workers stop before it has begun: at the stop, those still
/// queued give up at once, and only those under way are finished.
class Workers {
public:
    explicit Workers(size_t count);
    /// Stops.
    ~Workers();

    /// Runs `work` on a worker, or `giveUp` in its place, on the caller's thread if the workers have stopped.
    void run(std::function<void()> work, std::function<void()> giveUp);
    /// Gives up every job still queued, and waits for those under way. Later jobs give up at once.
    void stop();

private:
    struct Job {
        std::function<void()> work;
        std::function<void()> giveUp;
    };

    void serve();

    std::mutex _mutex;
    std::condition_variable _queued;
    std::deque<Job> _jobs;
    bool _stopped = false;
    std::vector<std::thread> _threads;
};

} // namespace zd::server
