// A fixed set of worker threads fed from one bounded queue, and job groups
// an owner can wait for. Work that must not stall a frame (mesh dents, set-up
// of large meshes) runs here instead of on a thread of its own per request.
// Results go back through the owner's own shared state; the pool touches no
// scene object.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class WorkerPool {
public:
    using Job = std::function<void()>;

    // threads below 1 count as 1; maxQueued below 1 as 1.
    explicit WorkerPool(int threads, std::size_t maxQueued = 256);
    // Runs what is queued, then joins the workers.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Queues a job. With the queue full the job runs at once on the calling
    // thread, so a burst never grows the queue nor blocks the caller for long.
    // Returns false when it ran inline.
    bool Submit(Job job);

    int threadCount() const { return static_cast<int>(workers_.size()); }
    std::size_t maxQueued() const { return maxQueued_; }
    std::size_t queued() const;

    // The program's pool: up to four workers, made on first use.
    static WorkerPool& Shared();

private:
    void Work();

    const std::size_t maxQueued_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

// Jobs of one owner: Wait (and the destructor) return once every job run
// through this group has finished, so no job outlives what it writes.
class JobGroup {
public:
    explicit JobGroup(WorkerPool& pool = WorkerPool::Shared());
    ~JobGroup() { Wait(); }
    JobGroup(const JobGroup&) = delete;
    JobGroup& operator=(const JobGroup&) = delete;

    void Run(WorkerPool::Job job);
    void Wait();
    int pending() const;

private:
    struct State {
        std::mutex mutex;
        std::condition_variable done;
        int pending = 0;
    };
    WorkerPool& pool_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace eng
