#include "engine/Ballistics.h"
#include "engine/Shot.h"
#include "engine/Stability.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double INCH = 0.0254;
constexpr double FOOT = 0.3048;
constexpr double YARD = 3 * FOOT;
constexpr double MPH = 5280 * FOOT / 3600;
constexpr double DEG = 3.141592653589793 / 180;
constexpr double MOA = DEG / 60;

// The .308 168 gr bullet of 1.215 in at 2600 ft/s in ICAO air, on the G1 table; a full-value
// 10 mph wind from the left.
Ballistics Load(DragModel model, double twistInches, TwistDirection direction)
{
    Ballistics b;
    Cartridge c = b.GetCartridge();
    c.SetMass(168 / 2.204623 / 7000);
    c.SetCalibre(0.308 * INCH);
    c.SetBC(0.462);
    c.SetBC7(0.236);
    c.SetMuzzleVelocity(2600 * FOOT);
    c.SetBulletLength(1.215 * INCH);
    b.SetCartridge(c);
    Conditions k = b.GetConditions();
    k.SetTemperature(Temperature(59, TemperatureUnit::Fahrenheit));
    k.SetBarometer(29.92 * 3386.3881578947367);
    k.SetAltitude(0);
    k.SetWind(10 * MPH, 90 * DEG);
    b.SetConditions(k);
    Firearm f = b.GetFirearm();
    f.SetTwist(twistInches * INCH);
    f.SetTwistDirection(direction);
    b.SetFirearm(f);
    b.SetDragModel(model);
    return b;
}

struct At
{
    double height, windage, time;
};

At Evaluate(Ballistics& b, double yards)
{
    EXPECT_TRUE(b.CalcAtRange(yards * YARD)) << yards;
    return {b.Height().meters(), b.Windage().meters(), b.GetTime()};
}
} // namespace

// Miller's factor of the load (1.697 by hand at 59 °F and 29.92 inHg), Litz's drift
// 1.25 (Sg + 1.2) t^1.83 in to the side of the twist, and the jump of a wind from the left
// (down for a right-hand twist: 0.01 Sg - 0.0024 x 3.945 + 0.032 MOA per mph) at every range.
TEST(SpinAndEarth, SpinDriftAndJumpEnterWindageAndHeight)
{
    Ballistics plain = Load(DragModel::G1, 0, TwistDirection::Right);
    EXPECT_EQ(plain.StabilityFactor(), 0);
    for (TwistDirection direction : {TwistDirection::Right, TwistDirection::Left})
    {
        Ballistics spun = Load(DragModel::G1, 12, direction);
        const double sg = spun.StabilityFactor();
        EXPECT_NEAR(sg, 1.697, 0.002);
        const double hand = direction == TwistDirection::Right ? 1 : -1;
        const double jumpMoa = -hand * (0.01 * sg - 0.0024 * (1.215 / 0.308) + 0.032) * 10;
        for (double yards : {100.0, 500.0, 1000.0})
        {
            SCOPED_TRACE(yards);
            const At p = Evaluate(plain, yards), s = Evaluate(spun, yards);
            EXPECT_EQ(p.time, s.time);
            const double drift = 1.25 * (sg + 1.2) * std::pow(s.time, 1.83) * INCH;
            EXPECT_NEAR(s.windage - p.windage, hand * drift, 1e-9);
            EXPECT_NEAR(s.height - p.height, jumpMoa * MOA * yards * YARD, 1e-9);
            EXPECT_NEAR(spun.SpinDrift(), hand * drift, 1e-9);
        }
    }
}

