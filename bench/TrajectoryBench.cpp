// Hot paths of the engine: the closed-form evaluation at a range, the copies the solvers make
// and the solvers themselves. Targets: a copy allocates nothing; a one-zone CalcAtRange costs
// at most three times its bare pow calls; an 11-row range card (0 to 1000 yd by 100, default
// load) costs at most 1.5 times the libm calls it needs (BM_Baseline_RangeCardLibm); every
// solver call stays below 10 ms. The card benchmarks report their cost against that of the
// libm calls, timed in turns within the same run ("x libm").

#include "engine/Ballistics.h"
#include "engine/ZonePlan.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>

// Counts the allocations of the whole program, so that the copy benchmark can prove it makes
// none.
namespace
{
std::atomic<long> g_allocations{0};
}

// The replaced operators pair malloc with free; g++ cannot see that through the replacement.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
#pragma GCC diagnostic pop

namespace
{
double Yards(double y)
{
    return Length(y, LengthUnit::Yard).meters();
}

// A 950 ft/s pistol load (N = -3); by 50 yd it has slowed below 900 ft/s, so the evaluation
// takes one continuation into the exponential zone.
Ballistics Pistol()
{
    Ballistics b;
    Cartridge c = b.GetCartridge();
    c.SetMuzzleVelocity(Velocity::FromFps(950).mps());
    c.SetBC(0.15);
    b.SetCartridge(c);
    return b;
}

void CalcAtRange(benchmark::State& state, Ballistics b, double range)
{
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(range);
        benchmark::DoNotOptimize(b.CalcAtRange(range));
        benchmark::ClobberMemory();
    }
}

void BM_CalcAtRange_100yd(benchmark::State& state)
{
    CalcAtRange(state, Ballistics(), Yards(100));
}
BENCHMARK(BM_CalcAtRange_100yd);

void BM_CalcAtRange_1000yd(benchmark::State& state)
{
    CalcAtRange(state, Ballistics(), Yards(1000));
}
BENCHMARK(BM_CalcAtRange_1000yd);

void BM_CalcAtRange_Pistol50yd(benchmark::State& state)
{
    CalcAtRange(state, Pistol(), Yards(50));
}
BENCHMARK(BM_CalcAtRange_Pistol50yd);

// The transcendental calls of one zone of the default problem at 100 yd: the velocity
// x^(1/N) and the time (V0/V)^(1 - N), on the same inputs.
void BM_Baseline_OneZonePow(benchmark::State& state)
{
    Ballistics b;
    b.CalcAtRange(Yards(100));
    double f = b.GetF();
    double n = b.GetN();
    const double rf = Yards(100) / 0.0254 / 12;
    double v0 = b.GetCartridge().GetMuzzleVelocity();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(f);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(v0);
        const double x = 1 - n * rf / f;
        const double v = v0 * std::pow(x, 1 / n);
        benchmark::DoNotOptimize(v);
        const double t = std::pow(v0 / v, 1 - n);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_Baseline_OneZonePow);

// A range card: every 100 yd from the muzzle to 1000 yd, with the velocity, time, drop, height
// and drift of each row.
struct Card
{
    double ranges[11];
    Ballistics::CardRow rows[11];
    Card()
    {
        for (int row = 0; row <= 10; ++row)
            ranges[row] = Yards(100.0 * row);
    }
};

// The card one row after the other, through CalcAtRange.
void RowByRow(Ballistics& b, Card& card)
{
    for (const double& range : card.ranges)
    {
        benchmark::DoNotOptimize(b.CalcAtRange(range));
        benchmark::DoNotOptimize(b.Height());
        benchmark::DoNotOptimize(b.Windage());
    }
}

// The card in one call, its rows worked out side by side.
void AllRows(Ballistics& b, Card& card)
{
    b.RangeCard(card.ranges, card.rows);
    benchmark::DoNotOptimize(card.rows);
    benchmark::ClobberMemory();
}

// The libm calls the card needs: for each row past the muzzle, the velocity and the time of
// the zone the row ends in (x^(1/N) or exp, and (V0/V)^(1 - N)), on the inputs of the card.
struct LibmCall
{
    bool bExp;
    double dBase, dPower; // velocity call
    double dRatio, dTimePower;
};

struct CardCalls
{
    LibmCall calls[10];
    CardCalls()
    {
        Ballistics b;
        const double muzzle = b.GetCartridge().GetMuzzleVelocity();
        const int first = ZoneModel::FindRow(muzzle);
        for (int row = 1; row <= 10; ++row)
        {
            b.CalcAtRange(Yards(100.0 * row));
            const double v = b.GetVelocity();
            const int zone = ZoneModel::FindRow(v);
            const double v0 = zone == first ? muzzle : ZoneModel::Table()[zone - 1].dBound;
            const double n = ZoneModel::Table()[zone].dN;
            LibmCall& c = calls[row - 1];
            c.bExp = n == 0;
            c.dBase = c.bExp ? std::log(v / v0) : std::pow(v / v0, n);
            c.dPower = c.bExp ? 0.0 : 1 / n;
            c.dRatio = v0 / v;
            c.dTimePower = 1 - n;
        }
    }
};

