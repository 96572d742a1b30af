#include "engine/Air.h"
#include "engine/Ballistics.h"
#include "engine/Barometer.h"
#include "support/ReferenceFlight.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double FOOT = 0.3048;
constexpr double INCH = 0.0254;
constexpr double YARD = 3 * FOOT;
constexpr double MPH = 0.44704;
constexpr double PA_PER_INHG = 3386.388157894737;
// kg/m³ per lb/ft³: 0.45359237 kg / 0.3048³ m³.
constexpr double KG_M3_PER_LB_FT3 = 0.45359237 / (0.3048 * 0.3048 * 0.3048);

double Kelvin(double fahrenheit)
{
    return (fahrenheit - 32) / 1.8 + 273.15;
}
} // namespace

// The public checks: Army Standard Metro (59 F, 29.53 inHg, 78 %) is 0.07510 +- 0.00002
// lb/ft³; ICAO sea level (59 F, 29.92 inHg, dry) is 0.0764742 lb/ft³ to five digits, and its
// speed of sound 1116.45 ft/s.
TEST(Air, PublicChecks)
{
    const double metro = air::Density(Kelvin(59), 29.53 * PA_PER_INHG, 78) / KG_M3_PER_LB_FT3;
    EXPECT_NEAR(metro, 0.07510, 0.00002);
    EXPECT_NEAR(air::ReferenceDensity(air::ReferenceAir::ArmyStandardMetro) / KG_M3_PER_LB_FT3,
                0.07510, 0.00002);
    const double icao = air::Density(Kelvin(59), 29.9213 * PA_PER_INHG, 0) / KG_M3_PER_LB_FT3;
    EXPECT_NEAR(icao, 0.0764742, 0.0000005);
    EXPECT_NEAR(air::ReferenceDensity(air::ReferenceAir::Icao) / KG_M3_PER_LB_FT3, 0.0764742,
                0.0000005);
    EXPECT_NEAR(air::SpeedOfSound(Kelvin(59)) / FOOT, 1116.45, 0.01);
    // 59 F and 78 %: humid air is about 0.5 % lighter than dry air at the same pressure.
    EXPECT_NEAR(air::Density(Kelvin(59), 101325, 78) / air::Density(Kelvin(59), 101325, 0), 0.995,
                0.001);
    // Buck's saturation pressure at 20 C: 2338.8 Pa (Buck 1996 table).
    EXPECT_NEAR(air::BuckSaturationPressure(293.15), 2338.8, 0.5);
}

// A grid of temperature x pressure x humidity x altitude: the conditions' air against the
// formula evaluated directly (moist-air density from the Buck vapour pressure, the station
// pressure by the barometric formula), and the station pressure back to the barometer through
// the station-pressure helper.
TEST(Air, GridAgainstADirectEvaluation)
{
    for (double f : {-20.0, 32.0, 59.0, 100.0})
        for (double inHg : {28.0, 29.92, 31.0})
            for (double rh : {0.0, 50.0, 100.0})
                for (double feet : {0.0, 5000.0, 12000.0})
                {
                    Conditions k;
                    k.SetTemperature(Temperature(f, TemperatureUnit::Fahrenheit));
                    k.SetBarometer(inHg * PA_PER_INHG);
                    k.SetHumidity(rh);
                    k.SetAltitude(feet * FOOT);
                    const air::State a = air::ForConditions(k);

                    const double t = Kelvin(f);
                    const double p =
                        inHg * PA_PER_INHG * std::pow(1 - 0.0065 * feet * FOOT / 288.15, 5.25588);
                    const double c = t - 273.15;
                    const double es = 611.21 * std::exp((18.678 - c / 234.5) * (c / (257.14 + c)));
                    const double rho = (p - 0.378 * rh / 100 * es) / (287.05287 * t);
                    EXPECT_NEAR(a.dStationPressure, p, 1e-9 * p) << f << " " << inHg << " " << feet;
                    EXPECT_NEAR(a.dDensity, rho, 1e-12 * rho) << f << " " << rh;
                    EXPECT_NEAR(a.dSpeedOfSound, std::sqrt(1.4 * 287.05287 * t), 1e-9);
                    EXPECT_NEAR(
                        barometer::SeaLevelFromStation(a.dStationPressure / PA_PER_INHG, feet),
                        inHg, 1e-9 * inHg)
                        << feet;
                }
}

namespace
{
Ballistics WindLoad(DragModel model, double mph, double degrees)
{
    Ballistics b;
    Cartridge c = b.GetCartridge();
    c.SetBC(0.462);
    c.SetBC7(0.22);
    c.SetMuzzleVelocity(2700 * FOOT);
    b.SetCartridge(c);
    Conditions k = b.GetConditions();
    k.SetWind(mph * MPH, degrees * 3.141592653589793 / 180);
    b.SetConditions(k);
    b.SetDragModel(model);
    return b;
}
} // namespace

