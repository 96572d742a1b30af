// The engine keeps what the evaluations of a load share and does only the work of the zone a
// range ends in. Here its results, and those of the model's plain evaluation, are compared bit
// for bit with a direct evaluation that forms
// every value on the spot, zone after zone, over a grid of loads, conditions, angles and
// ranges: ranges in every zone, just before and after each zone bound, failures, loads whose
// records were changed in place without a new zone set-up, and the same engine reused across
// loads and ranges in any order.

#include "engine/Ballistics.h"
#include "engine/ZonePlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace ZoneModel;

double Yards(double y)
{
    return Length(y, LengthUnit::Yard).meters();
}

double Fps(double fps)
{
    return Velocity::FromFps(fps).mps();
}

// The direct evaluation: velocity, time and drop at range r for a trajectory that starts in
// zone z; the continuations get their base constants from the records. The exit range of
// every zone left on the way is appended to exits.
bool Direct(const Zone& z, double r, State& s, const Cartridge& cartridge,
            const Conditions& conditions, std::vector<double>& exits)
{
    const double v0 = z.dV0;
    s = {v0, 0.0, 0.0};
    if (!(r > 0) || std::isinf(r))
        return false;
    const int iRow = FindRow(v0);
    if (iRow < 0)
        return false;
    const Row& row = Table()[iRow];
    const double vb = row.dBound;
    const double f = z.dF;
    const double n = z.dN;
    const double bcc = z.dCorrectedBC;
    const double v0f = ToFeet(v0);
    const double rf = ToFeet(r);

    double v;
    if (n != 0)
    {
        const double x = 1 - n * rf / f;
        v = x > 0 ? v0 * std::pow(x, 1 / n) : 0.0;
    }
    else
        v = v0 * std::exp(-rf / (row.dK * bcc));

    double r1 = r;
    double vend = v;
    State next{0.0, 0.0, 0.0};
    if (!(v >= vb))
    {
        double feet;
        if (n != 0)
            feet = (std::pow(v0f, n) - std::pow(ToFeet(vb), n)) * (bcc / n * row.dK);
        else
            feet = std::log(v0 / vb) * bcc * row.dK;
        r1 = feet * 12 * 0.0254;
        exits.push_back(r1);
        vend = vb;
        const int iNext = FindRow(vb);
        if (iNext < 0)
            return false;
        const Row& nextRow = Table()[iNext];
        const Base base = ComputeBase(cartridge, conditions);
        const Zone cont{vb, base.dCorrectedBC, base.dG,
                        RetardationCoefficient(nextRow, vb, base.dCorrectedBC), nextRow.dN};
        const double rest = r1 < r ? r - r1 : r;
        if (!Direct(cont, rest, next, cartridge, conditions, exits))
        {
            s = {v0, 0.0, 0.0};
            return false;
        }
        v = next.dVelocity;
    }

    s.dVelocity = v;
    s.dTime = (f / v0f) / (1 - n) * (std::pow(v0 / vend, 1 - n) - 1) + next.dTime;
    const double ry = r1 / 0.0254 / 12 / 3;
    const double fp = f - (0.00006 * ry + 0.75) * n * ry;
    const double d = z.dG / v0f / (1 / ry - 1 / fp);
    double drop = 0.0254 * (d * d);
    double slope = 0.0;
    if (r1 != r)
    {
        const double q = ry / fp;
        slope = 2 * (drop / r1) * (r - r1) * (1 + 0.78 * n * (q * q)) / (1 - q);
    }
    drop = (slope + next.dDrop) + drop;
    s.dDrop = drop;
    return v >= 30.48;
}

Zone FirstZone(const Ballistics& b)
{
    return {b.GetCartridge().GetMuzzleVelocity(), b.GetCorrectedBC(), b.GetG(), b.GetF(), b.GetN()};
}

std::string Describe(double d)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%a", d);
    return buf;
}

bool SameBits(const State& a, const State& b)
{
    return std::bit_cast<std::uint64_t>(a.dVelocity) == std::bit_cast<std::uint64_t>(b.dVelocity) &&
           std::bit_cast<std::uint64_t>(a.dTime) == std::bit_cast<std::uint64_t>(b.dTime) &&
           std::bit_cast<std::uint64_t>(a.dDrop) == std::bit_cast<std::uint64_t>(b.dDrop);
}

