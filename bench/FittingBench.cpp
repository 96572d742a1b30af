// Cost of the BC and muzzle-velocity fits of the calculators, each on a fresh working copy as
// the calculators use them.

#include "engine/Ballistics.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr double YARD = 3 * 12 * 0.0254;

struct Measured
{
    double v300 = 0;
    double h100 = 0;
    double h300 = 0;
};

Measured Measure()
{
    Ballistics b;
    Measured m;
    b.CalcAtRange(300 * YARD);
    m.v300 = b.GetVelocity();
    m.h300 = b.Height().meters();
    b.CalcAtRange(100 * YARD);
    m.h100 = b.Height().meters();
    return m;
}
} // namespace

static void BM_SolveBCFromVelocity(benchmark::State& state)
{
    const Measured m = Measure();
    const Ballistics base;
    for (auto _ : state)
    {
        Ballistics b = base;
        benchmark::DoNotOptimize(b.SolveBCFromVelocity(300 * YARD, m.v300));
    }
}
BENCHMARK(BM_SolveBCFromVelocity)->Unit(benchmark::kMicrosecond);

static void BM_SolveBCFromDrops(benchmark::State& state)
{
    const Measured m = Measure();
    const Ballistics base;
    for (auto _ : state)
    {
        Ballistics b = base;
        benchmark::DoNotOptimize(b.SolveBCFromDrops(100 * YARD, m.h100, 300 * YARD, m.h300));
    }
}
BENCHMARK(BM_SolveBCFromDrops)->Unit(benchmark::kMicrosecond);

static void BM_SolveMVFromChrono(benchmark::State& state)
{
    const Measured m = Measure();
    const Ballistics base;
    for (auto _ : state)
    {
        Ballistics b = base;
        benchmark::DoNotOptimize(b.SolveMVFromChrono(300 * YARD, m.v300));
    }
}
BENCHMARK(BM_SolveMVFromChrono)->Unit(benchmark::kMicrosecond);

static void BM_SolveMVFromDrops(benchmark::State& state)
{
    const Measured m = Measure();
    const Ballistics base;
    for (auto _ : state)
    {
        Ballistics b = base;
        benchmark::DoNotOptimize(b.SolveMVFromDrops(100 * YARD, m.h100, 300 * YARD, m.h300));
    }
}
BENCHMARK(BM_SolveMVFromDrops)->Unit(benchmark::kMicrosecond);
