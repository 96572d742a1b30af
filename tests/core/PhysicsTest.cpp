/*
 * Checks the unit-carrying value types: building them from a unit, reading them back in another,
 * their arithmetic and comparisons, and the small 2D vectors. Values are stored in SI, so the
 * tests enter through a unit code and read the SI getter, or start from an SI number and read a
 * converted one. The tests of bad input open an AssertCapture first, make the faulty calls, then
 * look at both the reports gathered and the value returned. They pin down that a failed
 * precondition is reported while the arithmetic still goes through.
 */
#include "tlmath/Physics.h"

#include "support/AssertCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Physics, UnitConstructorsGiveExactSiValues)
{
    struct Case
    {
        const char* what;
        double si;
        double expected;
    };
    // The conversions run while the table is being built; the loop below compares finished numbers
    // and names the failing row by its text.
    const Case cases[] = {
        {"1 yd", Length(1, LengthUnit::Yard).meters(), 0.9144},
        {"1 nautical mile", Length(1, LengthUnit::NauticalMile).meters(), 1852},
        {"1 in", Length(1, LengthUnit::Inch).meters(), 0.0254},
        {"250 mm", Length(250, LengthUnit::Millimetre).meters(), 0.25},
        {"168 gr", Mass(168, MassUnit::Grain).kilograms(), 0.01088621501272553},
        {"1 lb", Mass(1, MassUnit::Pound).kilograms(), 1 / 2.204623},
        {"1 oz", Mass(1, MassUnit::Ounce).kilograms(), 0.0625 / 2.204623},
        {"29.53 inHg", Pressure(29.53, PressureUnit::InchHg).pascals(), 29.53 * 3386.3881578947367},
        {"1 atm", Pressure(1, PressureUnit::Atmosphere).pascals(), 101325},
        {"760 torr", Pressure(760, PressureUnit::Torr).pascals(), 760 * 133.32236842105263},
        {"15 C", Temperature(15, TemperatureUnit::Celsius).t, 288.15},
        {"518.67 R", Temperature(518.67, TemperatureUnit::Rankine).t, 5 * 518.67 / 9},
        {"1 MOA", Angle(1, AngleUnit::MOA).radians(), 0.0002908882086657216},
        {"1 mil", Angle(1, AngleUnit::Mil).radians(), 0.001},
        {"90 deg", Angle(90, AngleUnit::Degree).radians(), 90 * 0.017453292519943295},
        {"2 min", Time(2, TimeUnit::Minute).seconds(), 120},
        {"1 h", Time(1, TimeUnit::Hour).seconds(), 3600},
    };
    // The comparison is exact, so the expected values are spelled as products and quotients that
    // round to the same bits: 5 * 518.67 / 9 could differ in the last place if regrouped.
    for (const auto& c : cases)
        EXPECT_EQ(c.si, c.expected) << c.what;

    // The tolerance is half a unit of the fourth decimal given in 100000.0423.
    EXPECT_NEAR(Pressure(29.53, PressureUnit::InchHg).pascals(), 100000.0423, 5e-5);
    // Exact up to the last bit only where the factors are: the mile and the Fahrenheit
    // scale go through products that round.
    EXPECT_DOUBLE_EQ(Length(1, LengthUnit::StatuteMile).meters(), 1609.344);
    // (59 + 459.67) * 5 / 9 = 518.67 * 5 / 9 = 288.15.
    EXPECT_DOUBLE_EQ(Temperature(59, TemperatureUnit::Fahrenheit).t, 288.15);
    EXPECT_NEAR(Temperature(59, TemperatureUnit::Fahrenheit).fahrenheit(), 59, 1e-12);
    EXPECT_DOUBLE_EQ(Length(0.9144).yards(), 1);
    // 2500 * 0.3048 = 762, and 10 miles an hour is 16093.44 m in 3600 s, or 4.4704 m/s.
    EXPECT_DOUBLE_EQ(Velocity::FromFps(2500).mps(), 762);
    EXPECT_DOUBLE_EQ(Velocity::FromMph(10).mps(), 4.4704);
}

TEST(Physics, LibraryConstants)
{
    EXPECT_EQ(Physics::StandardGravity().mps2(), 9.80665);
    EXPECT_DOUBLE_EQ(Physics::StandardGravity().fps2(), 32.17404855643044);
    EXPECT_EQ(Physics::StandardBarometer().pascals(), 29.53 * 3386.3881578947367);
}

TEST(Physics, UnknownUnitCodeAssertsAndKeepsValue)
{
    AssertCapture capture;
    Length l(5.0);
    // A code without a known unit leaves the length at its earlier 5.0 rather than storing the 1.
    l.Set(1, static_cast<LengthUnit>(8));
    EXPECT_EQ(l.meters(), 5.0);
    // A constructor has no earlier value to fall back on, so the result is 0 and not 300.
    Temperature t(static_cast<double>(300), static_cast<TemperatureUnit>(9));
    EXPECT_EQ(t.t, 0.0);
    ASSERT_EQ(capture.reports.size(), 2u);
    for (const auto& r : capture.reports)
    {
        EXPECT_EQ(r.expression, "0");
        EXPECT_EQ(r.file, "Physics.cpp");
    }
}