// Compares the engine's evaluation at r (and its height and drift there), and the model's plain
// evaluation, with the direct one. Returns the number of mismatches and reports the first few.
int Compare(Ballistics& b, double r, const char* what, std::vector<double>* exits = nullptr)
{
    std::vector<double> found;
    State want{};
    const bool wantOk = Direct(FirstZone(b), r, want, b.GetCartridge(), b.GetConditions(), found);
    State plain{};
    const bool plainOk = ZoneModel::Evaluate(ComputeBase(b.GetCartridge(), b.GetConditions()),
                                             FirstZone(b), r, plain);
    const bool ok = b.CalcAtRange(r);
    if (exits)
        exits->insert(exits->end(), found.begin(), found.end());

    const double a = b.GetSightAngle();
    const Conditions& k = b.GetConditions();
    const double height = std::tan(a) * r - std::cos(a + k.GetIncline()) * want.dDrop -
                          b.GetFirearm().GetSightHeight();
    const double windage = k.GetWindSpeed() *
                           (want.dTime - r / b.GetCartridge().GetMuzzleVelocity()) *
                           std::sin(k.GetWindDirection());
    const bool same =
        ok == wantOk && plainOk == wantOk && SameBits(plain, want) &&
        std::bit_cast<std::uint64_t>(b.GetVelocity()) ==
            std::bit_cast<std::uint64_t>(want.dVelocity) &&
        std::bit_cast<std::uint64_t>(b.GetTime()) == std::bit_cast<std::uint64_t>(want.dTime) &&
        std::bit_cast<std::uint64_t>(b.GetDrop()) == std::bit_cast<std::uint64_t>(want.dDrop) &&
        std::bit_cast<std::uint64_t>(b.Height().meters()) == std::bit_cast<std::uint64_t>(height) &&
        std::bit_cast<std::uint64_t>(b.Windage().meters()) == std::bit_cast<std::uint64_t>(windage);
    if (same)
        return 0;
    static int s_reported = 0;
    if (s_reported++ < 10)
        ADD_FAILURE() << what << ": range " << Describe(r) << " mv "
                      << Describe(b.GetCartridge().GetMuzzleVelocity()) << " bc "
                      << b.GetCartridge().GetBC() << "\n  plain ok " << plainOk << " v "
                      << Describe(plain.dVelocity) << " t " << Describe(plain.dTime) << " drop "
                      << Describe(plain.dDrop) << "\n  ok " << ok << " / " << wantOk << "\n  v "
                      << Describe(b.GetVelocity()) << " / " << Describe(want.dVelocity) << "\n  t "
                      << Describe(b.GetTime()) << " / " << Describe(want.dTime) << "\n  drop "
                      << Describe(b.GetDrop()) << " / " << Describe(want.dDrop) << "\n  height "
                      << Describe(b.Height().meters()) << " / " << Describe(height)
                      << "\n  windage " << Describe(b.Windage().meters()) << " / "
                      << Describe(windage);
    return 1;
}

// Ranges at and around an exit range: a few units in the last place either side and the
// relative steps within which the engine's exit test hands over to the evaluated velocity.
void AddAround(std::vector<double>& ranges, double r1)
{
    if (!(r1 > 0) || !std::isfinite(r1))
        return;
    double lo = r1, hi = r1;
    ranges.push_back(r1);
    for (int i = 0; i < 8; ++i)
    {
        lo = std::nextafter(lo, 0.0);
        hi = std::nextafter(hi, 1e300);
        ranges.push_back(lo);
        ranges.push_back(hi);
    }
    for (double rel : {1e-12, 1e-9, 3e-7, 1e-6, 3e-6, 1e-5, 1e-3})
    {
        ranges.push_back(r1 * (1 - rel));
        ranges.push_back(r1 * (1 + rel));
    }
}

std::vector<double> GridRanges()
{
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> r = {0.0, -0.0, -1.0, std::nan(""), inf, -inf, 1e-300, 1e-9, 0.01, 0.5};
    for (double y = 1; y <= 3000; y += 13.7)
        r.push_back(Yards(y));
    for (double y : {25.0, 50.0, 100.0, 300.0, 500.0, 1000.0, 2000.0, 5000.0, 20000.0, 1e7})
        r.push_back(Yards(y));
    return r;
}

// An order that mixes far and near ranges, so that the engine's kept values are reused in
// every order.
void Shuffle(std::vector<double>& v, std::uint32_t seed)
{
    for (std::size_t i = v.size(); i > 1; --i)
    {
        seed = seed * 1664525u + 1013904223u;
        std::swap(v[i - 1], v[seed % i]);
    }
}

