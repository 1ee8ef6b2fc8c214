/*
 * Runs real worker threads to check that a JobGroup waits for its jobs and that a WorkerPool keeps
 * its queue bounded. Counters shared between threads are atomic.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/jobs/worker_pool.h"

namespace {

TEST(WorkerPool, GroupWaitsForAllItsJobs) {
    eng::WorkerPool pool(3);
    std::atomic<int> done{0};
    {
        eng::JobGroup group(pool);
        for (int i = 0; i < 50; ++i)
            group.Run([&] {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                ++done;
            });
        group.Wait();
        EXPECT_EQ(done.load(), 50);
        EXPECT_EQ(group.pending(), 0);
        // A group can take more jobs after a Wait; this one is left for the destructor.
        group.Run([&] { ++done; });
    }  // the destructor waits too
    EXPECT_EQ(done.load(), 51);
}

TEST(WorkerPool, FullQueueRunsTheJobOnTheCaller) {
    eng::WorkerPool pool(1, 1);
    std::atomic<bool> release{false};
    std::atomic<int> ran{0};
    EXPECT_TRUE(pool.Submit([&] {
        while (!release) std::this_thread::yield();
        ++ran;
    }));
    while (pool.queued() != 0) std::this_thread::yield();  // the worker holds it
    // The slot is free only once the worker has taken the first job; sooner, this one would run on
    // the caller.
    EXPECT_TRUE(pool.Submit([&] { ++ran; }));              // fills the one slot
    const auto caller = std::this_thread::get_id();
    std::thread::id ranOn;
    EXPECT_FALSE(pool.Submit([&] { ranOn = std::this_thread::get_id(); }));
    EXPECT_EQ(ranOn, caller);
    EXPECT_LE(pool.queued(), pool.maxQueued());
    release = true;
}

TEST(WorkerPool, AFailingJobStillEndsItsGroup) {
    eng::WorkerPool pool(2);
    eng::JobGroup group(pool);
    // The count must drop even when the job throws, or Wait would never return.
    group.Run([] { throw std::runtime_error("broken"); });
    group.Wait();
    EXPECT_EQ(group.pending(), 0);
}

}  // namespace
