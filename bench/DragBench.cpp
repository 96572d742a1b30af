// Cost of the drag-table trajectory. Targets on one core: a new load's flight to 2000 yd at
// most 10 us; an evaluation from a stored flight at most 100 ns; an 11-row card (0 to 1000 yd
// by 100) of a new load at most a third of the baseline, a plain fourth-order Runge-Kutta
// integration in time with a fixed step of 0.0025 s over the same card; the default hit
// probability (5 shots x 500 groups) under 20 ms and the 100 x 10000 case under 2 s; every
// solver and fit under 10 ms. With every further effect on (spin, the earth's turn, wind), a new
// load and the 100 x 10000 hit probability within 1.5 times the figures of the program before
// those effects (BM_DragNewLoadTo2000Yards, BM_DragHitProbability/100/10000), run beside it.

#include "engine/Ballistics.h"
#include "support/ReferenceFlight.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
constexpr double FOOT = 0.3048;
constexpr double YARD = 3 * FOOT;
constexpr double MOA = 3.141592653589793 / 180 / 60;

Ballistics G7Load()
{
    Ballistics b;
    Cartridge c = b.GetCartridge();
    c.SetBC(0.243);
    c.SetBC7(0.243);
    c.SetMuzzleVelocity(2700 * FOOT);
    b.SetCartridge(c);
    b.SetDragModel(DragModel::G7);
    return b;
}

// The G7 load with every further effect of the drag tables on: a 1:10 twist of a 1.25 in
// bullet (the spin drift and the jump), the earth's turn at 45 degrees firing east, and a
// quartering wind.
Ballistics EveryEffect(Ballistics b)
{
    Cartridge c = b.GetCartridge();
    c.SetBulletLength(1.25 * 0.0254);
    b.SetCartridge(c);
    Firearm f = b.GetFirearm();
    f.SetTwist(10 * 0.0254);
    b.SetFirearm(f);
    Conditions k = b.GetConditions();
    k.SetLatitude(45 * 60 * MOA);
    k.SetAzimuth(90 * 60 * MOA);
    k.SetWind(k.GetWindSpeed(), 45 * 60 * MOA);
    b.SetConditions(k);
    return b;
}

// A different muzzle velocity every call, so that every call integrates a new flight.
double NextVelocity(long& i)
{
    return (2600 + static_cast<double>(++i % 200)) * FOOT;
}

// The G7 load, given the next of those velocities on every call.
class NewLoads
{
public:
    NewLoads() = default;
    explicit NewLoads(const Ballistics& b) : m_Ballistics(b), m_Cartridge(b.GetCartridge()) {}
    Ballistics& Next()
    {
        m_Cartridge.SetMuzzleVelocity(NextVelocity(m_i));
        m_Ballistics.SetCartridge(m_Cartridge);
        return m_Ballistics;
    }

private:
    Ballistics m_Ballistics = G7Load();
    Cartridge m_Cartridge = m_Ballistics.GetCartridge();
    long m_i = 0;
};
} // namespace

static void BM_DragNewLoadTo2000Yards(benchmark::State& state)
{
    NewLoads loads;
    for (auto _ : state)
        benchmark::DoNotOptimize(loads.Next().CalcAtRange(2000 * YARD));
}
BENCHMARK(BM_DragNewLoadTo2000Yards);

// The same with every effect on; the target is 1.5 times the baseline program's figure of
// BM_DragNewLoadTo2000Yards in the same run.
static void BM_DragNewLoadTo2000YardsEveryEffect(benchmark::State& state)
{
    NewLoads loads(EveryEffect(G7Load()));
    for (auto _ : state)
        benchmark::DoNotOptimize(loads.Next().CalcAtRange(2000 * YARD));
}
BENCHMARK(BM_DragNewLoadTo2000YardsEveryEffect);

static void BM_DragEvaluation(benchmark::State& state)
{
    Ballistics b = G7Load();
    b.CalcAtRange(2000 * YARD);
    double r = 0;
    for (auto _ : state)
    {
        r = r < 1990 ? r + 7.3 : 1;
        benchmark::DoNotOptimize(b.CalcAtRange(r * YARD));
        benchmark::DoNotOptimize(b.GetDrop());
    }
}
BENCHMARK(BM_DragEvaluation);

