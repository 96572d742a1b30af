// Exact results of the generators, the simulated shooter and the group estimates, recorded
// bit for bit. The same seed must give the same numbers on every machine and in every
// version, so the order of the draws and of every floating-point operation behind them is
// fixed; any reordering shows here first. The expected values were recorded from the plain
// one-draw-at-a-time implementation.

#include "engine/Ballistics.h"
#include "engine/Shot.h"
#include "support/LaneWidth.h"
#include "tlmath/Rand.h"
#include "tlmath/TLStats.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace
{
constexpr double YARD = 3 * 12 * 0.0254;
constexpr double FPS = 12 * 0.0254;
constexpr double MOA = 3.141592653589793 / 180 / 60;
constexpr double MPH = 1609.344 / 3600;

std::uint64_t Bits(double d)
{
    std::uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    return u;
}

// FNV-1a over the bit patterns, so that one number stands for a whole sequence.
struct Hash
{
    std::uint64_t h = 0xcbf29ce484222325u;
    void Add(std::uint64_t u)
    {
        for (int i = 0; i < 8; ++i)
        {
            h ^= (u >> (8 * i)) & 0xFFu;
            h *= 0x100000001b3u;
        }
    }
    void Add(double d) { Add(Bits(d)); }
};

// Exact text of a double, as a literal that can be pasted into the tables.
std::string Hex(double d)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%a", d);
    return buf;
}

std::string Hex(std::uint64_t u)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%016" PRIx64, u);
    return buf;
}

#define EXPECT_BITS(actual, expected)                                                              \
    EXPECT_EQ(Bits(actual), Bits(expected)) << #actual << " = " << Hex(actual)

// Problems that reach every branch of the evaluation a shot goes through.
struct Problem
{
    const char* name;
    double range;        // m
    double velocity;     // m/s; 0 keeps the default
    double velocitySDev; // m/s; negative keeps the default
    double accuracy;     // rad; negative keeps the default
    double windSpeed;    // m/s; negative keeps the default wind
    double windDirection;
    double windError; // m/s; negative keeps the default
    double incline;
};

const Problem PROBLEMS[] = {
    {"default at 300 yd", 300 * YARD, 0, -1, -1, -1, 0, -1, 0},
    // The bullet slows through the lower zones before the range.
    {"1200 yd", 1200 * YARD, 0, -1, -1, 10 * MPH, 1.2, -1, 0},
    // Muzzle velocities on both sides of a zone bound.
    {"zone bound", 200 * YARD, 1400 * FPS, 30 * FPS, 2 * MOA, 5 * MPH, -0.7, 1.5, 0.2},
    // Slow enough to fall below 100 ft/s: the failed evaluation's state is used as it is.
    {"failing", 2000 * YARD, 500 * FPS, 10 * FPS, -1, 3, 2.0, -1, -0.1},
    {"range 0", 0.0, 0, -1, -1, 3, 1.0, -1, 0},
};

Ballistics Build(const Problem& p)
{
    Ballistics b;
    Cartridge c = b.GetCartridge();
    if (p.velocity > 0)
        c.SetMuzzleVelocity(p.velocity);
    if (p.velocitySDev >= 0)
        c.SetMuzzleVelocitySDev(p.velocitySDev);
    if (p.accuracy >= 0)
        c.SetAccuracyValue(p.accuracy);
    b.SetCartridge(c);
    Conditions k = b.GetConditions();
    if (p.windSpeed >= 0)
        k.SetWind(p.windSpeed, p.windDirection);
    if (p.windError >= 0)
        k.SetWindSpeedError(p.windError);
    k.SetIncline(p.incline);
    b.SetConditions(k);
    b.CalcAtRange(p.range);
    return b;
}

// Every pair in order, the last point first; a pair replaces the best only when farther.
Coord2 FullScanSpread(const std::vector<Coord2>& p)
{
    const int n = static_cast<int>(p.size());
    if (n < 1)
        return Coord2();
    double dBest = 0.0;
    int bi = 0, bj = 0;
    for (int i = n - 1; i >= 1; --i)
        for (int j = i - 1; j >= 0; --j)
        {
            const double dx = p[i].x - p[j].x;
            const double dy = p[j].y - p[i].y;
            const double d = dx * dx + dy * dy;
            if (dBest < d)
            {
                dBest = d;
                bi = i;
                bj = j;
            }
        }
    const Coord2 v = p[bi] - p[bj];
    return v.x < 0 ? -v : v;
}

void SetGroups(Ballistics& b, int iShots, double dDesired, int iSimulations)
{
    Conditions k = b.GetConditions();
    k.SetShotsPerGroup(iShots);
    k.SetDesiredGroupEnabled(true);
    k.SetDesiredGroupSize(dDesired);
    k.SetGroupSimulations(iSimulations);
    const double r = b.GetRange();
    b.SetConditions(k);
    b.CalcAtRange(r);
}
} // namespace