void LibmCalls(CardCalls& card)
{
    for (LibmCall& c : card.calls)
    {
        benchmark::DoNotOptimize(c);
        const double v = c.bExp ? std::exp(c.dBase) : std::pow(c.dBase, c.dPower);
        benchmark::DoNotOptimize(v);
        const double t = std::pow(c.dRatio, c.dTimePower);
        benchmark::DoNotOptimize(t);
    }
}

// The cost of a card against that of its libm calls, timed in turns within this run: the
// median of seven ratios, each of 2000 cards against 2000 rounds of calls.
template <typename CardFn> double TimesLibm(CardFn card)
{
    using Clock = std::chrono::steady_clock;
    constexpr int ROUNDS = 2000;
    Ballistics b;
    Card rows;
    CardCalls calls;
    double ratios[7];
    for (double& ratio : ratios)
    {
        const Clock::time_point t0 = Clock::now();
        for (int i = 0; i < ROUNDS; ++i)
            card(b, rows);
        const Clock::time_point t1 = Clock::now();
        for (int i = 0; i < ROUNDS; ++i)
            LibmCalls(calls);
        const Clock::time_point t2 = Clock::now();
        ratio = std::chrono::duration<double>(t1 - t0) / std::chrono::duration<double>(t2 - t1);
    }
    std::sort(std::begin(ratios), std::end(ratios));
    return ratios[3];
}

void BM_RangeCard11(benchmark::State& state)
{
    Ballistics b;
    Card card;
    for (auto _ : state)
        RowByRow(b, card);
    state.counters["velocity at 1000 yd"] = b.GetVelocity();
    state.counters["x libm"] = TimesLibm(RowByRow);
}
BENCHMARK(BM_RangeCard11);

// Target: "x libm" at most 1.5.
void BM_RangeCardBatch11(benchmark::State& state)
{
    Ballistics b;
    Card card;
    for (auto _ : state)
        AllRows(b, card);
    state.counters["velocity at 1000 yd"] = card.rows[10].dVelocity;
    state.counters["x libm"] = TimesLibm(AllRows);
}
BENCHMARK(BM_RangeCardBatch11);

void BM_Baseline_RangeCardLibm(benchmark::State& state)
{
    CardCalls calls;
    for (auto _ : state)
        LibmCalls(calls);
}
BENCHMARK(BM_Baseline_RangeCardLibm);

// A copy of an object with a drag-table flight to 2000 yd copies its steps and still
// allocates nothing (argument 1).
void BM_CopyBallistics(benchmark::State& state)
{
    Ballistics src;
    if (state.range(0))
    {
        src.SetDragModel(DragModel::G7);
        src.CalcAtRange(Yards(2000));
    }
    src.CalcAtRange(Yards(300));
    const long before = g_allocations.load();
    for (auto _ : state)
    {
        Ballistics copy = src;
        benchmark::DoNotOptimize(copy);
        benchmark::ClobberMemory();
    }
    state.counters["allocations"] = static_cast<double>(g_allocations.load() - before);
}
BENCHMARK(BM_CopyBallistics)->Arg(0)->Arg(1);

void BM_MidrangeHeightUncached(benchmark::State& state)
{
    Ballistics b;
    for (auto _ : state)
    {
        b.ResetSighting();
        benchmark::DoNotOptimize(b.MidrangeHeight());
    }
}
BENCHMARK(BM_MidrangeHeightUncached);

void BM_SetNearZero(benchmark::State& state)
{
    const Ballistics base;
    for (auto _ : state)
    {
        Ballistics b = base;
        benchmark::DoNotOptimize(b.SetNearZero(Yards(25)));
    }
}
BENCHMARK(BM_SetNearZero)->Unit(benchmark::kMillisecond);

void BM_SetPointBlankRange(benchmark::State& state)
{
    const Ballistics base;
    for (auto _ : state)
    {
        Ballistics b = base;
        benchmark::DoNotOptimize(b.SetPointBlankRange(Yards(300)));
    }
}
BENCHMARK(BM_SetPointBlankRange)->Unit(benchmark::kMillisecond);

void BM_SetMidrangeHeight(benchmark::State& state)
{
    const Ballistics base;
    for (auto _ : state)
    {
        Ballistics b = base;
        benchmark::DoNotOptimize(b.SetMidrangeHeight(3 * 0.0254));
    }
}
BENCHMARK(BM_SetMidrangeHeight)->Unit(benchmark::kMillisecond);
} // namespace