struct Load
{
    double fps;
    double bc;
};

void SetLoad(Ballistics& b, const Load& load)
{
    Cartridge c = b.GetCartridge();
    c.SetMuzzleVelocity(Fps(load.fps));
    c.SetBC(load.bc);
    b.SetCartridge(c);
}

std::vector<Load> GridLoads()
{
    std::vector<Load> loads;
    for (double fps : {20.0,     99.0,   150.0,   600.0,  899.99,   900.0,  900.001,
                       950.0,    1100.0, 1199.99, 1200.0, 1200.001, 1300.0, 1400.0,
                       1400.001, 1500.0, 2000.0,  2500.0, 2700.0,   3200.0, 4500.0})
        for (double bc : {0.05, 0.15, 0.462, 1.0})
            loads.push_back({fps, bc});
    return loads;
}

Conditions MakeConditions(int which)
{
    Conditions k;
    k.SetDefaults();
    switch (which)
    {
    case 1: // hot, high, light wind from the front quarter, uphill
        k.SetAltitude(Length(5000, LengthUnit::Foot).meters());
        k.SetTemperature(Temperature(100, TemperatureUnit::Fahrenheit));
        k.SetBarometer(Pressure(25, PressureUnit::InchHg).pascals());
        k.SetIncline(0.5);
        k.SetWind(3.0, 4.0);
        break;
    case 2: // cold, dense, full crosswind, downhill
        k.SetTemperature(Temperature(-20, TemperatureUnit::Fahrenheit));
        k.SetBarometer(Pressure(31, PressureUnit::InchHg).pascals());
        k.SetIncline(-0.2);
        k.SetWind(8.0, 1.5707963267948966);
        break;
    default:
        break;
    }
    return k;
}

// Every load of the grid under each of the three sets of conditions, on one engine that goes
// from load to load.
template <typename Visit> void ForEachLoad(Ballistics& b, Visit visit)
{
    for (int which = 0; which < 3; ++which)
    {
        b.SetConditions(MakeConditions(which));
        for (const Load& load : GridLoads())
        {
            SetLoad(b, load);
            visit();
        }
    }
}
} // namespace

// Loads across every zone and its bounds, three sets of conditions, ranges in every zone and
// around every exit range, on one engine that goes from load to load.
TEST(TrajectoryPlan, MatchesDirectEvaluationBitForBit)
{
    int mismatches = 0;
    int evaluated = 0;
    std::uint32_t seed = 1;
    Ballistics b;
    ForEachLoad(b,
                [&]
                {
                    // Sight angles from none to well above the line of sight.
                    b.ApplySightAngle(0.0005 * (evaluated % 7));

                    std::vector<double> exits;
                    std::vector<double> ranges = GridRanges();
                    for (double r : ranges)
                    {
                        mismatches += Compare(b, r, "grid", &exits);
                        ++evaluated;
                    }
                    std::vector<double> near;
                    std::sort(exits.begin(), exits.end());
                    exits.erase(std::unique(exits.begin(), exits.end()), exits.end());
                    for (double r1 : exits)
                    {
                        AddAround(near, r1);
                        // The range at which the next zone is left as well.
                        for (double r2 : exits)
                            AddAround(near, r1 + r2);
                    }
                    Shuffle(near, seed++);
                    Shuffle(ranges, seed++);
                    near.insert(near.end(), ranges.begin(), ranges.end());
                    for (double r : near)
                    {
                        mismatches += Compare(b, r, "around exits");
                        ++evaluated;
                    }
                });
    EXPECT_EQ(mismatches, 0) << "of " << evaluated;
}

// The exact zone bounds as muzzle velocities, and the doubles right next to them.
TEST(TrajectoryPlan, MuzzleVelocitiesOnTheBounds)
{
    int mismatches = 0;
    Ballistics b;
    for (int i = 0; i < ROWS - 1; ++i)
        for (double v : {std::nextafter(Table()[i].dBound, 0.0), Table()[i].dBound,
                         std::nextafter(Table()[i].dBound, 1e9)})
        {
            Cartridge c = b.GetCartridge();
            c.SetMuzzleVelocity(v);
            b.SetCartridge(c);
            for (double y : {1e-6, 1.0, 10.0, 100.0, 400.0, 1500.0})
                mismatches += Compare(b, Yards(y), "bound");
        }
    EXPECT_EQ(mismatches, 0);
}

