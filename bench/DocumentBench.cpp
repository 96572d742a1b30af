// A table drawn for the first time: all ten columns of a fresh document's entry computed, as
// the table view does on its first paint. "Range (yds)" costs one evaluation per column plus
// the group estimates; "Zero (yds)" adds a zero solve and the sight-in searches per column.

#include "document/EntryComputation.h"
#include "document/KivraDoc.h"

#include <benchmark/benchmark.h>

#include <memory>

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
        doc->GetCurrentEntry().GetColumnValue(TABLE_FIELDS - 1); // the table bar's show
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
