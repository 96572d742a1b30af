// Tables, graphs and target shots computed on a pool of workers: bit for bit the sequential
// results, whatever the number of threads and however a heavy estimate is split, and a
// cancelled or stale job stores nothing.

#include "compute/EntryJob.h"
#include "compute/ShotsJob.h"
#include "compute/SplitEstimates.h"
#include "compute/WorkerPool.h"
#include "document/IndependentVariableList.h"
#include "document/KivraDoc.h"
#include "document/TargetShooting.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
struct Problem
{
    explicit Problem(int iEntry)
    {
        doc.OnNewDocument();
        doc.SetCurrent(iEntry);
        doc.CreateTableColumns();
    }
    IndependentVariableList list;
    CKivraDoc doc{list};
};

void ExpectSameResults(const IndependentVariable& a, const IndependentVariable& b)
{
    for (int c = 0; c < a.ShownColumnCount(); ++c)
    {
        EXPECT_EQ(a.Column(c).m_error, b.Column(c).m_error) << c;
        EXPECT_EQ(a.Column(c).m_cells, b.Column(c).m_cells) << c;
    }
    for (int i = 0; i < a.GetGraphPoints(); ++i)
    {
        EXPECT_EQ(a.Point(i).m_error, b.Point(i).m_error) << i;
        ASSERT_EQ(a.Point(i).m_values.size(), b.Point(i).m_values.size());
        EXPECT_EQ(0, std::memcmp(a.Point(i).m_values.data(), b.Point(i).m_values.data(),
                                 a.Point(i).m_values.size() * sizeof(double)))
            << i;
    }
    ASSERT_TRUE(a.TableSummary() && b.TableSummary());
    EXPECT_EQ(a.TableSummary()->m_constants, b.TableSummary()->m_constants);
    ASSERT_TRUE(a.GraphSummary() && b.GraphSummary());
    EXPECT_EQ(a.GraphSummary()->m_constants, b.GraphSummary()->m_constants);
}
} // namespace

// Every entry, on four threads and on one, against the sequential computation; the group
// quantities of the range entry among them start from their fixed seeds.
TEST(EntryJob, ParallelTablesAndGraphsEqualTheSequentialOnes)
{
    WorkerPool four(4);
    WorkerPool one(1);
    for (int k = 0; k < 24; ++k)
    {
        Problem sequential(k);
        PrepareTable(sequential.doc);
        PrepareGraph(sequential.doc);
        for (WorkerPool* pool : {&four, &one})
        {
            Problem parallel(k);
            PrepareTableOn(parallel.doc, *pool);
            PrepareGraphOn(parallel.doc, *pool);
            SCOPED_TRACE(std::string(parallel.doc.GetCurrentEntry().m_szName) + " on " +
                         std::to_string(pool->Threads()));
            ExpectSameResults(sequential.doc.GetCurrentEntry(), parallel.doc.GetCurrentEntry());
        }
    }
}

// A job cancelled before its tasks run stores nothing: the document keeps no result.
TEST(EntryJob, ACancelledJobStoresNothing)
{
    Problem p(0);
    std::shared_ptr<EntryJob> job = EntryJob::Create(p.doc, EntryJob::Kind::Table);
    ASSERT_EQ(job->Total(), 1 + TABLE_FIELDS + 1); // the chain, the columns, the summary
    job->Cancel();
    {
        WorkerPool pool(2);
        job->Start(pool);
        job->Wait();
    }
    EXPECT_TRUE(job->Done());
    job->StoreInto(p.doc);
    const IndependentVariable& entry = p.doc.GetCurrentEntry();
    for (int c = 0; c < TABLE_FIELDS; ++c)
        EXPECT_FALSE(entry.Column(c).IsComputed()) << c;
    EXPECT_FALSE(entry.TableSummary());
}

// A result whose column has been edited in the meantime is not stored in the edited column,
// nor the summary of the run that column belonged to.
TEST(EntryJob, AStaleColumnIsNotStored)
{
    Problem p(0);
    std::shared_ptr<EntryJob> job = EntryJob::Create(p.doc, EntryJob::Kind::Table);
    WorkerPool pool(2);
    job->Start(pool);
    job->Wait();
    p.doc.SetColumnValue(3, 333);
    job->StoreInto(p.doc);
    const IndependentVariable& entry = p.doc.GetCurrentEntry();
    EXPECT_FALSE(entry.Column(3).IsComputed());
    EXPECT_TRUE(entry.Column(4).IsComputed());
    EXPECT_FALSE(entry.TableSummary());
}

