// Cost of the simulated shooter and the group estimates built on it. Targets on one core:
// GroupSize below 0.2 ms, the default hit probability (5 shots x 500 groups) below 5 ms, and
// the largest case the editors allow (100 shots x 10000 groups, a million shots) below 250 ms.

#include "engine/Ballistics.h"
#include "engine/Shot.h"
#include "tlmath/Rand.h"
#include "tlmath/TLStats.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr double YARD = 3 * 12 * 0.0254;
constexpr double MOA = 3.141592653589793 / 180 / 60;

Ballistics DefaultAt300()
{
    Ballistics b;
    b.CalcAtRange(300 * YARD);
    return b;
}

Ballistics WithGroups(int iShots, int iSimulations)
{
    Ballistics b;
    Conditions k = b.GetConditions();
    k.SetShotsPerGroup(iShots);
    k.SetDesiredGroupEnabled(true);
    k.SetDesiredGroupSize(3 * MOA);
    k.SetGroupSimulations(iSimulations);
    b.SetConditions(k);
    b.CalcAtRange(300 * YARD);
    return b;
}
} // namespace

static void BM_ShotFire(benchmark::State& state)
{
    CShot shot(DefaultAt300(), 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(shot.Fire());
}
BENCHMARK(BM_ShotFire);

static void BM_GroupSize(benchmark::State& state)
{
    Ballistics b = DefaultAt300();
    for (auto _ : state)
    {
        b.ResetSighting();
        benchmark::DoNotOptimize(b.GroupSize());
    }
}
BENCHMARK(BM_GroupSize)->Unit(benchmark::kMicrosecond);

static void BM_HitProbability(benchmark::State& state)
{
    Ballistics b = WithGroups(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
    {
        b.ResetSighting();
        benchmark::DoNotOptimize(b.HitProbability());
    }
}
BENCHMARK(BM_HitProbability)->Args({5, 500})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HitProbability)->Args({100, 10000})->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_RandomNormal(benchmark::State& state)
{
    RandomNormal n(2.0, 1.0);
    n.Seed(12345);
    for (auto _ : state)
        benchmark::DoNotOptimize(n.NextReal());
}
BENCHMARK(BM_RandomNormal);

// The simulated shooter's three normal streams, 25 deviates each side by side, and its uniform
// directions beside them: per deviate.
static void BM_NormalsSideBySide(benchmark::State& state)
{
    RandomNormal n[3];
    for (int g = 0; g < 3; ++g)
        n[g].Seed(100u + static_cast<unsigned>(g));
    Random direction;
    direction.Seed(103u);
    direction.SetMaxReal(3.141592653589793);
    RandomNormal* const pn[3] = {&n[0], &n[1], &n[2]};
    double out[3][25], directions[25];
    double* const po[3] = {out[0], out[1], out[2]};
    for (auto _ : state)
    {
        RandomNormal::NextRealsSideBySide(pn, po, 3, 25, direction, directions);
        benchmark::DoNotOptimize(out);
        benchmark::DoNotOptimize(directions);
    }
    state.SetItemsProcessed(state.iterations() * 75);
}
BENCHMARK(BM_NormalsSideBySide);

// A 100-shot group: 4950 pairs.
static void BM_ExtremeSpread100(benchmark::State& state)
{
    CShot shot(DefaultAt300(), 0);
    CCoord2Stats stats;
    for (int i = 0; i < 100; ++i)
        stats.Add(shot.Fire());
    for (auto _ : state)
        benchmark::DoNotOptimize(stats.ExtremeSpread());
}
BENCHMARK(BM_ExtremeSpread100);
