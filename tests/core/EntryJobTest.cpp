// Tables, graphs and target shots computed on a pool of workers: bit for bit the sequential
// results, whatever the number of threads, and a cancelled or stale job stores nothing.

#include "app/EntryJob.h"
#include "app/ShotsJob.h"
#include "app/WorkerPool.h"
#include "document/IndependentVariableList.h"
#include "document/KivraDoc.h"
#include "views/TargetShooting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{
struct Problem
{
    explicit Problem(int iEntry)
    {
        doc.OnNewDocument();
        doc.SetCurrent(iEntry);
        doc.GetCurrentEntry().GetColumnValue(TABLE_FIELDS - 1);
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

// The target's shots fired on a worker equal those fired on the spot, and reach only the
// target they were fired for.
TEST(ShotsJob, ShotsFiredOnAWorkerEqualTheSequentialOnesAndReachOnlyTheirTarget)
{
    IndependentVariableList list;
    CKivraDoc doc(list);
    doc.OnNewDocument();
    TargetSettings& target = doc.GetTarget();
    target.SetShotCount(1000);
    target.m_ulSeed = 12345;

    TargetSettings sequential = target;
    ShootTarget(nullptr, nullptr, sequential, doc.GetBallistics(), nullptr);
    ASSERT_FALSE(sequential.m_bDirty);

    WorkerPool pool(2);
    auto job = std::make_shared<ShotsJob>(target, doc.GetBallistics());
    ShotsJob::Start(job, pool);
    job->Wait();

    TargetSettings moved = target;
    moved.m_ulSeed = 54321;
    EXPECT_FALSE(job->StoreInto(moved));
    EXPECT_TRUE(moved.m_bDirty);

    ASSERT_TRUE(job->StoreInto(target));
    EXPECT_FALSE(target.m_bDirty);
    ASSERT_EQ(target.m_impacts.size(), sequential.m_impacts.size());
    EXPECT_EQ(0, std::memcmp(target.m_impacts.data(), sequential.m_impacts.data(),
                             target.m_impacts.size() * sizeof(Coord2)));
    EXPECT_EQ(target.m_dHitPercent, sequential.m_dHitPercent);
    EXPECT_EQ(target.m_dAimWindage, sequential.m_dAimWindage);
    EXPECT_EQ(target.m_dAimElevation, sequential.m_dAimElevation);
    EXPECT_EQ(target.m_iShotsShown, sequential.m_iShotsShown);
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
    p.doc.GetCurrentEntry().GetColumnValue(TABLE_FIELDS - 1);
    job->StoreInto(p.doc);
    for (int c = 0; c < TABLE_FIELDS; ++c)
    {
        EXPECT_FALSE(p.doc.Entry(1).Column(c).IsComputed()) << c;
        EXPECT_TRUE(p.doc.Entry(0).Column(c).IsComputed()) << c;
    }
    EXPECT_FALSE(p.doc.Entry(1).TableSummary());
    EXPECT_TRUE(p.doc.Entry(0).TableSummary());
}
