#pragma once

#include "platform/core/Object.h"
#include "platform/core/Singleton.h"

#include <deque>
#include <functional>

namespace zd {

/// Small jobs for the time that frames leave over, such as painting a picture before it is first shown. A host on
/// virtual time has no such time, so nothing may depend on a job being done.
class IdleWork : public Singleton<IdleWork> {
public:
    /// Jobs run in the order in which they were added, and end with their owner. Each should take a millisecond or two.
    void add(const Object* owner, std::function<void()> job) { _jobs.push_back({owner, std::move(job)}); }

    /// For the host: does the next job. False when there was none.
    bool runNext();

private:
    friend Singleton;
    IdleWork() = default;

    struct Job {
        Weak<const Object> owner;
        std::function<void()> run;
    };

    std::deque<Job> _jobs;
};

} // namespace zd
