/*
 * Checks that simulated shots repeat for a given seed and land at the computed trajectory's point
 * plus a random polar offset. A test takes a Ballistics already calculated at a range, builds a
 * CShot from it and a seed, and calls Fire repeatedly. Each call advances the random streams, so a
 * shot depends on those before it. Comparisons are bit-exact apart from the count of low shots, so
 * the expected values must be computed with the same steps in the same order as the engine's.
 */
#include "engine/Shot.h"
#include "engine/Ballistics.h"
#include "support/NoSpread.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
constexpr double YARD = 3 * 12 * 0.0254;

Ballistics DefaultAt(double range)
{
    Ballistics b;
    b.CalcAtRange(range);
    return b;
}

// One CShot serves all n calls; a new one for each call would restart the streams and repeat the
// first shot.
std::vector<Coord2> Fire(const Ballistics& b, std::uint32_t ulSeed, int n)
{
    CShot shot(b, ulSeed);
    std::vector<Coord2> out;
    for (int i = 0; i < n; ++i)
        out.push_back(shot.Fire());
    return out;
}

void ExpectSame(const std::vector<Coord2>& a, const std::vector<Coord2>& b)
{
    // A fatal check, because the loop below indexes b by the size of a.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        EXPECT_EQ(a[i].x, b[i].x) << i;
        EXPECT_EQ(a[i].y, b[i].y) << i;
    }
}
} // namespace

TEST(Shot, SeedZeroIsTheDefaultSeedAndStreamsRepeat)
{
    const Ballistics b = DefaultAt(300 * YARD);
    const auto zero = Fire(b, 0, 50);
    ExpectSame(zero, Fire(b, 0xDEADF00Du, 50));
    // Equal objects built independently give the same shots.
    ExpectSame(zero, Fire(DefaultAt(300 * YARD), 0, 50));
    // Another seed gives other shots.
    const auto other = Fire(b, 1, 50);
    EXPECT_NE(zero[0].x, other[0].x);
}

TEST(Shot, DrawsInTheDocumentedOrder)
{
    // Rebuilt from plain generators: seeds for velocity, wind, direction and dispersion in
    // that order; per shot dispersion, direction, wind, velocity.
    const double R = 250 * YARD;
    Ballistics b = DefaultAt(R);
    const std::uint32_t ulSeed = 12345;

    // The four seeds come from one seeder, so swapping two Seed lines would hand each generator
    // the other's seed.
    Random seeder;
    seeder.Seed(ulSeed);
    RandomNormal velocity, wind, dispersion;
    Random direction;
    velocity.Seed(seeder.NextInt());
    wind.Seed(seeder.NextInt());
    direction.Seed(seeder.NextInt());
    dispersion.Seed(seeder.NextInt());
    const Cartridge& c = b.GetCartridge();
    const Conditions& k = b.GetConditions();
    velocity.SetMean(c.GetMuzzleVelocity());
    velocity.SetStdDev(c.GetMuzzleVelocitySDev());
    wind.SetMean(k.GetWindSpeed());
    wind.SetStdDev(k.GetWindSpeedError());
    dispersion.SetMean(0);
    dispersion.SetStdDev(c.GetAccuracyValue());
    direction.SetMaxReal(3.141592653589793);

    CShot shot(b, ulSeed);
    for (int i = 0; i < 20; ++i)
    {
        const double a = dispersion.NextReal();
        // The dispersion draw is an angle in radians: at 250 yd (228.6 m) 0.001 gives an offset of
        // about 0.229 m.
        const double rho = std::tan(a) * R;
        const double theta = direction.NextReal();
        Conditions k2 = k;
        k2.SetWind(wind.NextReal(), k.GetWindDirection());
        Cartridge c2 = c;
        c2.SetMuzzleVelocity(velocity.NextReal());
        // Starts again from b, already at R, so no shot inherits another's wind or velocity.
        // CalcAtRange is not called again: Height and Windage must follow the new conditions and
        // cartridge by themselves.
        Ballistics e = b;
        e.SetConditions(k2);
        e.SetCartridge(c2);
        const Coord2 got = shot.Fire();
        EXPECT_EQ(got.x, rho * std::cos(theta) + e.Windage().meters()) << i;
        EXPECT_EQ(got.y, rho * std::sin(theta) + e.Height().meters()) << i;
    }
}

TEST(Shot, WithoutSpreadEveryShotHitsTheMeanPoint)
{
    Ballistics b = DefaultAt(400 * YARD);
    RemoveSpread(b);
    const double dWindage = b.Windage().meters();
    const double dHeight = b.Height().meters();
    // With zero windage the x check below would pass even if Fire left the windage out.
    ASSERT_NE(dWindage, 0.0);

    CShot shot(b, 77);
    for (int i = 0; i < 10; ++i)
    {
        const Coord2 p = shot.Fire();
        EXPECT_EQ(p.x, dWindage);
        EXPECT_EQ(p.y, dHeight);
    }
}

TEST(Shot, DispersionCoversEveryDirectionAndLeavesTheCallerAlone)
{
    // Only the bullet's dispersion: directions are drawn in 0..pi, negative angles put the
    // offset below the mean point as often as above it.
    Ballistics b = DefaultAt(100 * YARD);
    RemoveSpread(b, {.bVelocity = false, .bWind = false, .bDispersion = true});
    const double dHeight = b.Height().meters();
    const double dVelocity = b.GetVelocity();

    CShot shot(b, 3);
    int iBelow = 0;
    const int N = 2000;
    for (int i = 0; i < N; ++i)
        if (shot.Fire().y < dHeight)
            ++iBelow;
    // About 1000 of the 2000 shots should fall below, with a standard deviation near 22, so the
    // bounds of 800 and 1200 are wide. Offsets to one side only would give 0 or 2000.
    EXPECT_GT(iBelow, N * 4 / 10);
    EXPECT_LT(iBelow, N * 6 / 10);
    EXPECT_EQ(b.GetVelocity(), dVelocity);
    EXPECT_EQ(b.GetRange(), 100 * YARD);
}