TEST(GroupEstimatesGolden, NormalAndUniformSequences)
{
    struct Case
    {
        std::uint32_t seed;
        double sdev, mean;
        std::uint64_t normals;  // 10000 NextReal
        std::uint64_t integers; // 1000 NextInt after them
        std::uint64_t uniforms; // 10000 NextReal of a plain generator scaled to pi
    } const cases[] = {
        {0, 1.0, 0.0, 0x0b964e5755fd57c0, 0xf992cb6acbac20d5, 0x8a6b72e14ff842f5},
        {1, 2.5, 100.0, 0xa8826c26fbc5f699, 0x40d23a9ed762e481, 0x86924fbc14e5330f},
        {0xDEADF00Du, 0.01, -3.0, 0xa63c11a6064a6665, 0xa1acbf163685f705, 0x5b1fce9f7371d81a},
        {0xFFFFFFFFu, 40.0, 0.25, 0xa8097f7737da6458, 0xdc87f491ad16cea1, 0xe3a35977acc98a82},
    };
    // The generators step four or eight at a time, as far as the processor allows: the same
    // values with either kernel.
    for (const RandKernel kernel : KernelsToTest())
        for (const auto& c : cases)
        {
            SCOPED_TRACE(KernelName(kernel));
            RandomNormal n(c.sdev, c.mean, kernel);
            n.Seed(c.seed);
            Hash hn, hi, hu;
            for (int k = 0; k < 10000; ++k)
                hn.Add(n.NextReal());
            for (int k = 0; k < 1000; ++k)
                hi.Add(static_cast<std::uint64_t>(n.NextInt()));
            // A copy goes on with the same values, and reseeding starts the stream again.
            RandomNormal copy = n;
            Hash hc, hr;
            for (int k = 0; k < 100; ++k)
                hc.Add(copy.NextReal());
            n.Seed(c.seed);
            for (int k = 0; k < 10000; ++k)
                hr.Add(n.NextReal());
            EXPECT_EQ(hr.h, c.normals) << c.seed << " after reseeding";
            n.Seed(c.seed);
            for (int k = 0; k < 10000 + 1000; ++k) // as many as the copy's original had drawn
                n.NextReal();
            Hash hd;
            for (int k = 0; k < 100; ++k)
                hd.Add(n.NextReal());
            EXPECT_EQ(hc.h, hd.h) << c.seed << " copy";

            Random u;
            u.Seed(c.seed);
            u.SetMaxReal(3.141592653589793);
            for (int k = 0; k < 10000; ++k)
                hu.Add(u.NextReal());
            EXPECT_EQ(hn.h, c.normals) << c.seed << " normals " << Hex(hn.h);
            EXPECT_EQ(hi.h, c.integers) << c.seed << " integers " << Hex(hi.h);
            EXPECT_EQ(hu.h, c.uniforms) << c.seed << " uniforms " << Hex(hu.h);
        }
}

TEST(GroupEstimatesGolden, FirstShots)
{
    struct Case
    {
        int problem;
        std::uint32_t seed;
        double x0, y0;       // the first impact
        std::uint64_t shots; // the first 20 impacts
    } const cases[] = {
        {0, 0, 0x1.59d12ca846c29p-3, 0x1.fe5d183f52d1ap-6, 0xc16ca4f1cd366fef},
        {0, 12345, 0x1.a5156a64b2881p-3, -0x1.ef390df907092p-6, 0xb3b4561bf3f2ab0b},
        {1, 0, 0x1.df859bb1edd1dp+1, -0x1.48f18810f79bep+4, 0x895ecf6456de7266},
        {1, 0x80000001u, 0x1.28eebe9b7f612p+2, -0x1.488a94c3e000fp+4, 0x346641c90666b15e},
        {2, 0, 0x1.7f8f0ac96afeep-8, -0x1.d72c10069f544p-2, 0xba22206ef10dace2},
        {2, 777, 0x1.05a3cd6972c41p-4, -0x1.1397c0f1fe72bp-1, 0x4ed74519728527a2},
        {3, 0, 0x1.b85e4b864da63p+3, -0x1.60eb0650ba74ep+10, 0xfe808246531acf84},
        {4, 0, 0x0p+0, -0x1.381d7dbf487fcp-5, 0xfd18711c1e189c85},
    };
    for (const RandKernel kernel : KernelsToTest())
        for (const auto& c : cases)
        {
            const Problem& p = PROBLEMS[c.problem];
            SCOPED_TRACE(KernelName(kernel));
            CShot shot(Build(p), c.seed, kernel);
            Hash h;
            Coord2 first;
            for (int k = 0; k < 20; ++k)
            {
                const Coord2 v = shot.Fire();
                if (k == 0)
                    first = v;
                h.Add(v.x);
                h.Add(v.y);
            }
            SCOPED_TRACE(std::string(p.name) + " seed " + std::to_string(c.seed));
            EXPECT_BITS(first.x, c.x0);
            EXPECT_BITS(first.y, c.y0);
            EXPECT_EQ(h.h, c.shots) << Hex(h.h);
        }
}

