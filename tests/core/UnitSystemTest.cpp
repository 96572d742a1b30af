// The display units of each system: what a stored value shows as, and what a typed value
// stores, in customary and in metric units.

#include "tlmath/UnitSystem.h"
#include "support/AssertCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
constexpr int kQuantities = static_cast<int>(DisplayQuantity::Count);

struct Shown
{
    DisplayQuantity quantity;
    double si;             // stored value
    const char* customary; // its unit in customary
    double customaryValue; // shown in customary
    const char* metric;    // its unit in metric
    double metricValue;    // shown in metric
};

// Hand-worked values: each stored value and what each system shows for it.
const Shown kShown[] = {
    {DisplayQuantity::Range, 914.4, "yds", 1000, "m", 914.4},
    {DisplayQuantity::Height, 0.0254, "in", 1, "cm", 2.54},
    {DisplayQuantity::Size, 0.00762, "in", 0.3, "mm", 7.62},
    {DisplayQuantity::Velocity, 3.048, "ft/s", 10, "m/s", 3.048},
    {DisplayQuantity::Energy, 1000, "ft-lbs", 737.6, "J", 1000},
    {DisplayQuantity::Mass, 0.01, "grains", 154.32361, "g", 10},
    {DisplayQuantity::Temperature, 288.15, "F", 59, "C", 15},
    {DisplayQuantity::Barometer, 3386.3881578947367, "in Hg", 1, "hPa", 33.863881578947367},
    {DisplayQuantity::Altitude, 304.8, "ft", 1000, "m", 304.8},
    {DisplayQuantity::Wind, 4.4704, "mph", 10, "m/s", 4.4704},
    {DisplayQuantity::Gravity, 9.80665, "ft/s^2", 32.174049, "m/s^2", 9.80665},
    {DisplayQuantity::Speed, 4.4704, "mph", 10, "km/h", 16.09344},
    // 1 ft/s per °F: 0.3048 m/s per 5/9 K.
    {DisplayQuantity::PowderSensitivity, 0.3048 * 9 / 5, "ft/s/F", 1, "m/s/C", 0.54864},
};

TEST(UnitSystem, EachQuantityShowsAndStoresInBothSystems)
{
    ASSERT_EQ(std::size(kShown), static_cast<std::size_t>(kQuantities));
    for (const Shown& s : kShown)
    {
        const DisplayUnit& c = DisplayUnitOf(s.quantity, UnitSystem::Customary);
        const DisplayUnit& m = DisplayUnitOf(s.quantity, UnitSystem::Metric);
        const std::string name = c.szSymbol;
        EXPECT_STREQ(c.szSymbol, s.customary);
        EXPECT_STREQ(m.szSymbol, s.metric) << name;
        EXPECT_NEAR(c.pfnFromSI(s.si), s.customaryValue, 1e-6 * std::fabs(s.customaryValue))
            << name;
        EXPECT_NEAR(m.pfnFromSI(s.si), s.metricValue, 1e-9 * std::fabs(s.metricValue)) << name;
        // A value typed in either system stores what the other system's equal value does.
        EXPECT_NEAR(c.pfnToSI(s.customaryValue), s.si, 1e-6 * s.si) << name;
        EXPECT_NEAR(m.pfnToSI(s.metricValue), s.si, 1e-9 * s.si) << name;
    }
}

// Showing a stored value and storing it again gives it back within rounding (the offsets of
// the temperature scales take a few units in the last place of small values).
TEST(UnitSystem, ShowingAndStoringAgainKeepsTheValue)
{
    for (int q = 0; q < kQuantities; ++q)
    {
        for (UnitSystem system : {UnitSystem::Customary, UnitSystem::Metric})
        {
            const DisplayUnit& u = DisplayUnitOf(static_cast<DisplayQuantity>(q), system);
            for (double si : {0.1, 1.0, 91.44, 287.0, 101325.0})
            {
                EXPECT_NEAR(u.pfnToSI(u.pfnFromSI(si)), si, 1e-13 * (si + 1000))
                    << u.szSymbol << " " << si;
            }
        }
    }
}

TEST(UnitSystem, AnUnknownQuantityIsReportedAndGivesTheFirstRow)
{
    AssertCapture asserts;
    const DisplayUnit& u = DisplayUnitOf(DisplayQuantity::Count, UnitSystem::Metric);
    EXPECT_STREQ(u.szSymbol, "m");
    EXPECT_EQ(asserts.reports.size(), 1u);
}
} // namespace
