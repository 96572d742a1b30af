/*
 * Checks the trajectory engine against closed formulas, independently computed figures and
 * recorded values. A test edits copies of the engine's records, hands them back through the
 * setters and reads zone constants straight away, or calls CalcAtRange and reads the state it
 * stored. That state belongs to the last range evaluated, so height, windage and angles have to be
 * read before the next call. Failing ranges are checked for their state as well as for the result,
 * since callers can still read the getters afterwards.
 */
#include "engine/Ballistics.h"
#include "support/ShootingProblems.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Metres in a yard, 0.9144. The table of TrajectoryAtRange multiplies its ranges by this, while
// the other tests convert through Length.
constexpr double YARD = 3 * 12 * 0.0254;

const double MOA = Angle(1, AngleUnit::MOA).radians();

double Yards(double y)
{
    return Length(y, LengthUnit::Yard).meters();
}

// Only the muzzle velocity differs from the default load. The engine is left at range 0, so
// velocity, time and drop mean nothing for a flight until CalcAtRange is called.
Ballistics WithMuzzleVelocity(double fps)
{
    Ballistics b;
    Cartridge c = b.GetCartridge();
    c.SetMuzzleVelocity(Velocity::FromFps(fps).mps());
    // The cartridge edited above is a copy, so the engine sees the change only through this call.
    // It also renews the zone constants, which ZoneConstants reads with no evaluation in between.
    // The result is dropped because a new engine sits at range 0, where there is nothing to
    // evaluate.
    b.SetCartridge(c);
    return b;
}

// Altitude in feet, temperature in Fahrenheit and pressure in inches of mercury; the load stays
// the default one, with its BC of 0.462 and 2500 ft/s.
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
    // The variable hides the namespace only for plain uses of the name. A name in front of :: is
    // looked up among namespaces, types and templates alone, so std::sqrt and std::exp below still
    // resolve.
    const Ballistics std = WithConditions(0, 59, 29.53);
    // Sea level, 59 F and 29.53 inHg are the reference conditions: the correction factor is 1 and
    // the BC comes through unchanged.
    EXPECT_DOUBLE_EQ(std.GetCorrectedBC(), 0.462);
    EXPECT_NEAR(std.GetG(), 41.68211, 1e-5);
    EXPECT_DOUBLE_EQ(std.GetG(), std::sqrt(54 * 32.17404855643044));
    EXPECT_EQ(std.GetN(), 0.5);
    // F is K times the corrected BC times the muzzle velocity in ft/s to the power N: 166 * 0.462
    // * sqrt(2500) = 166 * 0.462 * 50 = 3834.6.
    EXPECT_NEAR(std.GetF(), 3834.6, 1e-9);

    const Ballistics high = WithConditions(5000, 59, 29.53);
    EXPECT_NEAR(high.GetCorrectedBC() / 0.462, 1.21259, 5e-6);
    // Two factors multiply: exp(5000 / 31654) is about 1.1711 and 518.69 / 500.94775 about 1.0354,
    // together about 1.2126. Both exceed 1, so the corrected BC grows with altitude and the bullet
    // slows less.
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
    // A bound belongs to the zone below it: 1400.0001 ft/s still has N = 0.5, while exactly 1400
    // already has N = 0. The same holds at 1200 and 900. Moving a comparison in the zone lookup
    // from one side to the other breaks these rows.
    const Case zones[] = {
        {1400.0001, 0.5, 166}, {1400, 0, 6211}, {1200, -3, 1.0733e13},
        {950, -3, 1.0733e13},  {900, 0, 14723}, {300, 0, 14723},
    };
    for (const auto& z : zones)
    {
        const Ballistics b = WithMuzzleVelocity(z.fps);
        EXPECT_EQ(b.GetN(), z.n) << z.fps;
        // Converting to m/s and back gives the velocity as the engine holds it, rounding included,
        // instead of the literal from the table.
        const double v0f = Velocity::FromFps(z.fps).fps();
        // With N = 0 the power is 1 and F is just K * BC, 6211 * 0.462 = 2869.5 at 1400 ft/s. With
        // N = -3 at 950 ft/s it is 1.0733e13 * 0.462 / 950^3, about 5783.5. The ratio is compared
        // with 1 so that one tolerance fits such different sizes.
        EXPECT_NEAR(b.GetF() / (z.k * 0.462 * std::pow(v0f, z.n)), 1, 1e-12) << z.fps;
    }
}

