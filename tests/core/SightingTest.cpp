#include "engine/Ballistics.h"
#include "support/ShootingProblems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace
{
constexpr double YARD = 3 * 12 * 0.0254;

const double MOA = Angle(1, AngleUnit::MOA).radians();
const double INCH = 0.0254;

double Yards(double y)
{
    return Length(y, LengthUnit::Yard).meters();
}

double HeightAt(Ballistics b, double range)
{
    b.CalcAtRange(range);
    return b.Height().meters();
}

Ballistics WithAngle(double effective)
{
    Ballistics b;
    b.ApplySightAngle(effective);
    return b;
}
} // namespace

TEST(Sighting, DefaultProblem)
{
    Ballistics b;
    EXPECT_NEAR(b.MidrangeHeight() / INCH, 7.50, 0.005);
    EXPECT_NEAR(b.MidrangeDistance() / Yards(1), 164.6, 0.05);

    const double far = b.FarZero();
    EXPECT_NEAR(far / Yards(1), 302.7, 0.05);
    // The far zero is the last range found at or above the line of sight.
    EXPECT_GE(HeightAt(b, far), 0);
    EXPECT_NEAR(HeightAt(b, far) / INCH, 0.01, 0.005);

    EXPECT_NEAR(b.NearZero() / Yards(1), 14.9, 0.05);

    const double pbr = b.PointBlankRange();
    EXPECT_NEAR(pbr / Yards(1), 357, 0.5);
    EXPECT_NEAR(HeightAt(b, pbr) / INCH, -7.6, 0.05);

    // Queries leave the state at the current range alone.
    EXPECT_EQ(b.GetRange(), 0);
    // The caches live until ResetSighting.
    EXPECT_EQ(b.GetCachedFarZero(), far);
    EXPECT_GT(b.GetCachedMidrangeDistance(), 0);
    b.ResetSighting();
    EXPECT_EQ(b.GetCachedFarZero(), 0);
    EXPECT_EQ(b.GetCachedMidrangeDistance(), 0);
    EXPECT_EQ(b.GetCachedMidrangeHeight(), -2 * b.GetFirearm().GetSightHeight());
}

TEST(Sighting, TrajectoryThatNeverRises)
{
    Ballistics b = WithAngle(0);
    EXPECT_EQ(b.MidrangeHeight(), -b.GetFirearm().GetSightHeight());
    EXPECT_EQ(b.MidrangeDistance(), 0);
    EXPECT_EQ(b.FarZero(), 0);
    EXPECT_EQ(b.NearZero(), 0);
    EXPECT_EQ(b.PointBlankRange(), 0);
}

TEST(Sighting, PointBlankRangeOfAGrazingTrajectory)
{
    // Find an angle whose highest point lies between 0 and 0.01 inch above the line of sight.
    double lo = 0, hi = 10 * MOA, h = 0;
    Ballistics b;
    for (int i = 0; i < 200; ++i)
    {
        const double mid = 0.5 * (lo + hi);
        b = WithAngle(mid);
        h = b.MidrangeHeight();
        if (h > 0.009 * INCH)
            hi = mid;
        else if (h < 0.001 * INCH)
            lo = mid;
        else
            break;
    }
    ASSERT_GT(h, 0);
    ASSERT_LE(h / INCH, 0.01);
    EXPECT_EQ(b.PointBlankRange(), b.MidrangeDistance());
}

TEST(Sighting, ZeroRange)
{
    Ballistics b;
    b.CalcAtRange(Yards(50));
    EXPECT_EQ(b.SetZeroRange(0.5), 0);
    EXPECT_EQ(b.GetSightAngle(), 10 * MOA);
    EXPECT_EQ(b.GetRange(), Yards(50));

    const double a = b.SetZeroRange(Yards(100));
    EXPECT_GT(a, 0);
    EXPECT_EQ(b.GetSightAngle(), a);
    // The solver leaves the object at the zero range, where the bullet is level with the line
    // of sight up to drop x (1 - cos a).
    EXPECT_EQ(b.GetRange(), Yards(100));
    EXPECT_NEAR(b.Height().meters(), b.GetDrop() * (1 - std::cos(a)), 1e-12);
    EXPECT_NEAR(b.Height().meters() / INCH, 2e-6, 1e-6);

    // On an inclined line of sight the solver uses cos(incline): close, not exact.
    Ballistics up;
    Conditions k = up.GetConditions();
    k.SetIncline(Angle(30, AngleUnit::Degree).radians());
    up.SetConditions(k);
    ASSERT_GT(up.SetZeroRange(Yards(100)), 0);
    EXPECT_NEAR(up.Height().meters(), 0, 1e-4);

    // A range where the bullet is slower than 100 ft/s cannot be a zero.
    Ballistics slow;
    EXPECT_EQ(slow.SetZeroRange(Yards(20000)), 0);
    EXPECT_EQ(slow.GetSightAngle(), 10 * MOA);
}

