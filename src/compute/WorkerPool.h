#pragma once
// A fixed set of worker threads, one per core by default, that run submitted tasks in the order
// they were submitted. A task touches only what it was given (its own engine copy and its own
// result slot); it never touches a document, a widget or the data store.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class WorkerPool
{
public:
    enum class Priority
    {
        // The workers run as the thread that made the pool.
        Normal,
        // The workers yield the processor to the thread that made the pool: a window's thread
        // that wakes for an event runs at once, not after the workers' turns on a busy core.
        Background
    };

    // 0 threads: one per core (at least one).
    explicit WorkerPool(unsigned nThreads = 0, Priority priority = Priority::Normal);
    // Runs no task that has not started; waits for those that have.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    unsigned Threads() const { return static_cast<unsigned>(m_threads.size()); }
    void Submit(std::function<void()> task);
    // Blocks until no task is queued or running, those that tasks submit included.
    void WaitIdle();
    // The same for at most timeout; false when tasks were still queued or running then.
    bool WaitIdleFor(std::chrono::milliseconds timeout);

    // The niceness a Background worker runs at: this many steps above its maker's, at most
    // the system's highest.
    static constexpr int BACKGROUND_NICENESS = 10;

private:
    void Run(std::stop_token stop);

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<std::function<void()>> m_tasks;
    int m_nRunning = 0; // guarded by m_mutex
    std::condition_variable m_idle;
    std::vector<std::jthread> m_threads;
};