TEST(Physics, PreconditionsReportButNeverChangeResults)
{
    AssertCapture capture;
    // Runs one expression with an empty report list and returns the reports with the value. The
    // call has its own statement because the order in which make_pair's arguments are evaluated is
    // unspecified: the reports could otherwise be read before fn has made them.
    const auto run = [&](auto fn)
    {
        capture.reports.clear();
        double v = fn();
        return std::make_pair(capture.Expressions(), v);
    };

    // 1e-301 * 1e300 is 0.1, which is not greater than 1, so the overflow guard reports; the
    // quotient of 1e301 still fits a double and is returned.
    auto [e1, v1] = run([] { return (Length(1.0) / 1e-301).meters(); });
    EXPECT_EQ(e1, std::vector<std::string>{"abs_m * 1e300 > l"});
    EXPECT_EQ(v1, 1.0 / 1e-301);

    // The guard compares the signed numerator: 0.1 > -1 holds, and nothing is reported.
    auto [e2, v2] = run([] { return (Length(-1.0) / 1e-301).meters(); });
    EXPECT_TRUE(e2.empty());
    EXPECT_EQ(v2, -1.0 / 1e-301);

    auto [e3, v3] = run([] { return Length(1.0) / Length(1e-301); });
    EXPECT_EQ(e3, std::vector<std::string>{"abs_l2 * 1e300 > l"});
    EXPECT_EQ(v3, 1.0 / 1e-301);

    // The division is carried out after the report, and 3 / 0 gives infinity in floating point.
    auto [e4, v4] = run([] { return (Length(3.0) / Time(0.0)).mps(); });
    EXPECT_EQ(e4, std::vector<std::string>{"t.seconds() > 0.0"});
    EXPECT_TRUE(std::isinf(v4));

    auto [e5, v5] = run([] { return (Velocity(3.0) / Time(-1.0)).mps2(); });
    EXPECT_EQ(e5, std::vector<std::string>{"t.seconds() > 0"});
    EXPECT_EQ(v5, -3.0);

    auto [e6, v6] = run([] { return Temperature(-1, TemperatureUnit::Kelvin).t; });
    EXPECT_EQ(e6, std::vector<std::string>{"k >= 0.0"});
    EXPECT_EQ(v6, -1);

    // The result stays below absolute zero, at -26.85 K; it is not clamped.
    auto [e7, v7] = run([] { return Temperature(-300, TemperatureUnit::Celsius).t; });
    EXPECT_EQ(e7, std::vector<std::string>{"c >= -OFFSET_C"});
    EXPECT_DOUBLE_EQ(v7, 273.15 - 300);

    auto [e8, v8] = run([] { return Temperature(-1, TemperatureUnit::Rankine).t; });
    EXPECT_EQ(e8, std::vector<std::string>{"r >= 0.0"});
    EXPECT_DOUBLE_EQ(v8, -5.0 / 9);

    auto [e9, v9] = run([] { return Temperature(-500, TemperatureUnit::Fahrenheit).t; });
    EXPECT_EQ(e9, std::vector<std::string>{"f >= -OFFSET_F"});
    EXPECT_DOUBLE_EQ(v9, (459.67 - 500) * 5 / 9);

    Temperature neg;
    // Writing the field directly gets a negative temperature without passing through a checking
    // constructor, so the reports that follow come from the copies.
    neg.t = -2;
    auto [e10, v10] = run([&] { return Temperature(neg).t; });
    EXPECT_EQ(e10, std::vector<std::string>{"tsrc.t >= 0.0"});
    EXPECT_EQ(v10, -2);
    // Assignment has its own check, told apart from the copy constructor's by the text "0" instead
    // of "0.0".
    auto [e11, v11] = run(
        [&]
        {
            Temperature t;
            t = neg;
            return t.t;
        });
    EXPECT_EQ(e11, std::vector<std::string>{"tsrc.t >= 0"});
    EXPECT_EQ(v11, -2);
}

TEST(Physics, AngleAndDisplayGetters)
{
    Angle a;
    // A sixth of a degree is 10 minutes of arc.
    a.SetDegrees(1.0 / 6);
    EXPECT_DOUBLE_EQ(a.moa(), 10);
    EXPECT_DOUBLE_EQ(Angle(0.002).mils(), 2);
    EXPECT_DOUBLE_EQ(Mass(0.01088621501272553).grains(), 168);
    EXPECT_DOUBLE_EQ(Pressure(29.53 * 3386.3881578947367).inHg(), 29.53);
    EXPECT_DOUBLE_EQ(Velocity(762).fps(), 2500);
    EXPECT_DOUBLE_EQ(Velocity(4.4704).mph(), 10);
    EXPECT_DOUBLE_EQ((Pressure(5.0) - Pressure(3.0)).pascals(), 2.0);
    // With NaN both comparisons are false, so >= cannot be written as the negation of <.
    EXPECT_FALSE(Length(std::numeric_limits<double>::quiet_NaN()) < Length(1.0));
    EXPECT_FALSE(Length(std::numeric_limits<double>::quiet_NaN()) >= Length(1.0));
}

TEST(Physics, Vectors)
{
    const Coord2 c = Polar2(2, M_PI / 2).ToCoord2();
    // The cosine of the double nearest to pi / 2 is about 6e-17, not 0, hence the absolute
    // tolerance.
    EXPECT_NEAR(c.x, 0, 1e-15);
    EXPECT_DOUBLE_EQ(c.y, 2);
    EXPECT_DOUBLE_EQ(Polar2(2, 0).x(), 2);
    EXPECT_DOUBLE_EQ(Coord2(3, 4).magnitude(), 5);
    // From (3, 4) to (0, 8) the legs are 3 and 4.
    EXPECT_DOUBLE_EQ(Coord2(3, 4).distance(0, 8).meters(), 5);
    Coord2 p(1, 2);
    p += Coord2(1, 1);
    // (2, 3) - (0.5, 0.5) = (1.5, 2.5), doubled to (3, 5); these numbers are exact in binary,
    // which permits EXPECT_EQ.
    const Coord2 d = (p - Coord2(0.5, 0.5)) * 2;
    EXPECT_EQ(d.x, 3);
    EXPECT_EQ(d.y, 5);
    EXPECT_EQ(Coord2().x, 0);
}
