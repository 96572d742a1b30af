#include "compute/ShotsJob.h"

#include "compute/WorkerPool.h"
#include "platform/Cancel.h"
#include "views/TargetShooting.h"

void ShotsJob::Start(const std::shared_ptr<ShotsJob>& job, WorkerPool& pool,
                     std::function<void()> onFinished)
{
    pool.Submit(
        [job, onFinished = std::move(onFinished)]
        {
            const CancelScope scope(job->m_bCancelled);
            if (!job->IsCancelled())
                ShootTarget(nullptr, nullptr, job->m_target, job->m_b, nullptr);
            job->m_bDone.store(true);
            if (onFinished)
                onFinished();
            job->m_bCalledBack.store(true);
            job->m_bCalledBack.notify_all();
        });
}

void ShotsJob::Wait() const
{
    m_bCalledBack.wait(false);
}

bool ShotsJob::StoreInto(TargetSettings& target) const
{
    if (!Done() || IsCancelled() || m_target.m_bDirty)
        return false;
    // What the shots depend on besides the engine, whose changes cancel the job.
    const bool bSame = target.m_bDirty && target.m_ulSeed == m_target.m_ulSeed &&
                       target.m_iShotCount == m_target.m_iShotCount &&
                       target.m_impacts.size() == m_target.m_impacts.size() &&
                       target.m_dTargetRange == m_target.m_dTargetRange &&
                       target.m_bAutoHold == m_target.m_bAutoHold &&
                       target.m_bManual == m_target.m_bManual &&
                       target.m_dWindageSetting == m_target.m_dWindageSetting &&
                       (target.m_bAutoHold || (target.m_dAimWindage == m_target.m_dAimWindage &&
                                               target.m_dAimElevation == m_target.m_dAimElevation));
    if (!bSame)
        return false;
    target.m_impacts = m_target.m_impacts;
    target.m_dAimWindage = m_target.m_dAimWindage;
    target.m_dAimElevation = m_target.m_dAimElevation;
    target.m_iShotsShown = m_target.m_iShotsShown;
    target.m_dHitPercent = m_target.m_dHitPercent;
    target.m_bDirty = false;
    return true;
}