// A zero solved to the shown precision: the far zero, found by a search that stops up to a
// tenth of a metre short of the crossing, shows the range asked for in tenths of its unit,
// where the plain solve shows a tenth less; the bullet still meets the line of sight there.
TEST(Sighting, ZeroSolvedToTheShownTenth)
{
    struct Case
    {
        double range;   // metres
        double unit;    // metres per shown unit
        double mvFps;   // muzzle velocity
        double sightIn; // sight height
        const char* shown;
    };
    const Case cases[] = {
        {Yards(100), Yards(1), 2400, 2.0, "100.0"},
        {Yards(200), Yards(1), 3000, 1.5, "200.0"},
        {200.0, 1.0, 3000, 1.5, "200.0"},
    };
    for (const Case& c : cases)
    {
        Ballistics b;
        Cartridge cartridge = b.GetCartridge();
        cartridge.SetMuzzleVelocity(c.mvFps * 0.3048);
        b.SetCartridge(cartridge);
        Firearm firearm = b.GetFirearm();
        firearm.SetSightHeight(c.sightIn * INCH);
        b.SetFirearm(firearm);
        char sz[32];

        Ballistics plain(b);
        ASSERT_GT(plain.SolveSightAngle(c.range, 0), 0);
        std::snprintf(sz, sizeof sz, "%.1f", plain.FarZero() / c.unit);
        EXPECT_STRNE(sz, c.shown) << c.shown; // the fault this solve mends

        const double a = b.SolveZeroShown(c.range, 0.05 * c.unit);
        ASSERT_GT(a, 0);
        EXPECT_EQ(b.GetSightAngle(), a);
        std::snprintf(sz, sizeof sz, "%.1f", b.FarZero() / c.unit);
        EXPECT_STREQ(sz, c.shown);
        // Moved out by at most a tenth of a metre: level with the sight within 0.01 in.
        EXPECT_NEAR(HeightAt(b, c.range) / INCH, 0, 0.01) << c.shown;

        // The firearm's zero range is solved to the shown tenth too, in the zone model and
        // on a drag table.
        for (const DragModel model : {DragModel::Zone, DragModel::G1})
        {
            Ballistics zeroed(plain);
            zeroed.SetDragModel(model);
            firearm.SetZeroRange(c.range);
            zeroed.SetFirearm(firearm);
            ASSERT_TRUE(zeroed.ApplyZeroRange());
            std::snprintf(sz, sizeof sz, "%.1f", zeroed.FarZero() / c.unit);
            EXPECT_STREQ(sz, c.shown) << static_cast<int>(model);
        }
    }

    // Short of the highest point the crossing is the near zero: the plain solve's angle.
    Ballistics near;
    Ballistics plain;
    EXPECT_EQ(near.SolveZeroShown(Yards(30), 0.05 * Yards(1)), plain.SolveSightAngle(Yards(30), 0));
    // A range the bullet cannot reach has no zero.
    EXPECT_EQ(near.SolveZeroShown(Yards(20000), 0.05), 0);
}

TEST(Sighting, MidrangeHeightAndPointBlankSize)
{
    Ballistics b;
    EXPECT_EQ(b.SetMidrangeHeight(-0.0381 - 1e-6), 0);
    EXPECT_EQ(b.GetSightAngle(), 10 * MOA);
    EXPECT_EQ(b.SetMidrangeHeight(100), 0); // beyond what 128 MOA gives
    EXPECT_EQ(b.GetSightAngle(), 10 * MOA);

    const double a = b.SetMidrangeHeight(3 * INCH);
    EXPECT_GT(a, 0);
    EXPECT_EQ(b.GetSightAngle(), a);
    EXPECT_EQ(b.GetCachedMidrangeDistance(), 0); // the applied angle reset the caches
    // 0.05 MOA of resolution near the highest point is a few hundredths of an inch.
    EXPECT_NEAR(b.MidrangeHeight() / INCH, 3, 0.05);
    // The resolution grid: whole multiples of 128 MOA / 4096.
    EXPECT_NEAR(std::fmod(a / MOA, 128.0 / 4096), 0, 1e-9);

    Ballistics s;
    EXPECT_EQ(s.SetPointBlankSize(6 * INCH), a);
}

