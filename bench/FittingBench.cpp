// Cost of the BC and muzzle-velocity fits of the calculators, each on a fresh working copy as
// the calculators use them.

#include "engine/Ballistics.h"
#include "support/FitReadings.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr double YARD = FitReadings::YARD;

// The readings of the default problem, as the calculators would be given them.
FitReadings Measure()
{
    return ReadFitPoints(Ballistics{});
}

// Times one fit per iteration, each on a fresh working copy of the default problem.
template <class Fit> void TimeFit(benchmark::State& state, Fit fit)
{
    const FitReadings m = Measure();
    const Ballistics base;
    for (auto _ : state)
    {
        Ballistics b = base;
        benchmark::DoNotOptimize(fit(b, m));
    }
}
} // namespace

static void BM_SolveBCFromVelocity(benchmark::State& state)
{
    TimeFit(state, [](Ballistics& b, const FitReadings& m)
            { return b.SolveBCFromVelocity(300 * YARD, m.v300); });
}
BENCHMARK(BM_SolveBCFromVelocity)->Unit(benchmark::kMicrosecond);

static void BM_SolveBCFromDrops(benchmark::State& state)
{
    TimeFit(state, [](Ballistics& b, const FitReadings& m)
            { return b.SolveBCFromDrops(100 * YARD, m.h100, 300 * YARD, m.h300); });
}
BENCHMARK(BM_SolveBCFromDrops)->Unit(benchmark::kMicrosecond);

static void BM_SolveMVFromChrono(benchmark::State& state)
{
    TimeFit(state, [](Ballistics& b, const FitReadings& m)
            { return b.SolveMVFromChrono(300 * YARD, m.v300); });
}
BENCHMARK(BM_SolveMVFromChrono)->Unit(benchmark::kMicrosecond);

static void BM_SolveMVFromDrops(benchmark::State& state)
{
    TimeFit(state, [](Ballistics& b, const FitReadings& m)
            { return b.SolveMVFromDrops(100 * YARD, m.h100, 300 * YARD, m.h300); });
}
BENCHMARK(BM_SolveMVFromDrops)->Unit(benchmark::kMicrosecond);
