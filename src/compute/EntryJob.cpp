#include "compute/EntryJob.h"

#include "compute/WorkerPool.h"
#include "document/KivraDoc.h"
#include "platform/Cancel.h"

#include <algorithm>
#include <cstring>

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

EntryJob::EntryJob(EntryPlan plan, Kind kind, std::vector<int> steps, bool bSummary)
    : m_plan(std::move(plan)), m_kind(kind), m_steps(std::move(steps)), m_bSummary(bSummary),
      m_nTotal(static_cast<int>(m_steps.size()) + (bSummary ? 1 : 0) + 1),
      m_ready(std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(m_plan.Count())))
{
    m_nUnplanned.store(static_cast<int>(m_steps.size()) + (bSummary ? 1 : 0));
    if (m_kind == Kind::Table)
        m_columns.resize(static_cast<std::size_t>(m_plan.Count()));
    else
        m_points.resize(static_cast<std::size_t>(m_plan.Count()));
}

void EntryJob::Start(WorkerPool& pool, std::function<void()> onFinished)
{
    m_onFinished = std::move(onFinished);
    m_pPool = &pool;
    m_bMaySplit = pool.Threads() > 1;
    std::shared_ptr<EntryJob> self = shared_from_this();
    // The chain first, on a worker; then the summary (it may cost as much as a column) and the
    // steps, which read the chain.
    pool.Submit(
        [self, &pool]
        {
            const CancelScope scope(self->m_bCancelled);
            if (!self->IsCancelled())
                self->m_plan.Chain();
            if (self->m_bSummary)
                pool.Submit([self] { self->Run(SUMMARY); });
            // In the order of the columns or points as shown (a graph's are planned from the
            // last), so that they fill in from the left.
            std::vector<int> order = self->m_steps;
            std::sort(order.begin(), order.end(),
                      [&self](int a, int b)
                      { return self->m_plan.Index(a) < self->m_plan.Index(b); });
            for (int j : order)
                pool.Submit([self, j] { self->Run(j); });
            self->Finish();
        });
}

void EntryJob::Run(int j)
{
    // The searches of the setters and getters give up once the job is cancelled.
    const CancelScope scope(m_bCancelled);
    if (IsCancelled())
    {
        Planned();
        Finish();
        return;
    }
    Ballistics b;
    const char* szError = nullptr;
    if (j == SUMMARY)
        b = m_plan.SummaryEngine();
    else
        szError = m_plan.SetUp(j, b);
    const bool bSplit = !szError && Split(j, b);
    Planned();
    if (szError) // the plain computation gives the setter's message
    {
        if (m_kind == Kind::Table)
            m_columns[static_cast<std::size_t>(j)] = m_plan.Cells(j);
        else
            m_points[static_cast<std::size_t>(j)] = m_plan.Values(j);
        m_ready[static_cast<std::size_t>(j)].store(true);
    }
    else if (!bSplit)
        Complete(j, b);
    Finish();
}

bool EntryJob::Split(int j, const Ballistics& b)
{
    const bool bReads =
        j == SUMMARY ? m_plan.SummaryReadsHitProbability() : m_plan.StepsReadHitProbability();
    if (!m_bMaySplit || !bReads || !m_split.IsHeavy(HitSimulation(b)))
        return false;
    // Counted before this task finishes, so the job is not done before the chunks are.
    m_nTotal += m_split.Add(j == SUMMARY ? m_plan.Count() : m_plan.Index(j), b,
                            [this, j](Ballistics& engine) { Complete(j, engine); });
    return true;
}

void EntryJob::Planned()
{
    if (--m_nUnplanned != 0 || m_split.Empty())
        return;
    m_split.Close();
    m_nTotal += CShot::STREAM_GENERATORS; // the passes along the stream, one per generator
    std::shared_ptr<EntryJob> self = shared_from_this();
    const auto release = [self](int n)
    {
        for (int i = 0; i < n; ++i)
            self->m_pPool->Submit(
                [self]
                {
                    self->m_split.RunChunk(self->m_bCancelled);
                    self->Finish();
                });
    };
    for (int iGenerator = 0; iGenerator < CShot::STREAM_GENERATORS; ++iGenerator)
        m_pPool->Submit(
            [self, iGenerator, release]
            {
                self->m_split.FindStarts(iGenerator, self->m_bCancelled, release);
                self->Finish();
            });
}

void EntryJob::Complete(int j, Ballistics& b)
{
    if (j == SUMMARY)
    {
        m_summary = m_plan.SummaryFrom(b);
        m_bSummaryReady.store(true);
        return;
    }
    if (m_kind == Kind::Table)
        m_columns[static_cast<std::size_t>(j)] = m_plan.CellsFrom(b);
    else
        m_points[static_cast<std::size_t>(j)] = m_plan.ValuesFrom(j, b);
    m_ready[static_cast<std::size_t>(j)].store(true);
}

void EntryJob::Finish()
{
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
    const IndependentVariable& entry = doc.Entry(m_iEntry);
    for (int j = 0; j < m_plan.Count(); ++j)
    {
        if (!Ready(j))
            continue;
        if (m_kind == Kind::Table)
            doc.StoreColumn(m_iEntry, m_plan.Index(j), m_plan.X(j), Column(j));
        else
            doc.StorePoint(m_iEntry, m_plan.Index(j), m_plan.X(j), Point(j));
    }
    // The summary belongs to every value of the run: none may have moved.
    bool bSameRun = m_plan.Count() ==
                    (m_kind == Kind::Table ? entry.ShownColumnCount() : entry.GetGraphPoints());
    for (int j = 0; bSameRun && j < m_plan.Count(); ++j)
    {
        const double x = m_kind == Kind::Table ? entry.ColumnValueAt(m_plan.Index(j))
                                               : entry.GetGraphX(m_plan.Index(j));
        const double planned = m_plan.X(j);
        bSameRun = std::memcmp(&x, &planned, sizeof x) == 0;
    }
    if (SummaryReady() && bSameRun)
    {
        if (m_kind == Kind::Table)
            doc.StoreTableSummary(m_iEntry, m_summary);
        else
            doc.StoreGraphSummary(m_iEntry, m_summary);
    }
}

namespace
{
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
