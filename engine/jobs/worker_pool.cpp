/*
 * Runs jobs on a fixed set of threads that share one bounded queue. Submit queues a job or runs it
 * on the caller, Work takes jobs in order, and JobGroup counts its own jobs so that Wait can block
 * until they finish.
 */
#include "engine/jobs/worker_pool.h"

#include <algorithm>

#include "engine/log/log.h"

namespace eng {

WorkerPool::WorkerPool(int threads, std::size_t maxQueued) : maxQueued_(std::max<std::size_t>(1, maxQueued)) {
    const int n = std::max(1, threads);
    workers_.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) workers_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    {
        // Set under the mutex so that a worker about to sleep cannot miss the wake-up.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
}

bool WorkerPool::Submit(Job job) {
    if (!job) return true;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!stopping_ && queue_.size() < maxQueued_) {
            queue_.push_back(std::move(job));
            lock.unlock();
            wake_.notify_one();
            return true;
        }
    }
    // Runs without the lock, so the job may itself call Submit. An exception from it reaches the
    // caller.
    job();
    return false;
}

std::size_t WorkerPool::queued() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size();
}

void WorkerPool::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, and nothing left
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // An exception leaving a thread's function would end the program.
        try {
            job();
        } catch (const std::exception& e) {
            Log::Error(std::string("A worker job failed: ") + e.what());
        } catch (...) {
            Log::Error("A worker job failed");
        }
    }
}

WorkerPool& WorkerPool::Shared() {
    // hardware_concurrency may return 0, which gives -1 and is raised to 1; 8 gives 7, cut to 4.
    static WorkerPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 4));
    return pool;
}

JobGroup::JobGroup(WorkerPool& pool) : pool_(pool) {}

void JobGroup::Run(WorkerPool::Job job) {
    if (!job) return;
    {
        // Counted before Submit; otherwise a fast job could finish first and take the count to -1.
        std::lock_guard<std::mutex> lock(state_->mutex);
        ++state_->pending;
    }
    // The job holds the group's state, not the group: it may end after a Wait
    // that an exception cut short.
    pool_.Submit([state = state_, job = std::move(job)] {
        // The destructor lowers the count even when the job throws, so Wait cannot hang on it.
        struct Done {
            State& s;
            ~Done() {
                std::lock_guard<std::mutex> lock(s.mutex);
                if (--s.pending == 0) s.done.notify_all();
            }
        } done{*state};
        job();
    });
}

// Must not be called from one of the group's own jobs, which would wait for itself.
void JobGroup::Wait() {
    std::unique_lock<std::mutex> lock(state_->mutex);
    state_->done.wait(lock, [this] { return state_->pending == 0; });
}

int JobGroup::pending() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->pending;
}

}  // namespace eng