namespace
{
// Damaged or absurd records: no zone, NaN and infinite values, no gravity, a BC of 0.
template <typename Visit> void ForEachDamagedLoad(Ballistics& b, Visit visit)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    for (double mv : {0.0, -100.0, nan, inf, 1e300, 5e-324, Fps(2500)})
        for (double bc : {0.0, -0.3, nan, inf, 1e-300, 0.462})
            for (double gravity : {9.80665, 0.0, -9.8, nan})
            {
                Conditions k = b.GetConditions();
                k.SetGravity(gravity);
                b.SetConditions(k);
                Cartridge c = b.GetCartridge();
                c.SetMuzzleVelocity(mv);
                c.SetBC(bc);
                b.SetCartridge(c);
                visit();
            }
}
} // namespace

TEST(TrajectoryPlan, DamagedRecordsGiveTheSameResults)
{
    int mismatches = 0;
    Ballistics b;
    ForEachDamagedLoad(b,
                       [&]
                       {
                           for (double y : {1.0, 100.0, 1000.0, 1e6})
                           {
                               mismatches += Compare(b, Yards(y), "damaged");
                               mismatches += Compare(b, Yards(y), "damaged, again");
                           }
                       });
    EXPECT_EQ(mismatches, 0);
}

// The fits change the cartridge in place and leave the zone constants of their last trial:
// the evaluations that follow mix both, as a direct evaluation does.
TEST(TrajectoryPlan, RecordsChangedInPlace)
{
    int mismatches = 0;
    for (double fps : {950.0, 1300.0, 2500.0})
    {
        Ballistics b;
        Cartridge c = b.GetCartridge();
        c.SetMuzzleVelocity(Fps(fps));
        b.SetCartridge(c);
        for (double y : {100.0, 600.0, 1200.0})
            mismatches += Compare(b, Yards(y), "before");

        // Sets the muzzle velocity alone, without new zone constants.
        Ballistics mv = b;
        mv.SolveMVFromChrono(0.05, Fps(fps * 0.7));
        // The last trial's zone constants stay; the BC is the one found.
        Ballistics bc = b;
        bc.CalcAtRange(Yards(100));
        bc.SolveBCFromVelocity(Yards(100), Fps(fps * 0.9));
        for (Ballistics* e : {&mv, &bc})
            for (double y : {1.0, 100.0, 300.0, 600.0, 900.0, 1200.0, 1800.0, 3000.0, 300.0, 1.0})
                mismatches += Compare(*e, Yards(y), "changed in place");
    }
    EXPECT_EQ(mismatches, 0);
}

// Height and drift follow every change of the sight angle, incline and wind direction, also
// when no evaluation has happened since.
TEST(TrajectoryPlan, AnglesChangedBetweenEvaluations)
{
    Ballistics b;
    b.CalcAtRange(Yards(300));
    for (double a : {0.0, -0.0, 0.001, 0.004, -0.002})
    {
        b.ApplySightAngle(a);
        for (double incline : {0.0, 0.3, -0.7})
            for (double direction : {0.0, 1.0, 3.0, -2.0})
            {
                Conditions k = b.GetConditions();
                k.SetIncline(incline);
                k.SetWind(5.0, direction);
                b.SetConditions(k);            // evaluates again
                b.ApplySightAngle(a + 0.0001); // no evaluation
                const double s = b.GetSightAngle();
                EXPECT_EQ(std::bit_cast<std::uint64_t>(b.Height().meters()),
                          std::bit_cast<std::uint64_t>(std::tan(s) * b.GetRange() -
                                                       std::cos(s + incline) * b.GetDrop() -
                                                       b.GetFirearm().GetSightHeight()));
                EXPECT_EQ(
                    std::bit_cast<std::uint64_t>(b.Windage().meters()),
                    std::bit_cast<std::uint64_t>(
                        5.0 * (b.GetTime() - b.GetRange() / b.GetCartridge().GetMuzzleVelocity()) *
                        std::sin(direction)));
                b.ApplySightAngle(a);
            }
    }
}