TEST(Trajectory, DefaultProblemSingleZone)
{
    Ballistics b;
    ASSERT_TRUE(b.CalcAtRange(Yards(300)));
    const double v = Velocity(b.GetVelocity()).fps();
    // The closed form for one zone is v0 * (1 - N * r / F)^(1 / N) with r in feet. For 300 yards
    // that is 2500 * (1 - 450 / 3834.6)^2, about 1947.7 ft/s, which is above 1400, so no zone is
    // left on the way.
    EXPECT_NEAR(v, 2500 * std::pow(1 - 0.5 * 900 / b.GetF(), 2), 1e-9);
    EXPECT_NEAR(v, 1947, 1);
    EXPECT_NEAR(b.GetDrop() / 0.0254, 29.6, 0.05);
    EXPECT_GT(b.GetTime(), 0.4);
    EXPECT_LT(b.GetTime(), 0.42);
    EXPECT_EQ(b.GetRange(), Yards(300));
    // Energy and power factor follow the stored state.
    EXPECT_DOUBLE_EQ(b.Energy(),
                     0.5 * b.GetCartridge().GetMass() * b.GetVelocity() * b.GetVelocity());
    // Velocity in ft/s times bullet weight in grains, divided by 1000: about 1947.7 * 168 / 1000 =
    // 327.2.
    EXPECT_NEAR(b.PowerFactor(), v * 168 / 1000, 1e-9);
}