TEST(Sighting, MidrangeDistance)
{
    Ballistics b;
    const double d = b.MidrangeDistance();
    // Within an inch of the current distance nothing changes.
    EXPECT_EQ(b.SetMidrangeDistance(d + 0.5 * INCH), 10 * MOA);
    EXPECT_EQ(b.GetCachedMidrangeDistance(), d);

    const double a = b.SetMidrangeDistance(Yards(150));
    EXPECT_GT(a, 0);
    EXPECT_LT(a, 10 * MOA);
    EXPECT_NEAR(b.MidrangeDistance() / Yards(1), 150, 1.5);
    EXPECT_EQ(b.SetMidrangeDistance(Yards(100000)), 0);
    EXPECT_EQ(b.GetSightAngle(), a);
}

TEST(Sighting, NearZeroAndPointBlankRange)
{
    Ballistics b;
    const double a = b.SetNearZero(Yards(25));
    EXPECT_GT(a, 0);
    EXPECT_NEAR(b.NearZero(), Yards(25), 1);

    // Closer than 128 MOA of extra elevation allows, and beyond the midrange distance of the
    // trajectory that just touches the line of sight: both refused, nothing changes.
    for (double y : {0.5, 1000.0, 0.0, -3.0})
    {
        Ballistics c;
        EXPECT_EQ(c.SetNearZero(Yards(y)), 0) << y;
        EXPECT_EQ(c.GetSightAngle(), 10 * MOA) << y;
    }

    Ballistics p;
    const double ap = p.SetPointBlankRange(Yards(300));
    EXPECT_GT(ap, 0);
    EXPECT_LT(ap, 10 * MOA);
    EXPECT_NEAR(p.PointBlankRange() / Yards(1), 300, 2);
    for (double y : {10.0, 100000.0})
    {
        Ballistics c;
        EXPECT_EQ(c.SetPointBlankRange(Yards(y)), 0) << y;
        EXPECT_EQ(c.GetSightAngle(), 10 * MOA) << y;
    }
}

TEST(Sighting, ZeroRangesAgreeWithIndependentReport)
{
    // A .223 carbine (3020 ft/s, BC 0.307, 62 gr, sight 2.5 in) zeroed at several ranges; the
    // figures come from an independent implementation, as printed.
    Ballistics base;
    Cartridge c = base.GetCartridge();
    c.SetMuzzleVelocity(Velocity::FromFps(3020).mps());
    c.SetBC(0.307);
    c.SetMass(Mass(62, MassUnit::Grain).kilograms());
    Firearm f = base.GetFirearm();
    f.SetSightHeight(2.5 * INCH);
    base.SetFirearm(f);
    base.SetCartridge(c);

    struct Case
    {
        double zeroYards;
        double angleMoa, nearYards, midInches, midYards, pbrYards;
    };
    const Case cases[] = {
        {25, 10.01, 25.0, 9.7, 214.5, 442},   {100, 4.35, 100.0, 0.0, 106.1, 106},
        {150, 4.64, 74.1, 0.4, 112.6, 165},   {300, 7.71, 33.7, 5.0, 173.8, 349},
        {400, 10.70, 23.3, 11.2, 225.9, 467},
    };
    for (const Case& k : cases)
    {
        Ballistics b = base;
        ASSERT_GT(b.SetZeroRange(Yards(k.zeroYards)), 0) << k.zeroYards;
        EXPECT_NEAR(Angle(b.GetFirearm().GetSightAngle()).moa(), k.angleMoa, 0.01) << k.zeroYards;
        EXPECT_NEAR(b.NearZero() / Yards(1), k.nearYards, 0.1) << k.zeroYards;
        EXPECT_NEAR(b.MidrangeHeight() / INCH, k.midInches, 0.1) << k.zeroYards;
        EXPECT_NEAR(b.MidrangeDistance() / Yards(1), k.midYards, 0.1) << k.zeroYards;
        EXPECT_NEAR(b.PointBlankRange() / Yards(1), k.pbrYards, 1) << k.zeroYards;
    }
    Ballistics far = base;
    EXPECT_EQ(far.SetZeroRange(Yards(30000)), 0);
    EXPECT_EQ(far.GetSightAngle(), base.GetSightAngle());
}