TEST(GroupEstimatesGolden, GroupSizeAndHitProbability)
{
    struct Case
    {
        int problem;
        int shots;
        double desired; // rad
        int simulations;
        double groupSize, hitProbability;
        double spreadX, spreadY; // extreme spread of the first group of that many shots
    } const cases[] = {
        {0, 5, 1.5 * MOA, 500, 0x1.ade6abc72927p-4, 0x1.820c49ba5e354p-1, 0x1.cfad729d9d18p-7,
         -0x1.0bb8d404debdfp-4},
        {0, 100, 2.6 * MOA, 200, 0x1.c9589dd6b4587p-3, 0x1.4a3d70a3d70a4p-1, 0x1.eda1ed5b43852p-3,
         -0x1.765a512cc8b55p-4},
        {1, 10, 5.5 * MOA, 300, 0x1.d18b590958678p+0, 0x1.b4e81b4e81b4fp-2, 0x1.36b2504996766p+0,
         0x1.0ec88eb9e64p-5},
        {2, 2, 2.5 * MOA, 1000, 0x1.26a39aca1829ep-3, 0x1.d1eb851eb851fp-2, 0x1.1a4e21e86192dp-3,
         -0x1.d3682749d58ecp-4},
        {2, 100, 9.5 * MOA, 100, 0x1.1992faae83ad9p-1, 0x1.c28f5c28f5c29p-3, 0x1.151fdcb2e7ff4p-4,
         -0x1.1b63d7b8628dep-1},
        {3, 20, 300 * MOA, 200, 0x1.65ee8ccc5d5e2p+7, 0x1.ae147ae147ae1p-4, 0x1.1ef5eb6c9769p+1,
         0x1.702f4daa3a8b8p+7},
        {4, 5, 1 * MOA, 200, 0x0p+0, 0x1p+0, 0x0p+0, 0x0p+0},
    };
    for (const auto& c : cases)
    {
        const Problem& p = PROBLEMS[c.problem];
        Ballistics b = Build(p);
        SetGroups(b, c.shots, c.desired, c.simulations);
        SCOPED_TRACE(std::string(p.name) + " " + std::to_string(c.shots) + " shots");
        EXPECT_BITS(b.GroupSize().meters(), c.groupSize);
        EXPECT_BITS(b.HitProbability(), c.hitProbability);

        CShot shot(b, 0);
        CCoord2Stats stats;
        for (int k = 0; k < c.shots; ++k)
            stats.Add(shot.Fire());
        const Coord2 v = stats.ExtremeSpread();
        EXPECT_BITS(v.x, c.spreadX);
        EXPECT_BITS(v.y, c.spreadY);
    }
}

TEST(GroupEstimatesGolden, ExtremeSpreadIsThatOfTheFullScan)
{
    // Clouds of shots, and sets full of equal distances where only the order decides.
    std::vector<std::vector<Coord2>> sets;
    RandomNormal g(1.0, 0.0);
    Random u;
    for (std::uint32_t seed = 1; seed <= 40; ++seed)
    {
        g.Seed(seed);
        u.Seed(seed);
        const int n = 2 + static_cast<int>(u.NextInt(98));
        std::vector<Coord2> cloud, grid, ring;
        for (int k = 0; k < n; ++k)
        {
            const double x = g.NextReal();
            cloud.emplace_back(x * (seed % 3 + 1), g.NextReal() * 1e-3);
            grid.emplace_back(static_cast<double>(u.NextInt(3)), static_cast<double>(u.NextInt(2)));
            const double a = 2 * 3.141592653589793 * (k % 8) / 8;
            ring.emplace_back(std::cos(a), std::sin(a));
        }
        sets.push_back(cloud);
        sets.push_back(grid);
        sets.push_back(ring);
    }
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    sets.push_back({{1e300, 0}, {-1e300, 0}, {0, 1e300}, {0, -1e300}, {1, 1}}); // overflowing
    sets.push_back({{0, 0}, {1, 1}, {nan, 0}, {2, 0}});
    sets.push_back({{0, 0}, {1, 1}, {0, inf}, {2, 0}});
    sets.push_back({{nan, nan}, {1, 1}});
    sets.push_back({{-0.0, 0}, {0.0, -0.0}, {-0.0, -0.0}});
    sets.push_back({{5, 5}});
    for (std::size_t k = 0; k < sets.size(); ++k)
    {
        CCoord2Stats stats;
        for (const Coord2& p : sets[k])
            stats.Add(p);
        const Coord2 v = stats.ExtremeSpread();
        const Coord2 w = FullScanSpread(sets[k]);
        EXPECT_BITS(v.x, w.x) << " set " << k;
        EXPECT_BITS(v.y, w.y) << " set " << k;
    }
}
