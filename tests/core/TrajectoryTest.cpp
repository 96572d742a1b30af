#include "engine/Ballistics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const double MOA = Angle(1, AngleUnit::MOA).radians();

double Yards(double y)
{
    return Length(y, LengthUnit::Yard).meters();
}

Ballistics WithMuzzleVelocity(double fps)
{
    Ballistics b;
    Cartridge c = b.GetCartridge();
    c.SetMuzzleVelocity(Velocity::FromFps(fps).mps());
    b.SetCartridge(c);
    return b;
}

Ballistics WithConditions(double altitudeFt, double fahrenheit, double inHg)
{
    Ballistics b;
    Conditions k = b.GetConditions();
    k.SetAltitude(Length(altitudeFt, LengthUnit::Foot).meters());
    k.SetTemperature(Temperature(fahrenheit, TemperatureUnit::Fahrenheit));
    k.SetBarometer(Pressure(inHg, PressureUnit::InchHg).pascals());
    b.SetConditions(k);
    return b;
}
} // namespace

TEST(Trajectory, ZoneConstants)
{
    const Ballistics std = WithConditions(0, 59, 29.53);
    EXPECT_DOUBLE_EQ(std.GetCorrectedBC(), 0.462);
    EXPECT_NEAR(std.GetG(), 41.68211, 1e-5);
    EXPECT_DOUBLE_EQ(std.GetG(), std::sqrt(54 * 32.17404855643044));
    EXPECT_EQ(std.GetN(), 0.5);
    EXPECT_NEAR(std.GetF(), 3834.6, 1e-9);

    const Ballistics high = WithConditions(5000, 59, 29.53);
    EXPECT_NEAR(high.GetCorrectedBC() / 0.462, 1.21259, 5e-6);
    EXPECT_DOUBLE_EQ(high.GetCorrectedBC() / 0.462,
                     std::exp(5000 / 31654.0) * 518.69 / (518.69 - 17.74225));

    // One inch of mercury above standard acts like 17.5 F colder.
    EXPECT_DOUBLE_EQ(WithConditions(0, 76.5, 30.53).GetCorrectedBC(), 0.462);

    struct Case
    {
        double fps;
        double n;
        double k;
    };
    const Case zones[] = {
        {1400.0001, 0.5, 166}, {1400, 0, 6211}, {1200, -3, 1.0733e13},
        {950, -3, 1.0733e13},  {900, 0, 14723}, {300, 0, 14723},
    };
    for (const auto& z : zones)
    {
        const Ballistics b = WithMuzzleVelocity(z.fps);
        EXPECT_EQ(b.GetN(), z.n) << z.fps;
        const double v0f = Velocity::FromFps(z.fps).fps();
        EXPECT_NEAR(b.GetF() / (z.k * 0.462 * std::pow(v0f, z.n)), 1, 1e-12) << z.fps;
    }
}

TEST(Trajectory, DefaultProblemSingleZone)
{
    Ballistics b;
    ASSERT_TRUE(b.CalcAtRange(Yards(300)));
    const double v = Velocity(b.GetVelocity()).fps();
    EXPECT_NEAR(v, 2500 * std::pow(1 - 0.5 * 900 / b.GetF(), 2), 1e-9);
    EXPECT_NEAR(v, 1947, 1);
    EXPECT_NEAR(b.GetDrop() / 0.0254, 29.6, 0.05);
    EXPECT_GT(b.GetTime(), 0.4);
    EXPECT_LT(b.GetTime(), 0.42);
    EXPECT_EQ(b.GetRange(), Yards(300));
    // Energy and power factor follow the stored state.
    EXPECT_DOUBLE_EQ(b.Energy(),
                     0.5 * b.GetCartridge().GetMass() * b.GetVelocity() * b.GetVelocity());
    EXPECT_NEAR(b.PowerFactor(), v * 168 / 1000, 1e-9);
}

TEST(Trajectory, ZeroAndNegativeRangesFail)
{
    for (double r : {0.0, -5.0, std::nan("")})
    {
        Ballistics b;
        b.CalcAtRange(Yards(100));
        EXPECT_FALSE(b.CalcAtRange(r)) << r;
        EXPECT_EQ(b.GetVelocity(), 762.0);
        EXPECT_EQ(b.GetTime(), 0);
        EXPECT_EQ(b.GetDrop(), 0);
    }
    // A fresh object sits at range 0, where Recalculate reports failure.
    Ballistics d;
    EXPECT_FALSE(d.Recalculate());
    EXPECT_EQ(d.GetRange(), 0);
}

TEST(Trajectory, SlowPistolLoad)
{
    Ballistics b = WithMuzzleVelocity(950);
    ASSERT_TRUE(b.CalcAtRange(Yards(50)));
    const double rf = 150;
    const double v0 = Velocity::FromFps(950).mps();
    EXPECT_NEAR(b.GetVelocity(), v0 * std::pow(1 + 3 * rf / b.GetF(), -1.0 / 3), 1e-9);
}

