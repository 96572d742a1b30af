#include "compute/WorkerPool.h"

#include <algorithm>

#if defined(__linux__)
#include <cerrno>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace
{
// The calling thread's niceness, or none where threads have no niceness of their own.
int OwnNiceness()
{
#if defined(__linux__)
    errno = 0;
    const int iNice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    return errno == 0 ? iNice : 0;
#else
    return 0;
#endif
}

// Sets the calling thread's niceness (not its process's). A refusal leaves it as it was: the
// worker then runs as its maker, which costs liveliness, not results.
void SetOwnNiceness([[maybe_unused]] int iNice)
{
#if defined(__linux__)
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), std::min(iNice, 19));
#endif
}
} // namespace

WorkerPool::WorkerPool(unsigned nThreads, Priority priority)
{
    if (nThreads == 0)
        nThreads = std::max(1u, std::thread::hardware_concurrency());
    // Read on the maker's thread, whose niceness a new thread starts with.
    const bool bBackground = priority == Priority::Background;
    const int iNice = bBackground ? OwnNiceness() + BACKGROUND_NICENESS : 0;
    m_threads.reserve(nThreads);
    for (unsigned i = 0; i < nThreads; ++i)
        m_threads.emplace_back(
            [this, bBackground, iNice](std::stop_token stop)
            {
                if (bBackground)
                    SetOwnNiceness(iNice);
                Run(stop);
            });
}

WorkerPool::~WorkerPool()
{
    for (std::jthread& t : m_threads)
        t.request_stop();
    m_wake.notify_all();
    m_threads.clear(); // joins
}

void WorkerPool::Submit(std::function<void()> task)
{
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
    }
    m_wake.notify_one();
}

void WorkerPool::WaitIdle()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_tasks.empty() && m_nRunning == 0; });
}

bool WorkerPool::WaitIdleFor(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    return m_idle.wait_for(lock, timeout, [this] { return m_tasks.empty() && m_nRunning == 0; });
}

void WorkerPool::Run(std::stop_token stop)
{
    bool bRan = false;
    for (;;)
    {
        std::function<void()> task;
        {
            std::unique_lock lock(m_mutex);
            // The task that ran is counted off under the lock taken for the next one anyway.
            if (bRan && --m_nRunning == 0 && m_tasks.empty())
                m_idle.notify_all();
            if (!m_wake.wait(lock, stop, [this] { return !m_tasks.empty(); }))
                return;
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
            ++m_nRunning;
        }
        task();
        bRan = true;
    }
}
