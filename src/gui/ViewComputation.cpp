#include "gui/ViewComputation.h"

#include "compute/EntryJob.h"
#include "compute/ShotsJob.h"
#include "compute/WorkerPool.h"
#include "document/KivraDoc.h"
#include "document/TargetShooting.h"
#include "gui/ComputeProgress.h"
#include "views/ViewDraw.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace
{
bool Complete(const CKivraDoc& doc, ViewMode iMode)
{
    if (iMode == ViewMode::Target)
        return !ShotsPending(doc.GetTarget(), doc.GetShots());
    if (doc.EntryCount() == 0)
        return true;
    return iMode == ViewMode::Table ? TableComplete(doc) : GraphComplete(doc);
}
} // namespace

CViewComputation::CViewComputation(CKivraDoc& doc, QWidget* pView)
    : QObject(pView), m_doc(doc), m_pView(pView), m_pCollect(new QTimer(this))
{
    m_pCollect->setInterval(COLLECT_MS);
    connect(m_pCollect, &QTimer::timeout, this, &CViewComputation::Collect);
}

CViewComputation::~CViewComputation()
{
    // The tasks touch nothing but their jobs, which they hold: closing a window does not wait
    // for the one that runs.
    Retire();
}

void CViewComputation::WaitForTasks()
{
    Pool().WaitIdle();
}

bool CViewComputation::WaitForTasks(std::chrono::milliseconds timeout)
{
    return Pool().WaitIdleFor(timeout);
}

void CViewComputation::Retire()
{
    // Jobs that have ended are dropped here, which keeps the lists from growing. A job cancelled
    // below stays listed until a later call finds it done, as its tasks may still be running.
    std::erase_if(m_retired, [](const std::shared_ptr<EntryJob>& job) { return job->Done(); });
    std::erase_if(m_retiredShots, [](const std::shared_ptr<ShotsJob>& job) { return job->Done(); });
    if (m_job)
    {
        m_job->Cancel();
        m_retired.push_back(std::move(m_job));
        m_job.reset();
    }
    if (m_shots)
    {
        m_shots->Cancel();
        m_retiredShots.push_back(std::move(m_shots));
        m_shots.reset();
    }
}

bool CViewComputation::HasRetiredTasks() const
{
    // Asks each job rather than testing for empty lists, because a finished job stays listed until
    // the next Retire.
    return std::any_of(m_retired.begin(), m_retired.end(),
                       [](const std::shared_ptr<EntryJob>& job) { return !job->Done(); }) ||
           std::any_of(m_retiredShots.begin(), m_retiredShots.end(),
                       [](const std::shared_ptr<ShotsJob>& job) { return !job->Done(); });
}

bool CViewComputation::RequestShots()
{
    if (m_shots || m_bCancelled)
        return false;
    Retire();
    m_shots = std::make_shared<ShotsJob>(m_doc);
    m_iJobMode = ViewMode::Target;
    ShotsJob::Start(m_shots, Pool());
    m_pCollect->start();
    ShowProgress();
    return false;
}

void CViewComputation::OnShotsFinished()
{
    m_shots->StoreInto(m_doc);
    m_shots.reset();
    // Shots that could not be stored are not fired again until the document changes.
    if (!Complete(m_doc, ViewMode::Target))
        m_bCancelled = true;
    ShowProgress();
    ShowResultMessage();
    RepaintView();
}

WorkerPool& CViewComputation::Pool()
{
    // Below the window's thread, which then gets a core as soon as an event wakes it.
    static WorkerPool pool(0, WorkerPool::Priority::Background);
    return pool;
}

void CViewComputation::RepaintView() const
{
    if (!m_pView)
        return;
    // A scrolled view paints in its viewport: updating the frame alone shows nothing new.
    if (auto* pArea = qobject_cast<QAbstractScrollArea*>(m_pView))
        pArea->viewport()->update();
    else
        m_pView->update();
}

bool CViewComputation::Request(ViewMode iMode)
{
    if (Complete(m_doc, iMode))
    {
        if ((m_job || m_shots) && m_iJobMode == iMode)
            Retire();
        // A job of another mode (the table a printed target waits for) shows its progress as
        // its results are collected: a paint does not move the bar, which repaints at once.
        if (!IsRunning())
            ShowProgress();
        return true;
    }
    if (iMode == ViewMode::Target)
        return RequestShots();
    if (m_bCancelled || (m_job && m_iJobMode == iMode))
        return false;
    Retire();
    m_job = EntryJob::Create(m_doc, iMode == ViewMode::Table ? EntryJob::Kind::Table
                                                             : EntryJob::Kind::Graph);
    m_iJobMode = iMode;
    m_job->Start(Pool());
    m_nCollected = 0;
    m_pCollect->start();
    ShowProgress();
    return false;
}

void CViewComputation::Collect()
{
    if (m_job && m_job->Finished() != m_nCollected)
        OnTasksFinished();
    if (m_shots && m_shots->Done())
        OnShotsFinished();
    if (!m_job && !m_shots)
        m_pCollect->stop();
}

void CViewComputation::OnTasksFinished()
{
    // Read first: a task that finishes meanwhile is collected again at the next turn.
    m_nCollected = m_job->Finished();
    m_job->StoreInto(m_doc);
    if (m_job->Done())
    {
        // A run that could not complete the results (they moved meanwhile without a change
        // being announced) is not started again until the document changes.
        if (!Complete(m_doc, m_iJobMode))
            m_bCancelled = true;
        m_job.reset();
    }
    ShowProgress();
    ShowResultMessage();
    RepaintView();
}

bool CViewComputation::Wait(ViewMode iMode)
{
    // An earlier Cancel must not block an explicit wait.
    m_bCancelled = false;
    while (!Request(iMode))
    {
        // With no job left, no queued result would wake the event loop below, so the wait ends
        // with whatever the document holds.
        if (m_bCancelled || (!m_job && !m_shots))
            return Complete(m_doc, iMode);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void CViewComputation::Cancel()
{
    Retire();
    // Set before the repaint, so that the Request made by that paint starts nothing.
    m_bCancelled = true;
    ShowProgress();
    if (m_pView)
        RepaintView();
}

void CViewComputation::Restart()
{
    Retire();
    m_bCancelled = false;
    ShowProgress();
    // Results that are there already (an undo gives them back) show their message at once.
    ShowResultMessage();
}

void CViewComputation::ShowResultMessage()
{
    if (!m_sink)
        return;
    const std::string message = ResultMessage(m_doc, m_doc.GetViewMode());
    // Only a message of its own is cleared: the status bar also shows others.
    if (message.empty() && m_sMessage.empty())
        return;
    m_sMessage = message;
    m_sink(message);
}

void CViewComputation::WithdrawMessage()
{
    if (!m_sink || m_sMessage.empty())
        return;
    m_sMessage.clear();
    m_sink({});
}

void CViewComputation::Resume()
{
    m_bCancelled = false;
    RepaintView();
}

void CViewComputation::ShowProgress()
{
    CComputeProgress* pProgress = CComputeProgress::Of(m_pView);
    if (!pProgress)
        return;
    if (m_job || m_shots)
    {
        // This runs again for each stored result; without UniqueConnection one click would call
        // Cancel many times.
        connect(pProgress, &CComputeProgress::cancelRequested, this, &CViewComputation::Cancel,
                Qt::UniqueConnection);
        if (m_job)
            pProgress->Show(m_job->Finished(), m_job->Total());
        else
            pProgress->Show(0, 1);
    }
    else
        pProgress->Show(0, 0);
}