TEST(Trajectory, ContinuationsJoinSmoothly)
{
    // From 1000 ft/s (N = -3) the bullet crosses 900 ft/s into the exponential zone; from
    // 2500 ft/s it crosses 1400, 1200 and 900 ft/s. Sampled finely, velocity, time and drop
    // change by nearly the same amount from step to step: a jump at a crossing would show as
    // an increment out of line with its neighbour.
    for (double fps : {1000.0, 2500.0})
    {
        Ballistics b = WithMuzzleVelocity(fps);
        const double step = 0.1;
        double prev[3] = {};
        double prevDelta[3] = {};
        int crossings = 0;
        double prevN = 2;
        for (double r = 100; r < 1300; r += step)
        {
            ASSERT_TRUE(b.CalcAtRange(r)) << r;
            const double now[3] = {-b.GetVelocity(), b.GetTime(), b.GetDrop()};
            for (int i = 0; i < 3; ++i)
            {
                const double delta = now[i] - prev[i];
                if (prevDelta[i] > 0)
                {
                    EXPECT_GT(delta, 0) << fps << " at " << r;
                    EXPECT_NEAR(delta / prevDelta[i], 1, 5e-3)
                        << fps << " quantity " << i << " at " << r;
                }
                prevDelta[i] = r > 100 ? delta : 0;
                prev[i] = now[i];
            }
            const double vf = Velocity(b.GetVelocity()).fps();
            const double n = vf > 1400 ? 0.5 : vf > 1200 ? 0 : vf > 900 ? -3 : 1;
            if (prevN != 2 && n != prevN)
                ++crossings;
            prevN = n;
        }
        EXPECT_EQ(crossings, fps < 2000 ? 1 : 3) << fps;
    }
}

TEST(Trajectory, SlowBulletFails)
{
    // Single zone: the computed state is kept even though the range is refused.
    Ballistics slow = WithMuzzleVelocity(150);
    EXPECT_FALSE(slow.CalcAtRange(Yards(2000)));
    EXPECT_LT(slow.GetVelocity(), 30.48);
    EXPECT_GT(slow.GetVelocity(), 0);
    EXPECT_GT(slow.GetTime(), 0);
    EXPECT_GT(slow.GetDrop(), 0);

    // A failing continuation leaves the state of the start: muzzle velocity, time and drop 0.
    Ballistics b;
    EXPECT_FALSE(b.CalcAtRange(Yards(20000)));
    EXPECT_EQ(b.GetRange(), Yards(20000));
    EXPECT_EQ(b.GetVelocity(), 762.0);
    EXPECT_EQ(b.GetTime(), 0);
    EXPECT_EQ(b.GetDrop(), 0);
}

TEST(Trajectory, HeightWindageAndAngles)
{
    Ballistics b;
    b.CalcAtRange(Yards(100));
    const double a = 10 * MOA;
    EXPECT_NEAR(b.Height().meters(), std::tan(a) * Yards(100) - std::cos(a) * b.GetDrop() - 0.0381,
                1e-15);
    EXPECT_NEAR(b.HeightAngle(), std::atan(b.Height().meters() / Yards(100)), 1e-15);

    // No angle within half a yard.
    b.CalcAtRange(Yards(0.5));
    EXPECT_EQ(b.HeightAngle(), 0);
    EXPECT_EQ(b.WindageAngle(), 0);
    b.CalcAtRange(Yards(0.5) * 1.001);
    EXPECT_NE(b.HeightAngle(), 0);

    struct Case
    {
        double degrees;
        double sign; // expected sign of the windage, 0 for none
    };
    b.CalcAtRange(Yards(300));
    const double full = b.Windage().meters();
    EXPECT_GT(full, 0);
    const Case cases[] = {{0, 0}, {180, 0}, {90, 1}, {270, -1}, {30, 0.5}};
    for (const auto& c : cases)
    {
        Ballistics w = b;
        Conditions k = w.GetConditions();
        k.SetWind(k.GetWindSpeed(), Angle(c.degrees, AngleUnit::Degree).radians());
        w.SetConditions(k);
        EXPECT_NEAR(w.Windage().meters(), c.sign * full, 1e-12) << c.degrees;
        EXPECT_NEAR(w.WindageAngle(), std::atan(c.sign * full / Yards(300)), 1e-12);
    }
}

