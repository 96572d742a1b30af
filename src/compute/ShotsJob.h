#pragma once
// The target's shots fired on a worker thread: the job holds its own copies of the target's
// settings and shots and of the engine, and the task fires the shots and counts their hits into
// its own result. The owner stores the result into the document on its own thread, and only
// while the document is still the one the shots were fired for.

#include "document/TargetShooting.h"
#include "engine/Ballistics.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class CKivraDoc;
class WorkerPool;

class ShotsJob
{
public:
    // The document's target and engine as they stand now.
    explicit ShotsJob(const CKivraDoc& doc);

    // Submits the task; onFinished (may be empty) is called on the worker's thread after it.
    static void Start(const std::shared_ptr<ShotsJob>& job, WorkerPool& pool,
                      std::function<void()> onFinished = {});
    void Cancel() { m_bCancelled.store(true); }
    bool IsCancelled() const { return m_bCancelled.load(); }
    bool Done() const { return m_bDone.load(); }
    // Blocks until the task has run and called back.
    void Wait() const;

    // Once done: the shots, the hold of an automatic aim, the shots shown and the hit
    // percentage go into the document, unless it has changed since the job was made. Answers
    // whether they were stored.
    bool StoreInto(CKivraDoc& doc) const;
    // Once stored: whether the target range could not be evaluated.
    bool RangeFailed() const { return m_result.shots.m_bRangeFailed; }

private:
    TargetSettings m_target;
    TargetShots m_shots;
    Ballistics m_b;
    std::uint64_t m_uGeneration;
    ShotsResult m_result;
    std::atomic<bool> m_bCancelled{false};
    std::atomic<bool> m_bDone{false};
    std::atomic<bool> m_bCalledBack{false};
};