// Loads that differ only in muzzle velocity, worked out side by side, give what a zone set-up
// and an evaluation of each give; those whose range does not end in their first zone are left
// to the caller.
TEST(TrajectoryPlan, FirstZoneShotsMatchOneByOne)
{
    const double nan = std::nan("");
    std::vector<double> velocities = {0.0, -10.0, nan, Fps(20), Fps(99), Fps(150)};
    for (double fps = 600; fps <= 4500; fps += 37.3)
        velocities.push_back(Fps(fps));
    for (int i = 0; i < ROWS - 1; ++i)
        for (double v : {std::nextafter(Table()[i].dBound, 0.0), Table()[i].dBound,
                         std::nextafter(Table()[i].dBound, 1e9)})
            velocities.push_back(v);
    const int n = static_cast<int>(velocities.size());
    int done = 0;
    int left = 0;
    for (int which = 0; which < 3; ++which)
    {
        Ballistics b;
        b.SetConditions(MakeConditions(which));
        const Base base = ComputeBase(b.GetCartridge(), b.GetConditions());
        for (double r : {-1.0, 0.0, Yards(1), Yards(50), Yards(300), Yards(900), Yards(3000)})
        {
            std::vector<double> t(velocities.size()), d(velocities.size());
            std::unique_ptr<bool[]> ok(new bool[velocities.size()]);
            ZonePlan::FirstZoneShots(base, r, n, velocities.data(), t.data(), d.data(), ok.get());
            for (int k = 0; k < n; ++k)
            {
                if (!ok[k])
                {
                    ++left;
                    continue;
                }
                ++done;
                Cartridge c = b.GetCartridge();
                c.SetMuzzleVelocity(velocities[k]);
                Ballistics one = b;
                one.SetCartridge(c);
                one.CalcAtRange(r);
                EXPECT_EQ(std::bit_cast<std::uint64_t>(t[k]),
                          std::bit_cast<std::uint64_t>(one.GetTime()))
                    << Describe(velocities[k]) << " at " << r;
                EXPECT_EQ(std::bit_cast<std::uint64_t>(d[k]),
                          std::bit_cast<std::uint64_t>(one.GetDrop()))
                    << Describe(velocities[k]) << " at " << r;
            }
        }
    }
    // Both kinds occur.
    EXPECT_GT(done, 100);
    EXPECT_GT(left, 100);
}

namespace
{
// The card rows of ranges from one call, against CalcAtRange and the getters range by range on
// a copy of the same engine; afterwards both engines must be in the same state. The card is
// made twice, the second time with what the first has worked out of the load kept; both must
// match. Returns the number of mismatches and reports the first few.
int CompareCard(const Ballistics& b, const std::vector<double>& ranges, const char* what)
{
    Ballistics one = b;
    std::vector<Ballistics::CardRow> want;
    for (double r : ranges)
    {
        const bool ok = one.CalcAtRange(r);
        want.push_back({one.GetRange(), one.GetVelocity(), one.GetTime(), one.GetDrop(),
                        one.Height().meters(), one.Windage().meters(), ok});
    }
    const auto same = [](double x, double y)
    { return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y); };
    Ballistics batch = b;
    int mismatches = 0;
    for (const char* pass : {"first card", "second card"})
    {
        std::vector<Ballistics::CardRow> rows(ranges.size());
        batch.RangeCard(ranges, rows);
        for (std::size_t i = 0; i < ranges.size(); ++i)
        {
            const Ballistics::CardRow& row = rows[i];
            const Ballistics::CardRow& w = want[i];
            if (row.bOk == w.bOk && same(row.dRange, w.dRange) &&
                same(row.dVelocity, w.dVelocity) && same(row.dTime, w.dTime) &&
                same(row.dDrop, w.dDrop) && same(row.dHeight, w.dHeight) &&
                same(row.dWindage, w.dWindage))
                continue;
            static int s_reported = 0;
            if (s_reported++ < 10)
                ADD_FAILURE() << what << ", " << pass << ": range " << Describe(ranges[i]) << " mv "
                              << Describe(b.GetCartridge().GetMuzzleVelocity()) << " bc "
                              << b.GetCartridge().GetBC() << " model "
                              << static_cast<int>(b.GetDragModel()) << "\n  ok " << row.bOk << " / "
                              << w.bOk << "\n  v " << Describe(row.dVelocity) << " / "
                              << Describe(w.dVelocity) << "\n  t " << Describe(row.dTime) << " / "
                              << Describe(w.dTime) << "\n  drop " << Describe(row.dDrop) << " / "
                              << Describe(w.dDrop) << "\n  height " << Describe(row.dHeight)
                              << " / " << Describe(w.dHeight) << "\n  windage "
                              << Describe(row.dWindage) << " / " << Describe(w.dWindage);
            ++mismatches;
        }
        if (!ranges.empty() &&
            !(same(batch.GetRange(), one.GetRange()) &&
              same(batch.GetVelocity(), one.GetVelocity()) &&
              same(batch.GetTime(), one.GetTime()) && same(batch.GetDrop(), one.GetDrop())))
        {
            ADD_FAILURE() << what << ", " << pass << ": the engine is not left at the last range";
            ++mismatches;
        }
    }
    return mismatches;
}

