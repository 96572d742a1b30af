// A table drawn for the first time: all ten columns of a fresh document's entry computed, as
// the table view does on its first paint. "Range (yds)" costs one evaluation per column plus
// the group estimates; "Zero (yds)" adds a zero solve and the sight-in searches per column.

#include "compute/EntryJob.h"
#include "compute/HeadlessReport.h"
#include "compute/WorkerPool.h"
#include "document/EntryComputation.h"
#include "document/KivraDoc.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <thread>

namespace
{
void ComputeFreshTable(benchmark::State& state, int iEntry)
{
    IndependentVariableList list;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto doc = std::make_unique<CKivraDoc>(list);
        doc->OnNewDocument();
        doc->SetCurrent(iEntry);
        doc->CreateTableColumns(); // the table bar's show
        state.ResumeTiming();

        PrepareTable(*doc);
        benchmark::DoNotOptimize(doc->GetCurrentEntry().TableSummary());

        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
}

void BM_RangeTableTenColumns(benchmark::State& state)
{
    ComputeFreshTable(state, 0);
}
void BM_ZeroTableTenColumns(benchmark::State& state)
{
    ComputeFreshTable(state, 1);
}
} // namespace

BENCHMARK(BM_RangeTableTenColumns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZeroTableTenColumns)->Unit(benchmark::kMillisecond);

// The worst case the editors allow: 100 shots per group and 10000 group simulations, with the
// desired group on, so that every column of the range table runs both group estimates. The
// argument is the number of worker threads: 1, and one per core (the core count is the
// "threads" counter). Wall time.
namespace
{
void MakeWorstCase(CKivraDoc& doc)
{
    doc.OnNewDocument();
    Conditions c = doc.GetBallistics().GetConditions();
    c.SetShotsPerGroup(100);
    c.SetGroupSimulations(10000);
    c.SetDesiredGroupEnabled(true);
    doc.SetConditions(c, false);
}

unsigned Workers(const benchmark::State& state)
{
    return state.range(0) == 0 ? std::max(1u, std::thread::hardware_concurrency())
                               : static_cast<unsigned>(state.range(0));
}

void BM_WorstCaseTableTenColumns(benchmark::State& state)
{
    IndependentVariableList list;
    WorkerPool pool(Workers(state));
    for (auto _ : state)
    {
        state.PauseTiming();
        auto doc = std::make_unique<CKivraDoc>(list);
        MakeWorstCase(*doc);
        doc->CreateTableColumns();
        state.ResumeTiming();
        PrepareTableOn(*doc, pool);
        benchmark::DoNotOptimize(doc->GetCurrentEntry().TableSummary());
    }
    state.counters["threads"] = pool.Threads();
}
} // namespace

// 0 stands for one thread per core.
BENCHMARK(BM_WorstCaseTableTenColumns)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

// `kivra --report` of a document whose current entry holds 1000 columns, in the worst case:
// only the table bar's ten are computed, so it costs what BM_WorstCaseTableTenColumns/0 does.
static void BM_ReportOfAThousandColumnWorstCase(benchmark::State& state)
{
    IndependentVariableList list;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto doc = std::make_unique<CKivraDoc>(list);
        MakeWorstCase(*doc);
        doc->SetColumnValue(MAX_TABLE_COLUMNS - 1, 1000);
        state.ResumeTiming();
        benchmark::DoNotOptimize(HeadlessTableReport(*doc));
    }
}
BENCHMARK(BM_ReportOfAThousandColumnWorstCase)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
