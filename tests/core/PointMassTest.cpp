#include "engine/Ballistics.h"
#include "support/ReferenceFlight.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Multiplying by one of these lengths converts to metres, dividing converts back, as in
// GetVelocity() / FOOT for feet per second.
constexpr double FOOT = 0.3048;
constexpr double INCH = 0.0254;
constexpr double YARD = 3 * FOOT;
constexpr double G = 9.80665;

// The formula gives ft/s from the absolute temperature in Rankine, and FOOT turns it into m/s: at
// 59 F, 49.0223 * sqrt(518.67) is about 1116.4 ft/s, or 340.3 m/s.
double SpeedOfSound(double fahrenheit)
{
    return 49.0223 * std::sqrt(fahrenheit + 459.67) * FOOT;
}

Ballistics Load(DragModel model, double bc, double fps, double altitudeFt = 0,
                double fahrenheit = 59, double inHg = 29.53)
{
    Ballistics b;
    Cartridge c = b.GetCartridge();
    c.SetBC(bc);
    c.SetBC7(bc);
    c.SetMuzzleVelocity(fps * FOOT);
    b.SetCartridge(c);
    Conditions k = b.GetConditions();
    k.SetAltitude(altitudeFt * FOOT);
    k.SetTemperature(Temperature(fahrenheit, TemperatureUnit::Fahrenheit));
    k.SetBarometer(Pressure(inHg, PressureUnit::InchHg).pascals());
    b.SetConditions(k);
    b.SetDragModel(model);
    return b;
}
} // namespace

// A published G1 case: dry ICAO air (59 F, 29.92 inHg, 0 %) and a 5 mph wind quartering from
// behind at 45 degrees, the bullet zeroed at 100 yd with the sight 2 in above the bore. The
// bounds are those the figures are printed to: 0.15 % in velocity, 0.1 MOA in height and 0.3 %
// in time.
TEST(PointMass, PublishedG1Case)
{
    Ballistics b = Load(DragModel::G1, 0.223, 2750, 0, 59, 29.92);
    Cartridge c = b.GetCartridge();
    c.SetMass(Mass(168, MassUnit::Grain).kilograms());
    b.SetCartridge(c);
    Conditions k = b.GetConditions();
    k.SetHumidity(0);
    k.SetWind(5 * 0.44704, 45 * 3.141592653589793 / 180);
    b.SetConditions(k);
    Firearm f = b.GetFirearm();
    f.SetSightHeight(2 * INCH);
    b.SetFirearm(f);
    ASSERT_GT(b.SetZeroRange(100 * YARD), 0);

    struct Row
    {
        double yards, fps, inches, seconds;
    };
    const Row rows[] = {
        {100, 2351.2, -0.0, 0.118}, {500, 1169.1, -87.9, 0.857}, {1000, 776.4, -823.9, 2.495}};
    for (const Row& r : rows)
    {
        ASSERT_TRUE(b.CalcAtRange(r.yards * YARD)) << r.yards;
        EXPECT_NEAR(b.GetVelocity() / FOOT, r.fps, 0.0015 * r.fps) << r.yards;
        const double moaInches = r.yards / 100 * 1.047197551;
        EXPECT_NEAR(b.Height().meters() / INCH, r.inches, 0.1 * moaInches) << r.yards;
        EXPECT_NEAR(b.GetTime(), r.seconds, 0.0005 + 0.003 * r.seconds) << r.yards;
    }
}

