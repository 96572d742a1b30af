#pragma once
// One computation of the current entry's table or graphs spread over a worker pool: each
// column or point, and the summary, is a task on its own engine copy that writes only its own
// result slot. The results are the same bits as the sequential computation, whatever the
// number of threads, since every step starts from the engine state its plan gives it and every
// estimate from its own fixed seed.
//
// On a pool of more than one thread, a column's, point's or summary's heavy hit probability is
// itself split into chunks of groups (SplitEstimates), the last of which completes the slot.
//
// The job is shared by its tasks and by the thread that started it (held by shared_ptr);
// Cancel makes the tasks that have not started do nothing. The owner reads a slot only once
// Ready says so, and stores results into the document on its own thread.

#include "compute/SplitEstimates.h"
#include "document/EntryComputation.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class CKivraDoc;
class WorkerPool;

class EntryJob : public std::enable_shared_from_this<EntryJob>
{
public:
    enum class Kind
    {
        Table,
        Graph
    };

    // Plans what the current entry's table or graphs of doc miss (the setters run here, on
    // the caller's thread: they are cheap next to the dependents).
    static std::shared_ptr<EntryJob> Create(const CKivraDoc& doc, Kind kind);

    // Submits the task that runs the plan's chain, which then submits one task per step and one
    // for the summary. onFinished (may be empty) is called on the worker's thread after each
    // task that ran, cancelled or not. The pool must outlive the job's tasks.
    void Start(WorkerPool& pool, std::function<void()> onFinished = {});
    void Cancel() { m_bCancelled.store(true); }
    bool IsCancelled() const { return m_bCancelled.load(); }

    Kind GetKind() const { return m_kind; }
    const EntryPlan& Plan() const { return m_plan; }
    // Tasks in all (the chain, the missing steps, the summary and, once the steps have planned
    // them, the pass and the chunks of split estimates) and tasks finished.
    int Total() const { return m_nTotal.load(); }
    int Finished() const { return m_nFinished.load(); }
    bool Done() const { return Finished() == Total(); }
    // Blocks until every task has finished and called back.
    void Wait();

    // Slot j of the steps, and the summary, once ready (and not cancelled before it ran).
    bool Ready(int j) const { return m_ready[static_cast<std::size_t>(j)].load(); }
    bool SummaryReady() const { return m_bSummaryReady.load(); }
    const ColumnResult& Column(int j) const { return m_columns[static_cast<std::size_t>(j)]; }
    const PointResult& Point(int j) const { return m_points[static_cast<std::size_t>(j)]; }
    const EntrySummary& Summary() const { return m_summary; }

    // Stores every ready result into the entry that was current when the job was planned (the
    // entry checks that each column or point still has its value). Call on the document's
    // thread.
    void StoreInto(CKivraDoc& doc) const;

private:
    // The summary's place among the steps.
    static constexpr int SUMMARY = -1;

    EntryJob(EntryPlan plan, Kind kind, std::vector<int> steps, bool bSummary);
    // Step j or the summary: computed at once, or its hit probability split.
    void Run(int j);
    // Adds b's hit probability to the split estimates when it is worth it; answers whether.
    bool Split(int j, const Ballistics& b);
    // Counts a step or the summary as planned; the last one starts the split estimates.
    void Planned();
    // Stores the results of step j (or the summary) read from b, its setter run.
    void Complete(int j, Ballistics& b);
    void Finish();

    EntryPlan m_plan;
    Kind m_kind;
    int m_iEntry = -1;        // the entry planned
    std::vector<int> m_steps; // the steps to compute
    bool m_bSummary;          // whether the summary is to be computed
    std::atomic<int> m_nTotal;
    WorkerPool* m_pPool = nullptr;
    bool m_bMaySplit = false;         // whether the pool has more than one thread
    std::atomic<int> m_nUnplanned{0}; // steps and summary not yet planned
    SplitEstimates m_split;
    std::vector<ColumnResult> m_columns;
    std::vector<PointResult> m_points;
    EntrySummary m_summary;
    std::unique_ptr<std::atomic<bool>[]> m_ready;
    std::atomic<bool> m_bSummaryReady{false};
    std::atomic<bool> m_bCancelled{false};
    std::atomic<int> m_nFinished{0};
    std::function<void()> m_onFinished;
    std::mutex m_mutex;
    int m_nCalledBack = 0; // guarded by m_mutex
    std::condition_variable m_done;
};

// PrepareTable and PrepareGraph on a pool: the same results, computed in parallel.
void PrepareTableOn(CKivraDoc& doc, WorkerPool& pool);
void PrepareGraphOn(CKivraDoc& doc, WorkerPool& pool);
