/*
 * Fires the target's shots on a worker from copies taken in the constructor; the owner waits or
 * polls, then stores the result itself.
 */
#include "compute/ShotsJob.h"

#include "compute/WorkerPool.h"
#include "document/KivraDoc.h"
#include "platform/Cancel.h"

ShotsJob::ShotsJob(const CKivraDoc& doc)
    : m_target(doc.GetTarget()), m_shots(doc.GetShots()), m_b(doc.GetBallistics()),
      m_uGeneration(doc.Generation())
{
}

void ShotsJob::Start(const std::shared_ptr<ShotsJob>& job, WorkerPool& pool,
                     std::function<void()> onFinished)
{
    pool.Submit(
        [job, onFinished = std::move(onFinished)]
        {
            const CancelScope scope(job->m_bCancelled);
            if (!job->IsCancelled())
                job->m_result = ShootTarget(job->m_target, job->m_shots, job->m_b);
            job->m_bDone.store(true);
            if (onFinished)
                onFinished();
            // Set only after the callback, so a thread returning from Wait knows the callback has
            // ended.
            job->m_bCalledBack.store(true);
            job->m_bCalledBack.notify_all();
        });
}

void ShotsJob::Wait() const
{
    m_bCalledBack.wait(false);
}

bool ShotsJob::StoreInto(CKivraDoc& doc) const
{
    // A cancelled job also becomes done, possibly without having fired, so both are checked.
    if (!Done() || IsCancelled())
        return false;
    return doc.StoreShots(m_result, m_uGeneration);
}