// The stored flight of b against a fixed-step integration in time at 0.0001 s, at every yard
// to 2000 yd: within 0.01 ft/s, 0.0001 s and 0.01 in.
void ExpectWithinAFineIntegration(Ballistics b)
{
    std::vector<double> ranges;
    for (int y = 1; y <= 2000; ++y)
        ranges.push_back(y * YARD);
    const PointMassLoad load = b.PointMassLoadFor();
    ReferenceFlight ref{GetDragFunction(b.GetDragModel()), load};
    const std::vector<PointMassState> want = ref.At(ranges, 1e-4);
    ASSERT_GT(want.size(), 500u);
    double dv = 0, dt = 0, dd = 0;
    for (std::size_t i = 0; i < want.size(); ++i)
    {
        ASSERT_TRUE(b.CalcAtRange(ranges[i])) << i;
        dv = std::max(dv, std::fabs(b.GetVelocity() - want[i].dVelocity));
        dt = std::max(dt, std::fabs(b.GetTime() - want[i].dTime));
        dd = std::max(dd, std::fabs(b.GetDrop() - want[i].dDrop));
    }
    EXPECT_LT(dv / FOOT, 0.01);
    EXPECT_LT(dt, 0.0001);
    EXPECT_LT(dd / INCH, 0.01);
}

// Over loads from subsonic to 4000 ft/s, both functions and several airs.
TEST(PointMass, WithinTheBoundOfAFineIntegrationAtEveryRange)
{
    struct Case
    {
        DragModel model;
        double bc, fps, altitudeFt, fahrenheit, inHg;
    };
    const Case cases[] = {
        {DragModel::G1, 0.223, 2750, 0, 59, 29.53},  {DragModel::G1, 0.462, 2500, 0, 59, 29.53},
        {DragModel::G1, 0.25, 3240, 5000, 20, 25.1}, {DragModel::G1, 0.15, 1100, 0, 59, 29.53},
        {DragModel::G1, 0.1, 950, 0, 100, 29.53},    {DragModel::G1, 0.05, 1800, 0, 30, 30.5},
        {DragModel::G7, 0.3, 2800, 0, 59, 29.53},    {DragModel::G7, 0.15, 3500, 8000, 90, 22},
        {DragModel::G7, 0.4, 4000, 0, -20, 31},      {DragModel::G7, 0.25, 1300, 0, 59, 29.53},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.fps);
        ExpectWithinAFineIntegration(
            Load(k.model, k.bc, k.fps, k.altitudeFt, k.fahrenheit, k.inHg));
    }
}

// BCs by Mach number and by velocity band, the schedule's BC in force at every instant of the
// fine integration: a match bullet's gentle rise of BC with Mach, a steep one through the
// transonic knots, and bands, whose BC jumps at each band's velocity (a step across one once
// cost 2.8 in of drop at 2000 yd).
TEST(PointMass, SchedulesWithinTheBoundOfAFineIntegration)
{
    struct Case
    {
        DragModel model;
        double fps;
        BCScheduleKind kind;
        std::vector<BCEntry> entries;
    };
    const Case cases[] = {
        {DragModel::G1,
         2700,
         BCScheduleKind::Knots,
         {{0.8, 0.40},
          {1.0, 0.42},
          {1.2, 0.44},
          {1.5, 0.45},
          {1.8, 0.455},
          {2.0, 0.46},
          {2.2, 0.462},
          {2.5, 0.463},
          {2.8, 0.464},
          {3.0, 0.465}}},
        {DragModel::G7, 3000, BCScheduleKind::Knots, {{0.9, 0.18}, {1.1, 0.30}, {2.6, 0.26}}},
        {DragModel::G1,
         2800,
         BCScheduleKind::Bands,
         {{2600 * FOOT, 0.462}, {2100 * FOOT, 0.447}, {1600 * FOOT, 0.424}, {0, 0.405}}},
        {DragModel::G7, 1500, BCScheduleKind::Bands, {{0, 0.2}, {1000 * FOOT, 0.25}}},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.fps);
        Ballistics b = Load(k.model, 0.3, k.fps);
        Cartridge c = b.GetCartridge();
        BCSchedule s;
        s.Set(k.kind, k.entries.data(), static_cast<int>(k.entries.size()));
        c.SetBCSchedule(k.model, s);
        b.SetCartridge(c);
        ASSERT_TRUE(b.PointMassLoadFor().schedule.IsActive());
        ExpectWithinAFineIntegration(b);
    }
}

