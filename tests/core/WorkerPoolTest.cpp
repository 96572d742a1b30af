// The pool's workers run at the priority asked for, each thread on its own: a background pool
// lowers its workers, never the thread that made it. Waiting for the pool to be idle waits for
// the tasks that tasks submit too.

#include "compute/WorkerPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

TEST(WorkerPool, WaitIdleReturnsOnceEveryTaskAndEveryTaskItSubmittedHasRun)
{
    WorkerPool pool(3);
    std::atomic<int> nRan{0};
    for (int i = 0; i < 6; ++i)
        pool.Submit(
            [&]
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                for (int k = 0; k < 4; ++k)
                    pool.Submit(
                        [&]
                        {
                            std::this_thread::sleep_for(std::chrono::milliseconds(1));
                            ++nRan;
                        });
                ++nRan;
            });
    pool.WaitIdle();
    EXPECT_EQ(nRan.load(), 6 * 5);
    // An idle pool answers at once, and takes work again.
    pool.WaitIdle();
    pool.Submit([&] { ++nRan; });
    pool.WaitIdle();
    EXPECT_EQ(nRan.load(), 6 * 5 + 1);
}

// The bounded wait the program makes before it ends: false while a task runs, true once the
// pool is idle.
TEST(WorkerPool, ABoundedWaitTellsWhetherThePoolBecameIdle)
{
    WorkerPool pool(2);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    pool.Submit([released] { released.wait(); });
    EXPECT_FALSE(pool.WaitIdleFor(std::chrono::milliseconds(20)));
    release.set_value();
    EXPECT_TRUE(pool.WaitIdleFor(std::chrono::seconds(60)));
    EXPECT_TRUE(pool.WaitIdleFor(std::chrono::milliseconds(0)));
}

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>

namespace
{
int Niceness()
{
    return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
}
} // namespace

TEST(WorkerPool, BackgroundWorkersRunBelowTheirMakerAndLeaveItAsItWas)
{
    const int iMaker = Niceness();
    struct Case
    {
        WorkerPool::Priority priority;
        int iExpected;
    };
    const Case cases[] = {
        {WorkerPool::Priority::Normal, iMaker},
        {WorkerPool::Priority::Background, std::min(19, iMaker + WorkerPool::BACKGROUND_NICENESS)},
    };
    for (const Case& c : cases)
    {
        const unsigned nThreads = 3;
        WorkerPool pool(nThreads, c.priority);
        // Every worker at once: each task holds its worker until all have reported.
        std::vector<std::promise<int>> seen(nThreads);
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        for (std::promise<int>& p : seen)
            pool.Submit(
                [&p, released]
                {
                    p.set_value(Niceness());
                    released.wait();
                });
        for (std::promise<int>& p : seen)
            EXPECT_EQ(c.iExpected, p.get_future().get());
        release.set_value();
        EXPECT_EQ(iMaker, Niceness());
    }
}
#endif
