// The pass along the stream of shots that finds where the chunks of a split hit probability
// start: each of the shooter's four generators (the argument: velocity, wind, dispersion,
// direction) stepped over the million shots of the worst-case estimate, which runs on a thread
// of its own. The chunks wait for the slowest pass, which should stay at about a fifth of
// BM_HitProbability/100/10000 (RandomShotBench.cpp), the estimate itself, or less, in the same
// run: then the pass stays well ahead of the chunks even when one estimate alone is split.

#include "engine/Shot.h"

#include <benchmark/benchmark.h>

static void BM_StreamPassOfAMillionShots(benchmark::State& state)
{
    const int iGenerator = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        CShot::Position p = CShot::StreamStart(0);
        CShot::AdvanceGenerator(p, iGenerator, 1000000);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_StreamPassOfAMillionShots)
    ->DenseRange(0, CShot::STREAM_GENERATORS - 1)
    ->Unit(benchmark::kMillisecond);
