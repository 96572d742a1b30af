// Cost of the target mode: simulating the shots again after a change, and painting the target
// and the sight picture. The paints go to a canvas that draws nothing, so only the target
// mode's own work is measured.

#include "document/IndependentVariableList.h"
#include "document/KivraDoc.h"
#include "support/NullCanvas.h"
#include "views/TargetShooting.h"
#include "views/TargetView.h"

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
        TargetSettings& target = doc.GetTarget();
        target.SetShotCount(iShots);
        target.m_dTargetRange = 300 * YARD;
        target.m_iShape = TARGET_ELLIPSE;
    }
};
} // namespace

static void BM_ResimulateShots300Yards(benchmark::State& state)
{
    TargetProblem problem(10000);
    TargetSettings& target = problem.doc.GetTarget();
    Ballistics b(problem.doc.GetBallistics());
    b.CalcAtRange(target.m_dTargetRange);
    for (auto _ : state)
    {
        target.NewSeed(false);
        benchmark::DoNotOptimize(PrepareShots(target, b));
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
    PrepareTarget(problem.doc, context); // the simulation itself is not part of a paint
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
    TargetSettings& target = problem.doc.GetTarget();
    target.m_iPerspective = PERSPECTIVE_SIGHT;
    target.m_bTracerEnabled = true;
    target.m_bStopAtTarget = false;
    target.m_bAutoIncrement = true;
    target.m_dTracerStop = 1000 * YARD;
    Firearm firearm = problem.doc.GetBallistics().GetFirearm();
    firearm.SetPower(4); // a field wide enough to hold the far end of the path
    problem.doc.GetBallistics().SetFirearm(firearm);
    NullCanvas dc;
    TargetDrawContext context;
    context.usable = Size{1000, 800};
    PrepareTarget(problem.doc, context);
    for (auto _ : state)
    {
        DrawTarget(dc, problem.doc, context);
        benchmark::DoNotOptimize(dc.Figures());
    }
}
BENCHMARK(BM_PaintSightWithAutoTracerTo1000Yards)->Unit(benchmark::kMicrosecond);