// A card from the muzzle to 1000 yd by 100 yd.
std::vector<double> CardRanges()
{
    std::vector<double> r;
    for (int row = 0; row <= 10; ++row)
        r.push_back(Yards(100.0 * row));
    return r;
}
} // namespace

// The rows of a card worked out side by side are those of CalcAtRange range by range: loads in
// every zone, ranges in every zone and around every exit range, beyond the last zone, too slow,
// 0, negative, NaN and infinite, in any order and more of them than are worked out at once;
// drag-table loads take their own path to the same rows.
TEST(TrajectoryPlan, RangeCardMatchesRowByRow)
{
    int mismatches = 0;
    int rows = 0;
    std::uint32_t seed = 7;
    Ballistics b;
    // An engine that has made a card for the load before: what it has kept of that load must
    // not reach the card of this one.
    Ballistics carried;
    std::vector<Ballistics::CardRow> carriedRows(CardRanges().size());
    ForEachLoad(b,
                [&]
                {
                    b.ApplySightAngle(0.0007 * (rows % 5));
                    carried.SetConditions(b.GetConditions());
                    carried.SetCartridge(b.GetCartridge());
                    carried.ApplySightAngle(b.GetSightAngle());
                    mismatches += CompareCard(carried, CardRanges(), "card after another load's");
                    carried.RangeCard(CardRanges(), carriedRows);

                    std::vector<double> exits;
                    std::vector<double> grid = GridRanges();
                    for (double r : grid)
                    {
                        State s{};
                        Direct(FirstZone(b), r, s, b.GetCartridge(), b.GetConditions(), exits);
                    }
                    std::vector<double> near;
                    for (double r1 : exits)
                        AddAround(near, r1);
                    Shuffle(near, seed++);
                    Shuffle(grid, seed++);
                    for (const std::vector<double>* ranges : {&grid, &near})
                    {
                        mismatches += CompareCard(b, *ranges, "zone model");
                        rows += static_cast<int>(ranges->size());
                    }
                    mismatches += CompareCard(b, CardRanges(), "card");
                });
    // Drag-table loads, fewer of them: each flight is integrated.
    for (DragModel model : {DragModel::G1, DragModel::G7})
        for (double fps : {150.0, 1100.0, 2700.0})
        {
            Ballistics d;
            Cartridge c = d.GetCartridge();
            c.SetMuzzleVelocity(Fps(fps));
            d.SetCartridge(c);
            d.SetDragModel(model);
            std::vector<double> ranges = CardRanges();
            for (double r : {0.0, -1.0, std::nan(""), Yards(1500), Yards(3000), Yards(50)})
                ranges.push_back(r);
            mismatches += CompareCard(d, ranges, "drag table");
        }
    EXPECT_EQ(mismatches, 0) << "of " << rows;
    EXPECT_GT(rows, 10000);
}

// A card of damaged records has the rows CalcAtRange gives them, failures included.
TEST(TrajectoryPlan, RangeCardOfDamagedRecords)
{
    int mismatches = 0;
    Ballistics b;
    ForEachDamagedLoad(b, [&] { mismatches += CompareCard(b, GridRanges(), "damaged card"); });
    EXPECT_EQ(mismatches, 0);
}

// No ranges leave the engine as it is; rows beyond the ranges given, or ranges beyond the rows,
// are left alone.
TEST(TrajectoryPlan, RangeCardOfNoRange)
{
    Ballistics b;
    b.CalcAtRange(Yards(300));
    const double v = b.GetVelocity();
    b.RangeCard({}, {});
    EXPECT_EQ(b.GetRange(), Yards(300));
    EXPECT_EQ(b.GetVelocity(), v);

    const std::vector<double> ranges = {Yards(100), Yards(200)};
    Ballistics::CardRow rows[1] = {};
    b.RangeCard(ranges, rows);
    EXPECT_EQ(rows[0].dRange, Yards(100));
    EXPECT_EQ(b.GetRange(), Yards(100));
}
