// Cost of the truing fit. Target on one core: both unknowns fitted to 10 ranges under 20 ms.
// The counter "new loads" gives the fit's cost in flights of a new load to the farthest range,
// timed in the same run, so that a change of the fit's iterations shows apart from the
// machine's speed.

#include "engine/Truing.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace
{
constexpr double FOOT = 0.3048;
constexpr double YARD = 3 * FOOT;

Ballistics Document()
{
    Ballistics b;
    Cartridge c = b.GetCartridge();
    c.SetMuzzleVelocity(2750 * FOOT);
    b.SetCartridge(c);
    b.SetDragModel(DragModel::G1);
    b.SetZeroRange(100 * YARD);
    return b;
}

// Ten ranges from 200 to 1100 yd with the corrections of 2700 ft/s and 0.95 times the BC, a
// tenth of a MOA off in turns.
std::vector<TruingPoint> Observed(const Ballistics& doc)
{
    Ballistics b = doc;
    b.SetCartridge(TruedCartridge(doc.GetCartridge(), 2700 * FOOT, 0.95));
    std::vector<TruingPoint> points;
    for (int i = 0; i < 10; ++i)
    {
        const double r = (200 + 100 * i) * YARD;
        b.CalcAtRange(r);
        const double noise = (i % 2 ? 1 : -1) * 0.1 * 3.141592653589793 / 180 / 60;
        points.push_back({r, -std::atan(b.Height().meters() / r) + noise});
    }
    return points;
}

double SecondsPerNewLoad(const Ballistics& doc)
{
    Ballistics b = doc;
    Cartridge c = b.GetCartridge();
    const int n = 2000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i)
    {
        c.SetMuzzleVelocity((2600 + i % 200) * FOOT);
        b.SetCartridge(c);
        benchmark::DoNotOptimize(b.CalcAtRange(1100 * YARD));
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / n;
}
} // namespace

static void BM_TruingFit10Points(benchmark::State& state)
{
    const Ballistics doc = Document();
    const std::vector<TruingPoint> points = Observed(doc);
    const TruingFit what = static_cast<TruingFit>(state.range(0));
    double seconds = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(TrueToCorrections(doc, points, what));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["new loads"] =
        seconds / static_cast<double>(state.iterations()) / SecondsPerNewLoad(doc);
}
BENCHMARK(BM_TruingFit10Points)
    ->Arg(static_cast<int>(TruingFit::MuzzleVelocity))
    ->Arg(static_cast<int>(TruingFit::Both))
    ->Unit(benchmark::kMillisecond);