TEST(Trajectory, RecordSettersAndCopies)
{
    Ballistics b;
    b.CalcAtRange(Yards(200));
    const double v200 = b.GetVelocity();

    // The firearm does not enter the zone constants: the state stays, the caches go.
    Firearm f = b.GetFirearm();
    f.SetSightHeight(0.1);
    b.SetFirearm(f);
    EXPECT_EQ(b.GetVelocity(), v200);
    EXPECT_EQ(b.GetCachedMidrangeHeight(), -0.2);

    // A new cartridge recalculates at the current range.
    Cartridge c = b.GetCartridge();
    c.SetBC(0.3);
    EXPECT_TRUE(b.SetCartridge(c));
    EXPECT_LT(b.GetVelocity(), v200);
    EXPECT_EQ(b.GetRange(), Yards(200));

    const Ballistics copy = b;
    EXPECT_EQ(copy.GetVelocity(), b.GetVelocity());
    EXPECT_EQ(copy.GetCartridge().GetBC(), 0.3);
    EXPECT_STREQ(copy.GetFirearm().GetName(), "Default");

    b.SetVersion(3);
    b.SetDefaults();
    EXPECT_EQ(b.GetVersion(), 0u);
    EXPECT_EQ(b.GetCartridge().GetBC(), 0.462);
    EXPECT_EQ(b.GetRange(), 0);
    EXPECT_EQ(b.GetCachedGroupSize(), -1);
    EXPECT_EQ(b.GetCachedHitProbability(), -1);
}

TEST(Trajectory, AgreesWithIndependentReports)
{
    // Figures of three problems computed by an independent implementation of the model, as
    // printed (so within one unit of the last digit).
    struct Row
    {
        const char* what;
        double mvFps, bc, grains, sightIn, angleMoa;
        double fahrenheit, inHg, altitudeFt, windMph, windDeg;
        double yards;
        double velocityFps, dropIn, heightIn, windageIn, time;
    };
    const Row rows[] = {
        {".308 at 100", 2650, 0.505, 175, 1.9, 12, 48, 30.05, 850, 7, 60, 100, 2468, 2.59, 8.07,
         0.44, 0.117},
        {".308 at 500", 2650, 0.505, 175, 1.9, 12, 48, 30.05, 850, 7, 60, 500, 1804, 80.27, -19.34,
         12.81, 0.686},
        {".308 at 1000", 2650, 0.505, 175, 1.9, 12, 48, 30.05, 850, 7, 60, 1000, 1138, 448.55,
         -324.79, 64.77, 1.739},
        {".45 at 700 ft/s", 700, 0.142, 185, 0.6, 22, 59, 29.53, 0, 10, 90, 50, 652, 9.30, 1.62,
         1.39, 0.222},
        {".45 at 900 ft/s", 900, 0.142, 185, 0.6, 22, 59, 29.53, 0, 10, 90, 50, 838, 5.63, 5.29,
         1.08, 0.173},
        {".45 at 1000 ft/s", 1000, 0.142, 185, 0.6, 22, 59, 29.53, 0, 10, 90, 50, 917, 4.62, 6.30,
         1.22, 0.157},
        {".45 at 1500 ft/s", 1500, 0.142, 185, 0.6, 22, 59, 29.53, 0, 10, 90, 50, 1267, 2.17, 8.75,
         1.57, 0.109},
    };
    for (const Row& r : rows)
    {
        Ballistics b;
        Cartridge c = b.GetCartridge();
        c.SetMuzzleVelocity(Velocity::FromFps(r.mvFps).mps());
        c.SetBC(r.bc);
        c.SetMass(Mass(r.grains, MassUnit::Grain).kilograms());
        Firearm f = b.GetFirearm();
        f.SetSightHeight(Length(r.sightIn, LengthUnit::Inch).meters());
        f.SetSightAngle(Angle(r.angleMoa, AngleUnit::MOA).radians());
        Conditions k = b.GetConditions();
        k.SetTemperature(Temperature(r.fahrenheit, TemperatureUnit::Fahrenheit));
        k.SetBarometer(Pressure(r.inHg, PressureUnit::InchHg).pascals());
        k.SetAltitude(Length(r.altitudeFt, LengthUnit::Foot).meters());
        k.SetWind(Velocity::FromMph(r.windMph).mps(),
                  Angle(r.windDeg, AngleUnit::Degree).radians());
        b.SetFirearm(f);
        b.SetConditions(k);
        b.SetCartridge(c);
        ASSERT_TRUE(b.CalcAtRange(Yards(r.yards))) << r.what;
        EXPECT_NEAR(Velocity(b.GetVelocity()).fps(), r.velocityFps, 1) << r.what;
        EXPECT_NEAR(b.GetDrop() / 0.0254, r.dropIn, 0.01) << r.what;
        EXPECT_NEAR(b.Height().inches(), r.heightIn, 0.01) << r.what;
        EXPECT_NEAR(b.Windage().inches(), r.windageIn, 0.01) << r.what;
        EXPECT_NEAR(b.GetTime(), r.time, 0.001) << r.what;
        if (r.yards == 1000)
        {
            EXPECT_NEAR(b.MidrangeHeight() / 0.0254, 12.4, 0.1);
            EXPECT_NEAR(b.MidrangeDistance() / Yards(1), 216.5, 0.1);
            EXPECT_NEAR(b.FarZero() / Yards(1), 398.8, 0.1);
            EXPECT_NEAR(b.NearZero() / Yards(1), 15.6, 0.1);
            EXPECT_NEAR(b.PointBlankRange() / Yards(1), 470, 1);
        }
    }
}
