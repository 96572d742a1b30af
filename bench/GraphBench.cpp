// Cost of the graph mode: a paint that computes every graph point of a fresh document, and a
// repaint from the document's cached points.

#include "compute/EntryJob.h"
#include "compute/WorkerPool.h"
#include "document/EntryComputation.h"
#include "document/IndependentVariableList.h"
#include "document/KivraDoc.h"
#include "support/NullCanvas.h"
#include "views/GraphView.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

namespace
{
struct GraphProblem
{
    IndependentVariableList list;
    CKivraDoc doc{list};

    GraphProblem()
    {
        doc.OnNewDocument();
        doc.SetViewMode(ViewMode::Graph);
        doc.SetGraphPoints(100); // "Range (yds)" is the entry of a new document
    }
};

void Paint(NullCanvas& dc, CKivraDoc& doc)
{
    GraphDrawContext context;
    context.usableWidth = 1000;
    ViewTextState text;
    text.textRect = Rect{0, 0, 1000, 100000};
    text.charWidth = 8;
    text.lineHeight = 16;
    PrepareGraph(doc);
    DrawGraphs(dc, doc, context, text);
}
} // namespace

static void BM_GraphPaintComputingEveryPoint(benchmark::State& state)
{
    GraphProblem problem;
    NullCanvas dc;
    for (auto _ : state)
    {
        problem.doc.InvalidateResults();
        Paint(dc, problem.doc);
        benchmark::DoNotOptimize(dc.Figures());
    }
}
BENCHMARK(BM_GraphPaintComputingEveryPoint)->Unit(benchmark::kMillisecond);

static void BM_GraphRepaintFromCache(benchmark::State& state)
{
    GraphProblem problem;
    NullCanvas dc;
    Paint(dc, problem.doc);
    for (auto _ : state)
    {
        Paint(dc, problem.doc);
        benchmark::DoNotOptimize(dc.Figures());
    }
}
BENCHMARK(BM_GraphRepaintFromCache)->Unit(benchmark::kMicrosecond);

// The worst-case graph: 100 points of the range entry with 100 shots per group, 10000 group
// simulations and the desired group on, on one thread and on one per core (argument 0; the
// core count is the "threads" counter). Wall time.
static void BM_WorstCaseGraphHundredPoints(benchmark::State& state)
{
    const unsigned nThreads = state.range(0) == 0
                                  ? std::max(1u, std::thread::hardware_concurrency())
                                  : static_cast<unsigned>(state.range(0));
    WorkerPool pool(nThreads);
    GraphProblem problem;
    Conditions c = problem.doc.GetBallistics().GetConditions();
    c.SetShotsPerGroup(100);
    c.SetGroupSimulations(10000);
    c.SetDesiredGroupEnabled(true);
    problem.doc.SetConditions(c, false);
    for (auto _ : state)
    {
        problem.doc.InvalidateResults();
        PrepareGraphOn(problem.doc, pool);
        benchmark::DoNotOptimize(problem.doc.GetCurrentEntry().GraphSummary());
    }
    state.counters["threads"] = pool.Threads();
}
BENCHMARK(BM_WorstCaseGraphHundredPoints)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// What the window's thread does to start a 100-point graph (the plan) and what the first
// worker does before the points (the chain of setters), for the entries whose setters search:
// "Near zero", "P.B. Size" and "P.B. Range".
static void BM_PlanHundredPointGraph(benchmark::State& state)
{
    GraphProblem problem;
    problem.doc.SetCurrent(static_cast<int>(state.range(0)));
    problem.doc.SetGraphPoints(100);
    for (auto _ : state)
        benchmark::DoNotOptimize(EntryPlan::ForGraph(problem.doc));
}
BENCHMARK(BM_PlanHundredPointGraph)->Arg(2)->Arg(9)->Arg(10)->Unit(benchmark::kMicrosecond);

static void BM_ChainHundredPointGraph(benchmark::State& state)
{
    GraphProblem problem;
    problem.doc.SetCurrent(static_cast<int>(state.range(0)));
    problem.doc.SetGraphPoints(100);
    EntryPlan plan = EntryPlan::ForGraph(problem.doc);
    for (auto _ : state)
    {
        plan.Chain();
        benchmark::DoNotOptimize(plan);
    }
}
BENCHMARK(BM_ChainHundredPointGraph)->Arg(2)->Arg(9)->Arg(10)->Unit(benchmark::kMillisecond);