// Columns and points become ready in the order they are shown, a graph's too (its points are
// planned from the last): on one thread each finished task has readied the next shown one.
TEST(EntryJob, ResultsArriveInTheOrderShown)
{
    for (const EntryJob::Kind kind : {EntryJob::Kind::Table, EntryJob::Kind::Graph})
    {
        Problem p(0);
        std::shared_ptr<EntryJob> job = EntryJob::Create(p.doc, kind);
        const EntryPlan& plan = job->Plan();
        std::vector<int> shown; // indices in the order they became ready
        std::vector<bool> seen(static_cast<std::size_t>(plan.Count()));
        {
            WorkerPool pool(1);
            job->Start(pool,
                       [&]
                       {
                           for (int j = 0; j < plan.Count(); ++j)
                               if (job->Ready(j) && !seen[static_cast<std::size_t>(j)])
                               {
                                   seen[static_cast<std::size_t>(j)] = true;
                                   shown.push_back(plan.Index(j));
                               }
                       });
            job->Wait();
        }
        ASSERT_EQ(static_cast<int>(shown.size()), plan.Count());
        for (int i = 0; i < plan.Count(); ++i)
            EXPECT_EQ(shown[static_cast<std::size_t>(i)], i) << (kind == EntryJob::Kind::Graph);
    }
}

// The target's shots fired on a worker equal those fired on the spot, and reach only the
// target they were fired for.
TEST(ShotsJob, ShotsFiredOnAWorkerEqualTheSequentialOnesAndReachOnlyTheirTarget)
{
    IndependentVariableList list;
    CKivraDoc doc(list);
    doc.OnNewDocument();
    doc.SetShotCount(1000);
    doc.SetSeed(12345);

    WorkerPool pool(2);
    // A job for the document as it was is refused once the document has moved on.
    auto stale = std::make_shared<ShotsJob>(doc);
    ShotsJob::Start(stale, pool);
    stale->Wait();
    doc.SetSeed(54321);
    EXPECT_FALSE(stale->StoreInto(doc));
    EXPECT_TRUE(doc.GetShots().m_bDirty);

    const ShotsResult sequential =
        ShootTarget(doc.GetTarget(), doc.GetShots(), doc.GetBallistics());
    ASSERT_FALSE(sequential.shots.m_bDirty);
    auto job = std::make_shared<ShotsJob>(doc);
    ShotsJob::Start(job, pool);
    job->Wait();
    ASSERT_TRUE(job->StoreInto(doc));
    const TargetShots& shots = doc.GetShots();
    EXPECT_FALSE(shots.m_bDirty);
    EXPECT_FALSE(ShotsPending(doc.GetTarget(), shots));
    ASSERT_EQ(shots.m_impacts.size(), sequential.shots.m_impacts.size());
    EXPECT_EQ(0, std::memcmp(shots.m_impacts.data(), sequential.shots.m_impacts.data(),
                             shots.m_impacts.size() * sizeof(Coord2)));
    EXPECT_EQ(shots.m_dHitPercent, sequential.shots.m_dHitPercent);
    EXPECT_EQ(doc.GetTarget().m_dAimWindage, sequential.dAimWindage);
    EXPECT_EQ(doc.GetTarget().m_dAimElevation, sequential.dAimElevation);
    EXPECT_EQ(shots.m_iShotsShown, sequential.shots.m_iShotsShown);
    // The results are no user's edit: nothing to undo, nothing modified by them.
    EXPECT_EQ(doc.UndoName(), "Reshoot");
}

