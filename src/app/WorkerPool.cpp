/*
 * Runs queued tasks on a fixed set of threads. Submit adds a task under the mutex and wakes one
 * worker; Run takes the oldest task and executes it.
 */
#include "app/WorkerPool.h"

#include <algorithm>

WorkerPool::WorkerPool(unsigned nThreads)
{
    // hardware_concurrency may return 0 when the number is unknown.
    if (nThreads == 0)
        nThreads = std::max(1u, std::thread::hardware_concurrency());
    m_threads.reserve(nThreads);
    for (unsigned i = 0; i < nThreads; ++i)
        m_threads.emplace_back([this](std::stop_token stop) { Run(stop); });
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

void WorkerPool::Run(std::stop_token stop)
{
    for (;;)
    {
        std::function<void()> task;
        {
            std::unique_lock lock(m_mutex);
            if (!m_wake.wait(lock, stop, [this] { return !m_tasks.empty(); }))
                return;
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        // Runs without the lock, so a task may itself call Submit, as the chain task of EntryJob
        // does. An exception must not leave the task, as it would end the program.
        task();
    }
}
