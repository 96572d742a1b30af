#include "engine/Ballistics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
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
