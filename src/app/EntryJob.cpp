/*
 * Computes the columns or points that one document entry still lacks, and its summary if missing,
 * on a worker pool, then copies them into the document. Create plans the work on the caller's
 * thread; Start queues the chain task, which queues the step and summary tasks. These write to
 * separate slots and raise a ready flag, and Finish counts them so that Wait knows when to return.
 * StoreInto reads the flags and slots and belongs after Wait, on the document's thread.
 */
#include "app/EntryJob.h"

#include "app/WorkerPool.h"
#include "document/KivraDoc.h"

#include <cstring>

// The list of steps holds plan positions j, while the entry is asked about its own index
// plan.Index(j). A position already computed gets no task, so its slot stays not ready and
// StoreInto passes over it.
std::shared_ptr<EntryJob> EntryJob::Create(const CKivraDoc& doc, Kind kind)
{
    EntryPlan plan = kind == Kind::Table ? EntryPlan::ForTable(doc) : EntryPlan::ForGraph(doc);
    const IndependentVariable& entry = doc.GetCurrentEntry();
    std::vector<int> steps;
    for (int j = 0; j < plan.Count(); ++j)
    {
        const int i = plan.Index(j);
        if (!(kind == Kind::Table ? entry.Column(i).IsComputed() : entry.Point(i).IsComputed()))
            steps.push_back(j);
    }
    const bool bSummary = !(kind == Kind::Table ? entry.TableSummary() : entry.GraphSummary());
    std::shared_ptr<EntryJob> job(new EntryJob(std::move(plan), kind, std::move(steps), bSummary));
    job->m_iEntry = doc.GetCurrent();
    return job;
}

// The total counts the missing steps, the summary if wanted and the chain task: three steps with a
// summary give 3 + 1 + 1 = 5. Members are initialised in declaration order, so m_steps and m_plan
// are filled before m_nTotal and m_ready read them.
EntryJob::EntryJob(EntryPlan plan, Kind kind, std::vector<int> steps, bool bSummary)
    : m_plan(std::move(plan)), m_kind(kind), m_steps(std::move(steps)), m_bSummary(bSummary),
      m_nTotal(static_cast<int>(m_steps.size()) + (bSummary ? 1 : 0) + 1),
      m_ready(std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(m_plan.Count())))
{
    // The slots get their full size before any task exists, so tasks can write different elements
    // without a lock and no later resize moves them.
    if (m_kind == Kind::Table)
        m_columns.resize(static_cast<std::size_t>(m_plan.Count()));
    else
        m_points.resize(static_cast<std::size_t>(m_plan.Count()));
}

void EntryJob::Start(WorkerPool& pool, std::function<void()> onFinished)
{
    m_onFinished = std::move(onFinished);
    // The tasks hold this pointer, which keeps the job alive even if the caller drops its own.
    std::shared_ptr<EntryJob> self = shared_from_this();
    // The chain first, on a worker; then the summary (it may cost as much as a column) and the
    // steps, which read the chain.
    pool.Submit(
        [self, &pool]
        {
            // After a cancel the steps are still submitted; they skip the computing but call
            // Finish, so the count reaches m_nTotal and Wait returns.
            if (!self->IsCancelled())
                self->m_plan.Chain();
            if (self->m_bSummary)
                pool.Submit([self] { self->RunSummary(); });
            for (int j : self->m_steps)
                pool.Submit([self, j] { self->RunStep(j); });
            self->Finish();
        });
}

void EntryJob::RunStep(int j)
{
    if (!IsCancelled())
    {
        if (m_kind == Kind::Table)
            m_columns[static_cast<std::size_t>(j)] = m_plan.Cells(j);
        else
            m_points[static_cast<std::size_t>(j)] = m_plan.Values(j);
        // Raised after the result is written, so a thread that sees the flag set also sees the
        // whole result.
        m_ready[static_cast<std::size_t>(j)].store(true);
    }
    Finish();
}

void EntryJob::RunSummary()
{
    if (!IsCancelled())
    {
        m_summary = m_plan.Summary();
        m_bSummaryReady.store(true);
    }
    Finish();
}

void EntryJob::Finish()
{
    // Counted before the callback, so onFinished already finds its own task in Finished(). Done()
    // can therefore be true while the last callback is still running.
    ++m_nFinished;
    if (m_onFinished)
        m_onFinished();
    // Wait returns only once no task will call back any more.
    {
        std::lock_guard lock(m_mutex);
        ++m_nCalledBack;
    }
    m_done.notify_all();
}

void EntryJob::Wait()
{
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return m_nCalledBack == m_nTotal; });
}

void EntryJob::StoreInto(CKivraDoc& doc) const
{
    // The entry the job was planned for, even if another one has become current meanwhile.
    if (m_iEntry < 0 || m_iEntry >= doc.EntryCount())
        return;
    IndependentVariable& entry = doc.Entry(m_iEntry);
    for (int j = 0; j < m_plan.Count(); ++j)
    {
        if (!Ready(j))
            continue;
        if (m_kind == Kind::Table)
            entry.StoreColumn(m_plan.Index(j), m_plan.X(j), Column(j));
        else
            entry.StorePoint(m_plan.Index(j), m_plan.X(j), Point(j));
    }
    // The summary belongs to every value of the run: none may have moved.
    bool bSameRun = m_plan.Count() ==
                    (m_kind == Kind::Table ? entry.ShownColumnCount() : entry.GetGraphPoints());
    for (int j = 0; bSameRun && j < m_plan.Count(); ++j)
    {
        const double x = m_kind == Kind::Table ? entry.ColumnValueAt(m_plan.Index(j))
                                               : entry.GetGraphX(m_plan.Index(j));
        const double planned = m_plan.X(j);
        // Compares bits, not numbers: 0.0 and -0.0 count as different, and a NaN matches the same
        // NaN.
        bSameRun = std::memcmp(&x, &planned, sizeof x) == 0;
    }
    if (SummaryReady() && bSameRun)
    {
        if (m_kind == Kind::Table)
            entry.StoreTableSummary(m_summary);
        else
            entry.StoreGraphSummary(m_summary);
    }
}

namespace
{
// Blocks the calling thread until the job has finished. It must not run inside a task of the same
// pool: with one worker, it would wait for tasks queued behind itself.
void PrepareOn(CKivraDoc& doc, WorkerPool& pool, EntryJob::Kind kind)
{
    if (doc.EntryCount() == 0)
        return;
    std::shared_ptr<EntryJob> job = EntryJob::Create(doc, kind);
    job->Start(pool);
    job->Wait();
    job->StoreInto(doc);
}
} // namespace

void PrepareTableOn(CKivraDoc& doc, WorkerPool& pool)
{
    PrepareOn(doc, pool, EntryJob::Kind::Table);
}

void PrepareGraphOn(CKivraDoc& doc, WorkerPool& pool)
{
    PrepareOn(doc, pool, EntryJob::Kind::Graph);
}