// A 100 yd zero takes the jump into the sight's elevation and the spin drift into its windage:
// the path goes through the zero in height and in still-air windage, and beyond it the
// windage grows by the drift less the sight's share of the zero's.
TEST(SpinAndEarth, TheZeroHoldsEveryEffect)
{
    Ballistics b = Load(DragModel::G1, 12, TwistDirection::Right);
    Conditions k = b.GetConditions();
    k.SetWind(0, 90 * DEG);
    b.SetConditions(k);
    ASSERT_GT(b.SetZeroRange(100 * YARD), 0);
    const At zero = Evaluate(b, 100);
    EXPECT_NEAR(zero.height, 0, 1e-6);
    EXPECT_NEAR(zero.windage, 0, 1e-12);
    const double drift100 = b.SpinDrift();
    EXPECT_NEAR(b.GetSightWindage(), drift100 / (100 * YARD), 1e-15);
    Evaluate(b, 1000);
    EXPECT_NEAR(b.Windage().meters(), b.SpinDrift() - 10 * drift100, 1e-9);

    // With a crosswind the elevation takes the jump: the height is still 0 at the zero.
    k.SetWind(20 * MPH, 270 * DEG);
    b.SetConditions(k);
    ASSERT_GT(b.SetZeroRange(100 * YARD), 0);
    EXPECT_NEAR(Evaluate(b, 100).height, 0, 1e-6);

    // The firearm's zero range zeroes the windage as the solver does.
    k.SetWind(0, 90 * DEG);
    b.SetConditions(k);
    Firearm f = b.GetFirearm();
    f.SetZeroRange(200 * YARD);
    b.SetFirearm(f);
    ASSERT_TRUE(b.ApplyZeroRange());
    const At zero200 = Evaluate(b, 200);
    EXPECT_NEAR(zero200.height, 0, 1e-5);
    EXPECT_NEAR(zero200.windage, 0, 1e-12);
    EXPECT_GT(b.GetSightWindage(), 0);

    // Typing a sight angle gives a sight set along the bore.
    b.ApplySightAngle(b.GetSightAngle());
    EXPECT_EQ(b.GetSightWindage(), 0);
}

// The zone model has no spin; neither has a drag-table load without a twist or a length: each
// gives the same bits as the records without the new values.
TEST(SpinAndEarth, EveryEffectOffGivesTheSameBits)
{
    for (DragModel model : {DragModel::Zone, DragModel::G1, DragModel::G7})
    {
        Ballistics base = Load(model, 0, TwistDirection::Right);
        Cartridge c = base.GetCartridge();
        c.SetBulletLength(0);
        base.SetCartridge(c);
        Ballistics noTwist = Load(model, 0, TwistDirection::Left);
        Ballistics noLength = Load(model, 12, TwistDirection::Right);
        noLength.SetCartridge(c);
        std::vector<Ballistics> offs{noTwist, noLength};
        if (model == DragModel::Zone)
        {
            Ballistics zone = Load(model, 12, TwistDirection::Right);
            Conditions k = zone.GetConditions();
            k.SetLatitude(45 * DEG);
            k.SetAzimuth(90 * DEG);
            zone.SetConditions(k);
            offs.push_back(zone);
        }
        for (Ballistics& off : offs)
        {
            EXPECT_EQ(base.SetZeroRange(100 * YARD), off.SetZeroRange(100 * YARD));
            for (double yards : {50.0, 300.0, 1000.0, 2000.0})
            {
                const At a = Evaluate(base, yards), b = Evaluate(off, yards);
                EXPECT_EQ(a.height, b.height) << yards;
                EXPECT_EQ(a.windage, b.windage) << yards;
                EXPECT_EQ(a.time, b.time) << yards;
            }
        }
    }
}

namespace
{
// The load of the spin tests in still air at latitude degrees, firing at azimuth degrees.
Ballistics Turning(double latitude, double azimuth)
{
    Ballistics b = Load(DragModel::G1, 0, TwistDirection::Right);
    Conditions k = b.GetConditions();
    k.SetWind(0, 90 * DEG);
    k.SetLatitude(latitude * DEG);
    k.SetAzimuth(azimuth * DEG);
    b.SetConditions(k);
    return b;
}
} // namespace