TEST(Sighting, SightInQuantities)
{
    struct Case
    {
        int iProblem;
        double dMidrangeHeight, dMidrangeDistance, dFarZero, dNearZero, dPointBlankRange;
    } const cases[] = {
        {0, 0.19056429921136175, 150.53349609374996, 276.80302734374993, 13.646827302145939,
         326.76556402383812},
        {1, 0.28267034049152651, 208.71210937499995, 384.49335937499995, 13.474036068921137,
         453.10661562237965},
        {2, 0.24247280614113073, 91.5234375, 168.96484375, 6.7793167978172022, 197.87430415372526},
        {3, 0.24247284215636469, 91.5234375, 168.96484375, 6.7793072076689036, 197.87462349130374},
        {4, 0.55782206468116002, 93.3544921875, 177.8271484375, 1.1148007408524534,
         205.66235747247782},
        {5, 0.51314476769776141, 86.5869140625, 165.3955078125, 1.1071509830956934,
         193.89188114152935},
        {6, 0.59041302374088755, 80.5078125, 155.703125, 0.8781315056787462, 185.4011455603399},
        {7, 0.15328599022720085, 170.7275390625, 311.3525390625, 23.305959479818306,
         367.92613093573368},
        {8, 0.29567770191644471, 181.46132812499999, 335.46523437500002, 11.216791726642107,
         395.73593476264682},
    };
    for (const auto& c : cases)
    {
        Ballistics b = ProblemBallistics(PROBLEMS[c.iProblem]);
        b.CalcAtRange(2500 * YARD);
        SCOPED_TRACE(testing::Message() << "problem " << c.iProblem);
        EXPECT_DOUBLE_EQ(b.MidrangeHeight(), c.dMidrangeHeight);
        EXPECT_DOUBLE_EQ(b.MidrangeDistance(), c.dMidrangeDistance);
        EXPECT_DOUBLE_EQ(b.FarZero(), c.dFarZero);
        EXPECT_DOUBLE_EQ(b.NearZero(), c.dNearZero);
        EXPECT_DOUBLE_EQ(b.PointBlankRange(), c.dPointBlankRange);
    }
}

TEST(Sighting, SightAngleSolvers)
{
    // Zero at 100 yd, midrange height 3 in, midrange distance 150 yd, point-blank range
    // 250 yd, near zero 20 yd (returned, and the angle left set after its final check).
    struct Case
    {
        int iProblem;
        double dZero, dMidrangeHeight, dMidrangeDistance, dPointBlank, dNearZero, dNearZeroSet;
    } const cases[] = {
        {0, 0.0012311836678724701, 0.0020271272041392473, 0.0026089036214706901,
         0.0020362174606600508, 0.0022384756682479346, 0.0022384756682479346},
        {1, 0.00097962267240534438, 0.0016907877128695065, 0.0017907805345983481,
         0.0014726215563702154, 0.0021907518215137163, 0.0021907518215137163},
        {2, 0.0031661546857565757, 0.003636102608321519, 0.0094629570381567548,
         0.0068904144427692788, 0.0025861779801686796, 0.0025861779801686796},
        {3, 0.0031661542926438423, 0.003636102608321519, 0.0094629570381567548,
         0.0068904144427692788, 0.0025861779801686796, 0.0025861779801686796},
        {4, 0.0055388756927398754, 0.0044360451821522538, 0.018344137658982067,
         0.013280864776894351, 0, 0.011635528346628864},
        {5, 0.0060441826040388011, 0.0046542113386515444, 0.019953113063164336,
         0.014226251455057945, 0, 0.011635528346628864},
        {6, 0.0082189985451748392, 0.0054723344255238867, 0.026452646475539052,
         0.018480491506794122, 0, 0.01454441043328608},
        {7, 0.0011462876754300365, 0.0018180513041607595, 0.0018362318172023672,
         0.001572614378099057, 0.0028929741377458108, 0.0028929741377458108},
        {8, 0.0012034296940145982, 0.0019907661780560319, 0.0025270913127834558,
         0.0019816759215352279, 0.0022339305399875346, 0.0022339305399875346},
    };
    for (const auto& c : cases)
    {
        const Ballistics b = ProblemBallistics(PROBLEMS[c.iProblem]);
        SCOPED_TRACE(testing::Message() << "problem " << c.iProblem);
        Ballistics s = b;
        EXPECT_DOUBLE_EQ(s.SetZeroRange(100 * YARD), c.dZero);
        s = b;
        EXPECT_DOUBLE_EQ(s.SetMidrangeHeight(3 * 0.0254), c.dMidrangeHeight);
        s = b;
        EXPECT_DOUBLE_EQ(s.SetMidrangeDistance(150 * YARD), c.dMidrangeDistance);
        s = b;
        EXPECT_DOUBLE_EQ(s.SetPointBlankRange(250 * YARD), c.dPointBlank);
        s = b;
        EXPECT_DOUBLE_EQ(s.SetNearZero(20 * YARD), c.dNearZero);
        EXPECT_DOUBLE_EQ(s.GetSightAngle(), c.dNearZeroSet);
    }
}
