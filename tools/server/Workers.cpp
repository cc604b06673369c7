/*
 * Runs queued jobs on a fixed set of threads, with one mutex over the queue and the stop flag so
 * that each job is either begun or given up.
 */
#include "server/Workers.h"

namespace zd::server {

Workers::Workers(size_t count) {
    for (size_t i = 0; i < count; ++i) _threads.emplace_back([this] { serve(); });
}

Workers::~Workers() {
    stop();
}

void Workers::run(std::function<void()> work, std::function<void()> giveUp) {
    {
        const std::lock_guard lock(_mutex);
        if (!_stopped) {
            _jobs.push_back({std::move(work), std::move(giveUp)});
            _queued.notify_one();
            return;
        }
    }
    // Called with the lock released, so that it may itself use these workers.
    giveUp();
}

void Workers::stop() {
    std::deque<Job> abandoned;
    {
        const std::lock_guard lock(_mutex);
        _stopped = true;
        abandoned.swap(_jobs);
        _queued.notify_all();
    }
    for (Job& job : abandoned) job.giveUp();
    // A second stop, such as the destructor's after an explicit one, finds no thread left to join.
    for (std::thread& thread : _threads)
        if (thread.joinable()) thread.join();
}

void Workers::serve() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            _queued.wait(lock, [this] { return _stopped || !_jobs.empty(); });
            if (_stopped) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        job.work();
    }
}

} // namespace zd::server