static void BM_DragCard(benchmark::State& state)
{
    NewLoads loads;
    for (auto _ : state)
    {
        Ballistics& b = loads.Next();
        for (int row = 0; row <= 10; ++row)
        {
            b.CalcAtRange(row * 100 * YARD);
            benchmark::DoNotOptimize(b.Height());
        }
    }
}
BENCHMARK(BM_DragCard);

static void BM_DragCardBaselineRk4(benchmark::State& state)
{
    const Ballistics b = G7Load();
    std::vector<double> ranges;
    for (int row = 1; row <= 10; ++row)
        ranges.push_back(row * 100 * YARD);
    long i = 0;
    for (auto _ : state)
    {
        PointMassLoad load = b.PointMassLoadFor();
        load.dMuzzleVelocity = NextVelocity(i);
        ReferenceFlight flight{GetDragFunction(DragModel::G7), load};
        benchmark::DoNotOptimize(flight.At(ranges, 0.0025));
    }
}
BENCHMARK(BM_DragCardBaselineRk4);

static void BM_DragHitProbability(benchmark::State& state)
{
    // Argument 2: every further effect on.
    Ballistics b = state.range(2) ? EveryEffect(G7Load()) : G7Load();
    Conditions k = b.GetConditions();
    k.SetShotsPerGroup(static_cast<int>(state.range(0)));
    k.SetDesiredGroupEnabled(true);
    k.SetDesiredGroupSize(3 * MOA);
    k.SetGroupSimulations(static_cast<int>(state.range(1)));
    b.SetConditions(k);
    b.CalcAtRange(600 * YARD);
    for (auto _ : state)
    {
        b.ResetSighting();
        benchmark::DoNotOptimize(b.HitProbability());
    }
}
BENCHMARK(BM_DragHitProbability)->Args({5, 500, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragHitProbability)
    ->Args({100, 10000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_DragHitProbability)
    ->Args({100, 10000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

static void BM_DragGroupSize(benchmark::State& state)
{
    Ballistics b = G7Load();
    b.CalcAtRange(600 * YARD);
    for (auto _ : state)
    {
        b.ResetSighting();
        benchmark::DoNotOptimize(b.GroupSize());
    }
}
BENCHMARK(BM_DragGroupSize)->Unit(benchmark::kMicrosecond);

// Every solver and fit of the engine on one new load each.
static void BM_DragSolver(benchmark::State& state)
{
    const Ballistics base = G7Load();
    Ballistics probe = base;
    probe.CalcAtRange(600 * YARD);
    const double v600 = probe.GetVelocity();
    const double h300 = (probe.CalcAtRange(300 * YARD), probe.Height().meters());
    const double h600 = (probe.CalcAtRange(600 * YARD), probe.Height().meters());
    const int which = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        Ballistics b = base;
        double r = 0;
        switch (which)
        {
        case 0:
            r = b.SetZeroRange(300 * YARD);
            break;
        case 1:
            r = b.SetMidrangeHeight(0.1);
            break;
        case 2:
            r = b.SetMidrangeDistance(150 * YARD);
            break;
        case 3:
            r = b.SetNearZero(30 * YARD);
            break;
        case 4:
            r = b.SetPointBlankRange(350 * YARD);
            break;
        case 5:
            r = b.SetPointBlankSize(0.2);
            break;
        case 6:
            r = b.SolveBCFromVelocity(600 * YARD, v600);
            break;
        case 7:
            r = b.SolveBCFromDrops(300 * YARD, h300, 600 * YARD, h600);
            break;
        case 8:
            r = b.SolveMVFromChrono(600 * YARD, v600);
            break;
        case 9:
            r = b.SolveMVFromDrops(300 * YARD, h300, 600 * YARD, h600);
            break;
        default:
            r = b.PointBlankRange() + b.FarZero() + b.NearZero();
            break;
        }
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_DragSolver)->DenseRange(0, 10)->Unit(benchmark::kMicrosecond);
