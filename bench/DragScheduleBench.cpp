// Cost of the drag a cartridge may carry beyond a single BC, per new load (a flight to 1000 yd
// with a new muzzle velocity every time). Target: BCs by velocity band or by Mach number, or a
// measured curve, at most 1.2 times a single G1 BC; the counter "x single G1" is that ratio,
// against the single BC timed in turns in the same run.

#include "engine/Ballistics.h"
#include "support/TableCurve.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace
{
constexpr double FOOT = 0.3048;
constexpr double YARD = 3 * FOOT;

enum class Kind
{
    Single,
    Bands,
    Knots,
    Curve
};

Ballistics Loaded(Kind kind)
{
    Ballistics b;
    Cartridge c = b.GetCartridge();
    const double fps = FOOT;
    if (kind == Kind::Bands)
    {
        const BCEntry bands[] = {
            {2600 * fps, 0.462}, {2100 * fps, 0.447}, {1600 * fps, 0.424}, {0, 0.405}};
        BCSchedule s;
        s.Set(BCScheduleKind::Bands, bands, 4);
        c.SetBCSchedule(DragModel::G1, s);
    }
    if (kind == Kind::Knots)
    {
        const BCEntry knots[] = {{0.8, 0.40},  {1.0, 0.42}, {1.2, 0.44},  {1.5, 0.45},
                                 {1.8, 0.455}, {2.0, 0.46}, {2.2, 0.462}, {2.5, 0.463},
                                 {2.8, 0.464}, {3.0, 0.465}};
        BCSchedule s;
        s.Set(BCScheduleKind::Knots, knots, 10);
        c.SetBCSchedule(DragModel::G1, s);
    }
    if (kind == Kind::Curve)
    {
        // The G1 table as a measured curve of the bullet's own drag, of a mass whose
        // mass / d² is the single BC, 0.462.
        DragCurve curve;
        curve.SetForm(DragCurveForm::OwnDrag);
        curve.SetDiameter(0.0078232);
        const double inches = 0.0078232 / 0.0254;
        curve.SetMass(0.462 * inches * inches / 2.204623);
        curve.SetPoints(TablePoints(DragModel::G1));
        c.SetDragCurve(&curve);
    }
    b.SetCartridge(c);
    b.SetDragModel(kind == Kind::Curve ? DragModel::Curve : DragModel::G1);
    return b;
}

// Seconds per new load of b over n loads.
double PerNewLoad(Ballistics& b, long& i, int n)
{
    Cartridge c = b.GetCartridge();
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < n; ++k)
    {
        c.SetMuzzleVelocity((2600 + static_cast<double>(++i % 200)) * FOOT);
        b.SetCartridge(c);
        benchmark::DoNotOptimize(b.CalcAtRange(1000 * YARD));
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / n;
}
} // namespace

static void BM_DragNewLoadBeyondOneBC(benchmark::State& state)
{
    Ballistics single = Loaded(Kind::Single);
    Ballistics other = Loaded(static_cast<Kind>(state.range(0)));
    long i = 0, j = 0;
    double mine = 0, base = 0;
    for (auto _ : state)
    {
        // In turns, so that both see the same machine.
        mine += PerNewLoad(other, i, 50);
        base += PerNewLoad(single, j, 50);
    }
    state.counters["x single G1"] = mine / base;
}
BENCHMARK(BM_DragNewLoadBeyondOneBC)
    ->Arg(static_cast<int>(Kind::Single))
    ->Arg(static_cast<int>(Kind::Bands))
    ->Arg(static_cast<int>(Kind::Knots))
    ->Arg(static_cast<int>(Kind::Curve));