// The integrated Coriolis deflection. Its lateral velocity is damped by the drag as the
// flight's is, which makes it vz = 2 Omega sin(lat) t vx exactly for level flight, so that
// z(R) = 2 Omega sin(lat) x integral of t(x) dx from 0 to R: checked against that integral of the
// flight's times by Simpson's rule. The flat-fire closed form Omega sin(lat) R t takes t(x) as a
// straight line; it is the limit of a bullet that keeps its speed: the slowing bullet deflects
// some 4 % less at 300 yd and 13 % less at 1000 yd. To the right in the north
// at every azimuth, to the left in the south, next to none at the equator (what is left comes
// of the bullet's fall); the windage holds it.
TEST(SpinAndEarth, CoriolisDeflection)
{
    const double omega = 7.292115e-5;
    for (double yards : {300.0, 1000.0})
    {
        SCOPED_TRACE(yards);
        const double R = yards * YARD;
        Ballistics east = Turning(45, 90);
        // Simpson's rule over 200 intervals of the flight's time of flight.
        constexpr int N = 200;
        double integral = 0;
        for (int i = 0; i <= N; ++i)
        {
            const double x = R * i / N;
            const double t = i == 0 ? 0.0 : (east.CalcAtRange(x), east.GetTime());
            integral += (i == 0 || i == N ? 1 : i % 2 ? 4 : 2) * t;
        }
        integral *= R / N / 3;
        const At e = Evaluate(east, yards);
        const double exact = 2 * omega * std::sin(45 * DEG) * integral;
        EXPECT_NEAR(east.CoriolisDrift(), exact, 0.005 * exact);
        EXPECT_NEAR(e.windage, east.CoriolisDrift(), 1e-12);
        const double closed = omega * std::sin(45 * DEG) * R * e.time;
        EXPECT_NEAR(east.CoriolisDrift() / closed, yards == 300 ? 0.96 : 0.87, 0.02);
        for (double azimuth : {0.0, 45.0, 90.0, 180.0, 270.0, 315.0})
        {
            SCOPED_TRACE(azimuth);
            Ballistics b = Turning(45, azimuth), s = Turning(-45, azimuth), q = Turning(0, azimuth);
            Evaluate(b, yards);
            Evaluate(s, yards);
            Evaluate(q, yards);
            EXPECT_NEAR(b.CoriolisDrift(), exact, 0.03 * exact);
            EXPECT_NEAR(s.CoriolisDrift(), -b.CoriolisDrift(), 0.03 * exact);
            EXPECT_LT(std::fabs(q.CoriolisDrift()), 0.03 * exact);
        }
    }
}

// The Eötvös effect: firing east the bullet drops less than without the earth's turn, firing
// west more, by about equal amounts; due north or south next to nothing changes. The sight's
// zero accounts for it.
TEST(SpinAndEarth, EotvosEffect)
{
    Ballistics still = Load(DragModel::G1, 0, TwistDirection::Right);
    Conditions k = still.GetConditions();
    k.SetWind(0, 90 * DEG);
    still.SetConditions(k);
    const double drop = (Evaluate(still, 1000), still.GetDrop());
    auto dropAt = [](double azimuth)
    {
        Ballistics b = Turning(30, azimuth);
        Evaluate(b, 1000);
        return b.GetDrop();
    };
    const double east = dropAt(90) - drop, west = dropAt(270) - drop;
    EXPECT_LT(east, -0.005);
    EXPECT_GT(west, 0.005);
    EXPECT_NEAR(east, -west, 0.02 * west);
    EXPECT_LT(std::fabs(dropAt(0) - drop), 0.02 * west);

    Ballistics b = Turning(30, 90);
    ASSERT_GT(b.SetZeroRange(300 * YARD), 0);
    const At zero = Evaluate(b, 300);
    EXPECT_NEAR(zero.height, 0, 1e-5);
    EXPECT_NEAR(zero.windage, 0, 1e-12);
}

// A simulated shot without spreads lands where Height and Windage say, every effect and the
// windage zero included; the shot's own wind sets its jump and its own time its drift.
TEST(SpinAndEarth, ShotsCarryEveryEffect)
{
    Ballistics b = Load(DragModel::G1, 12, TwistDirection::Right);
    Conditions k = b.GetConditions();
    k.SetLatitude(40 * DEG);
    k.SetAzimuth(90 * DEG);
    k.SetWindSpeedError(0);
    b.SetConditions(k);
    Cartridge c = b.GetCartridge();
    c.SetMuzzleVelocitySDev(0);
    c.SetAccuracyValue(0);
    b.SetCartridge(c);
    ASSERT_GT(b.SetZeroRange(100 * YARD), 0);
    ASSERT_TRUE(b.CalcAtRange(800 * YARD));
    CShot shot(b, 7);
    for (int i = 0; i < 30; ++i)
    {
        const Coord2 p = shot.Fire();
        EXPECT_NEAR(p.x, b.Windage().meters(), 1e-9) << i;
        EXPECT_NEAR(p.y, b.Height().meters(), 1e-9) << i;
    }
}
