/*
 * Takes jobs from the front of the queue, dropping those whose owner has gone, until one has run.
 */
#include "platform/time/IdleWork.h"

#include "platform/core/Console.h"

namespace zd {

bool IdleWork::runNext() {
    while (!_jobs.empty()) {
        const Job job = std::move(_jobs.front());
        _jobs.pop_front();
        if (!job.owner) continue;
        runTurn(job.run);
        return true;
    }
    return false;
}

} // namespace zd