TEST(Trajectory, ZeroAndNegativeRangesFail)
{
    for (double r : {0.0, -5.0, std::nan("")})
    {
        Ballistics b;
        // A good evaluation first gives the engine a nonzero time and drop, so the zeros expected
        // below show that the failing call resets the state. 762 m/s is the muzzle velocity, 2500
        // ft/s.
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
    // 50 yards in feet, the unit F is in. With N = -3 the closed form becomes v0 * (1 + 3 * r /
    // F)^(-1/3): 450 / 5783.5 is 0.0778, which leaves about 927 ft/s. That is still above 900, so
    // the formula of a single zone holds for the whole range.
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
        // No zone carries the value 2, so it marks the first sample, which has no earlier zone to
        // be compared with.
        double prevN = 2;
        for (double r = 100; r < 1300; r += step)
        {
            ASSERT_TRUE(b.CalcAtRange(r)) << r;
            // Velocity is negated so that all three quantities grow with range and the same test
            // for positive increments serves each of them.
            const double now[3] = {-b.GetVelocity(), b.GetTime(), b.GetDrop()};
            for (int i = 0; i < 3; ++i)
            {
                const double delta = now[i] - prev[i];
                // Two samples pass before anything is compared. The first increment is taken from
                // the zeros in prev and is stored as 0 below; the second is the first real one and
                // only serves as the neighbour for the third.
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
            // Names the zone from the velocity reached, with a bound counted to the lower zone as
            // in the engine. The 1 is only a label for the zone below 900 ft/s, whose real N is 0,
            // like that of the zone between 1200 and 1400.
            const double n = vf > 1400 ? 0.5 : vf > 1200 ? 0 : vf > 900 ? -3 : 1;
            if (prevN != 2 && n != prevN)
                ++crossings;
            prevN = n;
        }
        // Guards the test itself: without the expected crossings inside the sampled ranges, the
        // smoothness checks would say nothing about the joins.
        EXPECT_EQ(crossings, fps < 2000 ? 1 : 3) << fps;
    }
}

TEST(Trajectory, SlowBulletFails)
{
    // Single zone: the computed state is kept even though the range is refused.
    Ballistics slow = WithMuzzleVelocity(150);
    // 150 ft/s starts below the lowest bound, so no continuation is needed. Over 6000 ft the
    // velocity falls by exp(-6000 / (14723 * 0.462)), to about 62 ft/s, which is under the limit
    // of 30.48 m/s (100 ft/s) that a range must reach to be accepted.
    EXPECT_FALSE(slow.CalcAtRange(Yards(2000)));
    EXPECT_LT(slow.GetVelocity(), 30.48);
    EXPECT_GT(slow.GetVelocity(), 0);
    EXPECT_GT(slow.GetTime(), 0);
    EXPECT_GT(slow.GetDrop(), 0);

    // A failing continuation leaves the state of the start: muzzle velocity, time and drop 0.
    Ballistics b;
    EXPECT_FALSE(b.CalcAtRange(Yards(20000)));
    // The requested range is stored even when the evaluation fails, so GetRange alone does not
    // tell whether the state belongs to a flight that got there.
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
    // The bore line rises by tan(a) * range; the drop, turned by the sight angle, and the sight
    // height of 0.0381 m (1.5 in) come off. The result is the height relative to the line of
    // sight, negative below it.
    EXPECT_NEAR(b.Height().meters(), std::tan(a) * Yards(100) - std::cos(a) * b.GetDrop() - 0.0381,
                1e-15);
    EXPECT_NEAR(b.HeightAngle(), std::atan(b.Height().meters() / Yards(100)), 1e-15);

    // No angle within half a yard.
    b.CalcAtRange(Yards(0.5));
    EXPECT_EQ(b.HeightAngle(), 0);
    EXPECT_EQ(b.WindageAngle(), 0);
    // The limit itself still counts as too near: exactly half a yard gives 0, and 0.1 percent more
    // gives an angle.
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
    // Windage follows the sine of the wind direction: 30 degrees gives half of the full crosswind
    // drift, and 270 degrees the same drift to the other side. The sines of 0 and 180 degrees give
    // no drift, the latter only to within rounding, hence a tolerance instead of equality.
    const Case cases[] = {{0, 0}, {180, 0}, {90, 1}, {270, -1}, {30, 0.5}};
    for (const auto& c : cases)
    {
        Ballistics w = b;
        Conditions k = w.GetConditions();
        k.SetWind(k.GetWindSpeed(), Angle(c.degrees, AngleUnit::Degree).radians());
        // The copy is already at 300 yards, and setting the conditions evaluates there again, so
        // the windage can be read without another CalcAtRange.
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
    // This is the value the midrange cache holds when empty, not a height. The empty value differs
    // from cache to cache: group size and hit probability read -1 at the end of this test.
    EXPECT_EQ(b.GetCachedMidrangeHeight(), -0.2);

    // A new cartridge recalculates at the current range.
    Cartridge c = b.GetCartridge();
    c.SetBC(0.3);
    // The result is that of the recalculation, true here because the engine stands at 200 yards.
    // The lower BC then has to show as a lower velocity at the same range.
    EXPECT_TRUE(b.SetCartridge(c));
    EXPECT_LT(b.GetVelocity(), v200);
    EXPECT_EQ(b.GetRange(), Yards(200));

    const Ballistics copy = b;
    EXPECT_EQ(copy.GetVelocity(), b.GetVelocity());
    EXPECT_EQ(copy.GetCartridge().GetBC(), 0.3);
    EXPECT_STREQ(copy.GetFirearm().GetName(), "Default");

    // A version other than 0 makes the reset by SetDefaults visible.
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
        // Inputs come first, then the figures expected at that range. The columns hang together:
        // for .308 at 100 yards, 12 MOA raise the bore line by 12.57 in over 3600 in, and 12.57 -
        // 2.59 - 1.9 gives the height of 8.07 to within the rounding of the print.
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
        // The setters above worked at range 0; this is the first evaluation of a flight, with all
        // three records in place. A failure ends the test, since the state would then not describe
        // the flight to this range.
        ASSERT_TRUE(b.CalcAtRange(Yards(r.yards))) << r.what;
        EXPECT_NEAR(Velocity(b.GetVelocity()).fps(), r.velocityFps, 1) << r.what;
        EXPECT_NEAR(b.GetDrop() / 0.0254, r.dropIn, 0.01) << r.what;
        EXPECT_NEAR(b.Height().inches(), r.heightIn, 0.01) << r.what;
        EXPECT_NEAR(b.Windage().inches(), r.windageIn, 0.01) << r.what;
        EXPECT_NEAR(b.GetTime(), r.time, 0.001) << r.what;
        // Zeros and midrange are checked on one row only. They agree with the other .308 rows: the
        // height is positive at 100 yards, between the zeros at 15.6 and 398.8, and negative at
        // 500, beyond the far one.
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

TEST(Trajectory, TrajectoryAtRange)
{
    // A failed evaluation after a zone crossing keeps the muzzle velocity, time 0 and drop 0;
    // a failed single-zone evaluation keeps what it computed.
    struct Case
    {
        int iProblem;
        double dYards;
        bool bOk;
        // SI units. After a failed continuation, height and windage still follow from the reset
        // state: with drop 0 the height is the bore line less the sight height, and with time 0
        // the windage turns negative. For problem 4 at 2500 yards, 0 - 2286 / 304.8 is -7.5 s, and
        // times 4.4704 m/s that gives -33.528.
        double dVelocity, dTime, dDrop, dHeight, dWindage;
    } const cases[] = {
        {0, 10, true, 756.05015159672018, 0.012047125353440487, 0.00070977956468405267,
         -0.0122108837382972, 0.00021066918002035414},
        {0, 300, true, 593.64871994608086, 0.40786385392660879, 0.75186806725027688,
         0.0080018984526777637, 0.21397057259351196},
        {0, 1000, true, 309.14913730256302, 1.9468153788169986, 13.982990989708355,
         -11.361142548201256, 3.3385634694635105},
        {0, 2500, true, 156.5182243029372, 8.3531968703076096, 237.26391822695811,
         -230.65129120621071, 23.930931289023135},
        {1, 10, true, 907.88115474460096, 0.01003583720872267, 0.00049267755242883202,
         -0.011993782644555983, 0.00016020665787382272},
        {1, 300, true, 728.97881438250567, 0.33599430005764541, 0.51401868557066177,
         0.24585027384043381, 0.1609089189776981},
        {1, 1000, true, 379.31462578008467, 1.5551193079033714, 9.034235000929943,
         -6.4124074965925306, 2.4816053540512311},
        {1, 2500, true, 174.30133932146376, 7.2690450787237921, 175.53665474012274,
         -168.92428887474307, 21.319539119926841},
        {2, 10, true, 419.90462137345469, 0.021602005973412164, 0.0022758898263215976,
         0.012822384480261365, 0.00077532178925602223},
        {2, 300, true, 290.95740908489927, 0.8030678426504434, 2.7970006093243485,
         -1.2391062015438774, 0.71620591235597053},
        {2, 1000, true, 179.97583200051503, 3.6331504447987339, 51.318111210579715,
         -46.035519167745832, 6.6622071769996882},
        {2, 2500, true, 64.975382983084486, 16.872572513928837, 973.07405103408121,
         -959.79612461564625, 51.478576737696038},
        {3, 10, true, 419.90465136737288, 0.021602004430374428, 0.0022758895011834529,
         0.012822384805394008, 0.00077532173370861008},
        {3, 300, true, 290.95741954644268, 0.80306779829080521, 2.7970002662836517,
         -1.2391058585089862, 0.71620591932409838},
        {3, 1000, true, 179.97583742379402, 3.6331503144610537, 51.318107188262488,
         -46.035515145496674, 6.6622072785829696},
        {3, 2500, true, 64.975384941011967, 16.872571984642722, 973.07398178749077,
         -959.79605537022769, 51.478576082187516},
        {4, 10, true, 299.32319770747387, 0.030276118029347255, 0.0044675586563590174,
         0.089232816682914912, 0.0012343580383939734},
        {4, 300, true, 199.75716172334032, 1.1269030154555528, 5.4583319032270436,
         -2.2786602302050807, 1.0143472402925038},
        {4, 1000, true, 77.185319503493176, 6.4781646169826077, 148.79188265382174,
         -138.15450334212989, 15.548787103759048},
        {4, 2500, false, 304.80000000000001, 0, 0, 26.587318230327547, -33.527999999999999},
        {5, 10, true, 285.07638466789126, 0.031828572276988529, 0.0049416147477520742,
         0.088758792681325013, 0.0011159231912600406},
        {5, 300, true, 191.84340690843317, 1.1742482021053591, 5.9359157621788707,
         -2.7562117605521244, 1.0142433732181131},
        {5, 1000, true, 74.127478229662401, 6.7462553217993522, 162.7434531951713,
         -152.10512947381886, 16.041407158992875},
        {5, 2500, false, 289.56, 0, 0, 26.587318230327547, -35.292631578947365},
        {6, 10, true, 241.36833590824668, 0.037691678038412883, 0.0069423739705209925,
         0.11336182795752799, 0.00085687750292095957},
        {6, 300, true, 179.62440687616623, 1.3158654132870695, 7.6935778573391458,
         -3.7153600930395423, 0.85324474355851554},
        {6, 1000, true, 88.031805217880503, 6.5145888071349267, 158.10487750456298,
         -144.80050829170114, 12.358817803415976},
        {6, 2500, false, 19.095964338136426, 43.319446696407759, 18903.705006672604,
         -18868.467431311885, 151.74525451162123},
        {7, 10, true, 880.12878143231251, 0.0103670841915807, 0.0005262376397706962,
         -0.03004714356279652, 9.9495928663049734e-05},
        {7, 300, true, 773.72779469862724, 0.33170872320525246, 0.51635955127673416,
         0.071214626437031761, 0.095505158975381255},
        {7, 1000, true, 545.13042152965011, 1.3172843361155593, 7.2958175321292753,
         -5.2186885119696269, 1.2642361720330648},
        {7, 2500, true, 267.97287527382679, 5.1824102722128806, 92.175452068623983,
         -86.906229321287668, 11.606067570555632},
        {8, 10, true, 756.05015159672018, 0.012047125353440487, 0.00070977956468405267,
         -0.0068675204833739192, 0.00021066918002035414},
        {8, 300, true, 593.64871994608086, 0.40786385392660879, 0.75186806725027688,
         0.19253769745308505, 0.21397057259351196},
        {8, 1000, true, 309.14913730256302, 1.9468153788169986, 13.982990989708355,
         -10.365311631443845, 3.3385634694635105},
        {8, 2500, true, 156.5182243029372, 8.3531968703076096, 237.26391822695811,
         -221.45072766362995, 23.930931289023135},
    };
    for (const auto& c : cases)
    {
        Ballistics b = ProblemBallistics(PROBLEMS[c.iProblem]);
        SCOPED_TRACE(testing::Message() << "problem " << c.iProblem << " at " << c.dYards);
        // A check that does not stop the test, because the state left by a refused range is part
        // of what the table records.
        EXPECT_EQ(b.CalcAtRange(c.dYards * YARD), c.bOk);
        // EXPECT_DOUBLE_EQ allows 4 units in the last place, so even a reordering of the
        // arithmetic in the engine can show up here.
        EXPECT_DOUBLE_EQ(b.GetVelocity(), c.dVelocity);
        EXPECT_DOUBLE_EQ(b.GetTime(), c.dTime);
        EXPECT_DOUBLE_EQ(b.GetDrop(), c.dDrop);
        // Problems 0 and 8 have the same velocity, time, drop and windage at all four ranges and
        // differ in height alone, so this line is what tells them apart.
        EXPECT_DOUBLE_EQ(b.Height().meters(), c.dHeight);
        EXPECT_DOUBLE_EQ(b.Windage().meters(), c.dWindage);
    }
}