// Results land in the entry they were computed for, even when another entry with columns of
// the same values has become current meanwhile.
TEST(EntryJob, ResultsGoToThePlannedEntry)
{
    Problem p(0); // "Range (yds)", columns 50 to 500
    std::shared_ptr<EntryJob> job = EntryJob::Create(p.doc, EntryJob::Kind::Table);
    WorkerPool pool(2);
    job->Start(pool);
    job->Wait();
    p.doc.SetCurrent(1); // "Zero (yds)", columns 100 to 550
    p.doc.CreateTableColumns();
    job->StoreInto(p.doc);
    for (int c = 0; c < TABLE_FIELDS; ++c)
    {
        EXPECT_FALSE(p.doc.Entry(1).Column(c).IsComputed()) << c;
        EXPECT_TRUE(p.doc.Entry(0).Column(c).IsComputed()) << c;
    }
    EXPECT_FALSE(p.doc.Entry(1).TableSummary());
    EXPECT_TRUE(p.doc.Entry(0).TableSummary());
}

namespace
{
// Estimates counted by a SplitEstimates on a pool, cancelled once iCancelAfter chunks have run
// (never when negative); answers the hit probabilities handed on, -1 where none was.
std::vector<double> RunSplit(SplitEstimates& split, const std::vector<Ballistics>& engines,
                             int iCancelAfter = -1)
{
    std::vector<double> got(engines.size(), -1.0);
    int iChunks = 0;
    for (std::size_t i = 0; i < engines.size(); ++i)
        iChunks += split.Add(static_cast<int>(i), engines[i],
                             [&got, i](Ballistics& e) { got[i] = e.GetCachedHitProbability(); });
    split.Close();
    std::atomic<bool> cancelled{false};
    std::atomic<int> nLeft{iChunks};
    std::atomic<int> nRun{0};
    WorkerPool pool(4);
    const auto release = [&](int n)
    {
        for (int k = 0; k < n; ++k)
            pool.Submit(
                [&]
                {
                    split.RunChunk(cancelled);
                    if (++nRun == iCancelAfter)
                        cancelled.store(true);
                    if (--nLeft == 0)
                        nLeft.notify_all();
                });
    };
    for (int iGenerator = 0; iGenerator < CShot::STREAM_GENERATORS; ++iGenerator)
        pool.Submit([&, iGenerator] { split.FindStarts(iGenerator, cancelled, release); });
    for (int n = nLeft.load(); n != 0; n = nLeft.load())
        nLeft.wait(n);
    return got;
}

// The default problem at a range with the group settings given, about even odds of a hit.
Ballistics GroupProblem(DragModel model, bool bSpread, int iShots, int iGroups, double dYards)
{
    Ballistics b;
    Cartridge c = b.GetCartridge();
    c.SetMuzzleVelocitySDev(bSpread ? c.GetMuzzleVelocitySDev() : 0);
    b.SetCartridge(c);
    Conditions k = b.GetConditions();
    k.SetWindSpeedError(bSpread ? k.GetWindSpeedError() : 0);
    k.SetShotsPerGroup(iShots);
    k.SetGroupSimulations(iGroups);
    k.SetDesiredGroupEnabled(true);
    b.SetConditions(k);
    b.SetDragModel(model);
    b.CalcAtRange(dYards * 0.9144);
    k.SetDesiredGroupSize(b.GroupAngle().radians());
    b.SetConditions(k);
    b.CalcAtRange(dYards * 0.9144);
    return b;
}
} // namespace

// Estimates split into chunks of groups equal the sequential ones bit for bit: shots per group
// that do and do not divide the shooter's batch of draws (1 is taken as 2), group counts that
// the chunks do not divide, all in one split so that their chunks start at different shots,
// the zone and the drag-table models, with and without wind and velocity spread.
TEST(SplitEstimates, ChunkedEstimatesEqualTheSequentialOnes)
{
    std::vector<Ballistics> engines;
    for (const DragModel model : {DragModel::Zone, DragModel::G1, DragModel::G7})
        for (const bool bSpread : {true, false})
            for (const int iShots : {1, 7, 25, 100})
                engines.push_back(GroupProblem(model, bSpread, iShots, 97, 400));
    SplitEstimates split(1, 100); // every estimate split: 50, 14, 4 and 1 groups per chunk
    const std::vector<double> got = RunSplit(split, engines);
    for (std::size_t i = 0; i < engines.size(); ++i)
    {
        Ballistics sequential = engines[i];
        const double p = sequential.HitProbability();
        EXPECT_GT(p, 0.0) << i;
        EXPECT_LT(p, 1.0) << i;
        EXPECT_EQ(got[i], p) << i;
    }
}

