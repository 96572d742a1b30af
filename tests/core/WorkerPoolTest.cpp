// The pool's workers run at the priority asked for, each thread on its own: a background pool
// lowers its workers, never the thread that made it.

#include "app/WorkerPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <vector>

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
