// Tables and graphs computed on a pool of workers: bit for bit the sequential results (the
// golden report values), whatever the number of threads, and a cancelled job stores nothing.

#include "app/EntryJob.h"
#include "app/WorkerPool.h"
#include "document/IndependentVariableList.h"
#include "document/KivraDoc.h"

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
    ASSERT_EQ(job->Total(), TABLE_FIELDS + 1);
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
