#pragma once
// The stop request of the computation that runs on this thread. A worker's task installs its
// job's flag for as long as it runs (CancelScope); the long searches of the engine ask
// CancelRequested() between their steps and give up, with a result that nobody reads, once it
// is set. Without a scope (the window's thread, the tests) nothing is ever cancelled, so a
// computation that is not cancelled is the same, step for step, as one without the checks.

#include <atomic>

class CancelScope
{
public:
    explicit CancelScope(const std::atomic<bool>& cancelled);
    ~CancelScope();
    CancelScope(const CancelScope&) = delete;
    CancelScope& operator=(const CancelScope&) = delete;

private:
    const std::atomic<bool>* m_pPrevious;
};

// True when the computation running on this thread has been cancelled.
bool CancelRequested();