// A 10 mph head wind and a 10 mph tail wind move velocity and drop in opposite directions by
// about equal amounts (the drag goes with the square of the air speed, so the head wind's
// effect is a little larger); a wind at 90 degrees drifts the shot right, at 270 left.
TEST(Air, HeadAndTailWindsMirrorEachOther)
{
    for (DragModel model : {DragModel::G1, DragModel::G7})
    {
        Ballistics calm = WindLoad(model, 0, 0);
        Ballistics tail = WindLoad(model, 10, 0);
        Ballistics head = WindLoad(model, 10, 180);
        for (double yards : {300.0, 600.0, 1000.0})
        {
            const double r = yards * YARD;
            ASSERT_TRUE(calm.CalcAtRange(r) && tail.CalcAtRange(r) && head.CalcAtRange(r));
            const double dvTail = tail.GetVelocity() - calm.GetVelocity();
            const double dvHead = head.GetVelocity() - calm.GetVelocity();
            const double ddTail = tail.GetDrop() - calm.GetDrop();
            const double ddHead = head.GetDrop() - calm.GetDrop();
            EXPECT_GT(dvTail, 0) << yards;
            EXPECT_LT(dvHead, 0) << yards;
            EXPECT_LT(ddTail, 0) << yards;
            EXPECT_GT(ddHead, 0) << yards;
            EXPECT_NEAR(-dvHead / dvTail, 1, 0.1) << yards;
            EXPECT_NEAR(-ddHead / ddTail, 1, 0.1) << yards;
            EXPECT_NEAR(tail.Windage().meters(), 0, 1e-12);
        }
        Ballistics right = WindLoad(model, 10, 90);
        Ballistics left = WindLoad(model, 10, 270);
        ASSERT_TRUE(right.CalcAtRange(500 * YARD) && left.CalcAtRange(500 * YARD));
        EXPECT_GT(right.Windage().meters(), 0);
        EXPECT_NEAR(left.Windage().meters(), -right.Windage().meters(), 1e-9);
    }
}

// A full-value crosswind's integrated windage against the lag rule, wind x (t - x / v0), at
// every 50 yd to 1000 yd, to 0.5 %; and against the independent fine integration in time.
TEST(Air, CrosswindAgreesWithTheLagRule)
{
    for (DragModel model : {DragModel::G1, DragModel::G7})
    {
        Ballistics b = WindLoad(model, 10, 90);
        const double v0 = b.GetCartridge().GetMuzzleVelocity();
        ReferenceFlight ref{GetDragFunction(model), b.PointMassLoadFor()};
        std::vector<double> ranges;
        for (int yards = 50; yards <= 1000; yards += 50)
            ranges.push_back(yards * YARD);
        const std::vector<PointMassState> want = ref.At(ranges, 1e-4);
        ASSERT_EQ(want.size(), ranges.size());
        for (std::size_t i = 0; i < ranges.size(); ++i)
        {
            ASSERT_TRUE(b.CalcAtRange(ranges[i]));
            const double lag = 10 * MPH * (b.GetTime() - ranges[i] / v0);
            EXPECT_NEAR(b.Windage().meters() / lag, 1, 0.005) << ranges[i];
            EXPECT_NEAR(b.Windage().meters(), want[i].dWindage, 0.01 * INCH) << ranges[i];
        }
    }
}

// The BC refers to its air: a BC published against Army Standard Metro is flown as a BC lower
// by the ratio of the two densities; a cartridge without a G7 BC cannot be flown on the G7
// table.
TEST(Air, TheBCsReferenceAirAndTable)
{
    Ballistics icao = WindLoad(DragModel::G1, 0, 0);
    Ballistics metro = icao;
    Cartridge c = metro.GetCartridge();
    c.SetBCReference(air::ReferenceAir::ArmyStandardMetro);
    metro.SetCartridge(c);
    Ballistics scaled = icao;
    c = scaled.GetCartridge();
    c.SetBC(0.462 * air::ReferenceDensity(air::ReferenceAir::ArmyStandardMetro) /
            air::ReferenceDensity(air::ReferenceAir::Icao));
    scaled.SetCartridge(c);
    ASSERT_TRUE(metro.CalcAtRange(800 * YARD) && scaled.CalcAtRange(800 * YARD));
    EXPECT_NEAR(metro.GetDrop(), scaled.GetDrop(), 1e-9);

    Ballistics none = WindLoad(DragModel::G7, 0, 0);
    c = none.GetCartridge();
    c.SetBC7(0);
    EXPECT_FALSE(none.SetCartridge(c));
    EXPECT_FALSE(none.CalcAtRange(100 * YARD));
}
