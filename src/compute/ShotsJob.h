#pragma once
// The target's shots fired on a worker thread: the job holds its own copies of the target
// settings and of the engine, and the task fires the shots into the copy. The owner stores
// them into the document's target on its own thread, and only into the target they were fired
// for.

#include "document/TargetSettings.h"
#include "engine/Ballistics.h"

#include <atomic>
#include <functional>
#include <memory>

class WorkerPool;

class ShotsJob
{
public:
    ShotsJob(const TargetSettings& target, const Ballistics& b) : m_target(target), m_b(b) {}

    // Submits the task; onFinished (may be empty) is called on the worker's thread after it.
    static void Start(const std::shared_ptr<ShotsJob>& job, WorkerPool& pool,
                      std::function<void()> onFinished = {});
    void Cancel() { m_bCancelled.store(true); }
    bool IsCancelled() const { return m_bCancelled.load(); }
    bool Done() const { return m_bDone.load(); }
    // Blocks until the task has run and called back.
    void Wait() const;

    // Once done: the shots, the hold of an automatic aim, the shots shown and the hit
    // percentage go into target, unless it has since changed what the shots depend on.
    // Answers whether they were stored.
    bool StoreInto(TargetSettings& target) const;

private:
    TargetSettings m_target;
    Ballistics m_b;
    std::atomic<bool> m_bCancelled{false};
    std::atomic<bool> m_bDone{false};
    std::atomic<bool> m_bCalledBack{false};
};