// A cancel skips the chunks that have not started: the estimates they belong to are not handed
// on, and every chunk is still released, so nothing waits for ever.
TEST(SplitEstimates, ACancelSkipsTheChunksLeft)
{
    const std::vector<Ballistics> engines(3, GroupProblem(DragModel::Zone, true, 10, 1000, 300));
    SplitEstimates split(1, 100); // 100 chunks each
    const std::vector<double> got = RunSplit(split, engines, 5);
    for (double p : got)
        EXPECT_EQ(p, -1.0);
}

namespace
{
// A document whose current entry's first iColumns columns and iPoints graph points each estimate
// a hit probability worth splitting.
struct HeavyProblem
{
    HeavyProblem(int iEntry, int iColumns, int iPoints, int iShots, int iGroups)
    {
        doc.OnNewDocument();
        Conditions c = doc.GetBallistics().GetConditions();
        c.SetShotsPerGroup(iShots);
        c.SetGroupSimulations(iGroups);
        c.SetDesiredGroupEnabled(true);
        c.SetDesiredGroupSize(2 * 3.141592653589793 / 180 / 60); // about even odds
        doc.SetConditions(c, false);
        doc.SetCurrent(iEntry);
        // A column value set as it stands creates the columns up to it.
        doc.SetColumnValue(iColumns - 1, doc.GetCurrentEntry().ColumnValueAt(iColumns - 1));
        doc.SetGraphPoints(iPoints);
    }
    IndependentVariableList list;
    CKivraDoc doc{list};
};
} // namespace

// Heavy hit probabilities split over the pool give the sequential tables and graphs: the range
// entry's column and point read them, the near-zero entry's summary does.
TEST(EntryJob, SplitHitProbabilitiesGiveTheSequentialResults)
{
    WorkerPool pool(4);
    for (const int iEntry : {0, 2})
    {
        HeavyProblem sequential(iEntry, 1, 1, 25, 8000);
        PrepareTable(sequential.doc);
        HeavyProblem parallel(iEntry, 1, 1, 25, 8000);
        std::shared_ptr<EntryJob> job = EntryJob::Create(parallel.doc, EntryJob::Kind::Table);
        const int iUnsplit = job->Total();
        job->Start(pool);
        job->Wait();
        EXPECT_GT(job->Total(), iUnsplit); // the pass and the chunks count
        job->StoreInto(parallel.doc);
        const IndependentVariable& a = sequential.doc.GetCurrentEntry();
        const IndependentVariable& b = parallel.doc.GetCurrentEntry();
        SCOPED_TRACE(a.m_szName);
        EXPECT_EQ(a.Column(0).m_cells, b.Column(0).m_cells);
        ASSERT_TRUE(a.TableSummary() && b.TableSummary());
        EXPECT_EQ(a.TableSummary()->m_constants, b.TableSummary()->m_constants);
        if (iEntry != 0)
            continue;
        PrepareGraph(sequential.doc);
        PrepareGraphOn(parallel.doc, pool);
        ASSERT_TRUE(a.Point(0).IsComputed() && b.Point(0).IsComputed());
        EXPECT_EQ(a.Point(0).m_values, b.Point(0).m_values);
    }
}

// Cancelled while its chunks run, a heavy column stops within a chunk's time and is not stored.
TEST(EntryJob, ACancelStopsAHeavyColumnBetweenChunks)
{
    HeavyProblem p(0, 1, 1, 100, 10000);
    std::shared_ptr<EntryJob> job = EntryJob::Create(p.doc, EntryJob::Kind::Table);
    const int iUnsplit = job->Total(); // the chain, the column, the summary
    WorkerPool pool(4);
    EntryJob* pJob = job.get();
    job->Start(pool,
               [pJob, iUnsplit]
               {
                   if (pJob->Total() > iUnsplit && pJob->Finished() > iUnsplit)
                       pJob->Cancel();
               });
    job->Wait();
    EXPECT_TRUE(job->Done());
    EXPECT_GT(job->Total(), iUnsplit + 40); // the passes and some sixty chunks
    EXPECT_FALSE(job->Ready(0));
    job->StoreInto(p.doc);
    EXPECT_FALSE(p.doc.GetCurrentEntry().Column(0).IsComputed());
}
