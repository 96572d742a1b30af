// Cost of the graph mode: a paint that computes every graph point of a fresh document, and a
// repaint from the document's cached points.

#include "document/EntryComputation.h"
#include "document/IndependentVariableList.h"
#include "document/KivraDoc.h"
#include "support/NullCanvas.h"
#include "views/GraphView.h"

#include <benchmark/benchmark.h>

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
