// Cost of the target mode: simulating the shots again after a change, and painting the target
// and the sight picture. The paints go to a canvas that draws nothing, so only the target
// mode's own work is measured.

#include "document/IndependentVariableList.h"
#include "document/KivraDoc.h"
#include "document/TargetShooting.h"
#include "support/NullCanvas.h"
#include "views/TargetView.h"
#include "views/ViewDraw.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr double YARD = 3 * 12 * 0.0254;

struct TargetProblem
{
    IndependentVariableList list;
    CKivraDoc doc{list};

    explicit TargetProblem(int iShots)
    {
        doc.OnNewDocument();
        doc.SetShotCount(iShots);
        doc.SetTargetRange(300 * YARD);
        doc.SetTargetShape(TARGET_ELLIPSE);
    }
};
} // namespace

static void BM_ResimulateShots300Yards(benchmark::State& state)
{
    TargetProblem problem(10000);
    const TargetSettings& target = problem.doc.GetTarget();
    TargetShots shots = problem.doc.GetShots();
    const Ballistics& b = problem.doc.GetBallistics();
    for (auto _ : state)
    {
        MarkShotsDirty(target, shots);
        benchmark::DoNotOptimize(ShootTarget(target, shots, b));
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ResimulateShots300Yards)->Unit(benchmark::kMillisecond);

static void BM_PaintTargetPerspective10000Shots(benchmark::State& state)
{
    TargetProblem problem(10000);
    NullCanvas dc;
    TargetDrawContext context;
    context.usable = Size{1000, 800};
    PrepareShots(problem.doc); // the simulation itself is not part of a paint
    for (auto _ : state)
    {
        DrawTarget(dc, problem.doc, context);
        benchmark::DoNotOptimize(dc.Figures());
    }
}
BENCHMARK(BM_PaintTargetPerspective10000Shots)->Unit(benchmark::kMillisecond);

static void BM_PaintSightWithAutoTracerTo1000Yards(benchmark::State& state)
{
    TargetProblem problem(100);
    CKivraDoc& doc = problem.doc;
    doc.SetPerspective(PERSPECTIVE_SIGHT);
    doc.Set(DocSetting::TracerEnabled, true);
    doc.Set(DocSetting::StopAtTarget, false);
    doc.Set(DocSetting::AutoIncrement, true);
    doc.Set(DocSetting::TracerStop, 1000 * YARD);
    doc.SetSightPower(4); // a field wide enough to hold the far end of the path
    NullCanvas dc;
    TargetDrawContext context;
    context.usable = Size{1000, 800};
    PrepareShots(problem.doc);
    for (auto _ : state)
    {
        DrawTarget(dc, problem.doc, context);
        benchmark::DoNotOptimize(dc.Figures());
    }
}
BENCHMARK(BM_PaintSightWithAutoTracerTo1000Yards)->Unit(benchmark::kMicrosecond);