TEST(PointMass, ADragFunctionOfZerosGivesTheParabola)
{
    const DragPoint zeros[] = {{0, 0}, {1, 0}, {2, 0}};
    const DragFunction vacuum(zeros, 3);
    PointMassTrajectory p;
    p.SetFunction(&vacuum);
    const double v0 = 800;
    const PointMassLoad load{v0, 0.3, 1.0, SpeedOfSound(59), G};
    for (double x : {0.5, 10.0, 250.0, 1000.0, 3000.0, 20000.0})
    {
        PointMassState s;
        ASSERT_TRUE(p.At(load, x, s)) << x;
        const double t = x / v0;
        EXPECT_NEAR(s.dTime, t, 1e-12 * t) << x;
        EXPECT_NEAR(s.dDrop, G * t * t / 2, 1e-11 * G * t * t) << x;
        EXPECT_NEAR(s.dVelocity, std::hypot(v0, G * t), 1e-12 * v0) << x;
    }
}

TEST(PointMass, FailuresAndTheEndOfTheFlight)
{
    Ballistics b = Load(DragModel::G7, 0.2, 1000);
    const double v0 = b.GetCartridge().GetMuzzleVelocity();
    const double bad[] = {0.0, -5.0, std::nan(""), INFINITY};
    for (double r : bad)
    {
        EXPECT_FALSE(b.CalcAtRange(r)) << r;
        EXPECT_EQ(b.GetVelocity(), v0);
        EXPECT_EQ(b.GetTime(), 0);
        EXPECT_EQ(b.GetDrop(), 0);
    }
    // Slower than 100 ft/s: the state is kept, the evaluation fails.
    double r = 1000 * YARD;
    while (b.CalcAtRange(r))
        r += 100 * YARD;
    ASSERT_LT(r, 1e5);
    EXPECT_TRUE(b.GetVelocity() < 100 * FOOT || b.GetVelocity() == v0);
    EXPECT_FALSE(b.CalcAtRange(1e6));
    EXPECT_EQ(b.GetVelocity(), v0);

    // A load that cannot fly.
    Cartridge c = b.GetCartridge();
    c.SetBC7(0);
    EXPECT_FALSE(b.SetCartridge(c));
    EXPECT_FALSE(b.CalcAtRange(100));
    c.SetBC7(0.2);
    c.SetMuzzleVelocity(std::nan(""));
    b.SetCartridge(c);
    EXPECT_FALSE(b.CalcAtRange(100));
}

// No gravity and next to no drag: the flight never ends by itself, so its length and its steps
// are bounded, and a range beyond the bound is answered as not reached (at once, and by every
// solver that asks for absurd ranges).
TEST(PointMass, AFlightThatNeverEndsIsBounded)
{
    Ballistics b = Load(DragModel::G1, 1e6, 2700);
    Conditions k = b.GetConditions();
    k.SetGravity(0);
    b.SetConditions(k);
    ASSERT_TRUE(b.CalcAtRange(1000 * YARD));
    EXPECT_TRUE(b.CalcAtRange(PointMassTrajectory::MAX_RANGE));
    for (double r : {PointMassTrajectory::MAX_RANGE * 1.01, 8e8, 1e300})
        EXPECT_FALSE(b.CalcAtRange(r)) << r;
    // The solvers end, with or without an answer.
    b.MidrangeHeight();
    b.FarZero();
    b.SetZeroRange(100 * YARD);
    b.SetMidrangeHeight(0.01);
    SUCCEED();
}

// A flight asked for far beyond the stored steps is integrated on; a copy answers alike.
TEST(PointMass, LongRangesAndCopies)
{
    const DragPoint zeros[] = {{0, 0}, {5, 0}};
    const DragFunction vacuum(zeros, 2);
    PointMassTrajectory p;
    p.SetFunction(&vacuum);
    const PointMassLoad load{900, 0.3, 1.0, SpeedOfSound(59), G};
    PointMassState near, far;
    ASSERT_TRUE(p.At(load, 100, near));
    const PointMassTrajectory copy = p;
    EXPECT_EQ(copy.GetStepCount(), p.GetStepCount());
    const double x = PointMassTrajectory::MAX_STEPS * 60.0;
    ASSERT_TRUE(p.At(load, x, far));
    EXPECT_EQ(p.GetStepCount(), PointMassTrajectory::MAX_STEPS);
    EXPECT_NEAR(far.dTime, x / 900, 1e-12 * x);

    Ballistics b = Load(DragModel::G1, 0.3, 2600);
    ASSERT_TRUE(b.CalcAtRange(800 * YARD));
    Ballistics c = b;
    ASSERT_TRUE(c.CalcAtRange(300 * YARD));
    ASSERT_TRUE(b.CalcAtRange(300 * YARD));
    EXPECT_EQ(c.GetDrop(), b.GetDrop());
    EXPECT_EQ(c.GetTime(), b.GetTime());
    // Back to the zone model: today's numbers.
    Ballistics zone = Load(DragModel::Zone, 0.3, 2600);
    b.SetDragModel(DragModel::Zone);
    ASSERT_TRUE(zone.CalcAtRange(300 * YARD));
    ASSERT_TRUE(b.CalcAtRange(300 * YARD));
    EXPECT_EQ(zone.GetDrop(), b.GetDrop());
}

// The solvers, fits and estimates built on the kernel work on the drag-table flight: each
// inverts the flight it is given.
TEST(PointMass, SolversAndFitsInvertTheFlight)
{
    for (DragModel model : {DragModel::G1, DragModel::G7})
    {
        Ballistics b = Load(model, 0.3, 2700);
        ASSERT_GT(b.SetZeroRange(300 * YARD), 0);
        ASSERT_TRUE(b.CalcAtRange(300 * YARD));
        EXPECT_NEAR(b.Height().meters() / INCH, 0, 0.05);
        EXPECT_NEAR(b.FarZero() / YARD, 300, 0.5);
        EXPECT_GT(b.MidrangeHeight(), 0);
        // This moves the zero away from 300 yd, and the heights measured below belong to the new
        // zero, which fit takes over as a copy of b.
        ASSERT_GT(b.SetMidrangeHeight(3 * INCH), 0);
        EXPECT_NEAR(b.MidrangeHeight() / INCH, 3, 0.05); // 0.05 MOA of resolution

        // Measurements made by the model at a known load; the fits find the load again.
        ASSERT_TRUE(b.CalcAtRange(400 * YARD));
        const double v400 = b.GetVelocity();
        // The comma operator runs CalcAtRange before Height reads the state it leaves; the other
        // order would give the height at the previous range.
        const double h200 = (b.CalcAtRange(200 * YARD), b.Height().meters());
        const double h600 = (b.CalcAtRange(600 * YARD), b.Height().meters());

        Ballistics fit = b;
        Cartridge c = fit.GetCartridge();
        // The fit starts from a wrong coefficient and has to return to the 0.3 that produced v400.
        c.SetBC(0.5);
        fit.SetCartridge(c);
        EXPECT_NEAR(fit.SolveBCFromVelocity(400 * YARD, v400), 0.3, 0.001);
        // Now the coefficient is right and the velocity is 300 ft/s too low, so the velocity is
        // the unknown to recover.
        c.SetBC(0.3);
        c.SetMuzzleVelocity(2400 * FOOT);
        fit.SetCartridge(c);
        EXPECT_NEAR(fit.SolveMVFromChrono(400 * YARD, v400) / FOOT, 2700, 0.5);
        // Sets 2400 ft/s again, so the second fit starts from the wrong velocity whatever the
        // first one left in fit.
        fit.SetCartridge(c);
        EXPECT_NEAR(fit.SolveMVFromDrops(200 * YARD, h200, 600 * YARD, h600) / FOOT, 2700, 2);

        // b was last evaluated at 600 yd; the group size and hit probability are wanted at 300 yd.
        ASSERT_TRUE(b.CalcAtRange(300 * YARD));
        EXPECT_GT(b.GroupSize().meters(), 0);
        const double p = b.HitProbability();
        EXPECT_GE(p, 0);
        EXPECT_LE(p, 1);
    }
}
