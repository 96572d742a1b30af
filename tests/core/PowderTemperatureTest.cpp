#include "engine/PowderTemperature.h"
#include "tlmath/Units.h"

#include <gtest/gtest.h>

#include <cmath>

// A load of 2800 ft/s measured at 70 °F that gains 1.5 ft/s per °F, by hand: at 20 °F it loses
// 50 x 1.5 = 75 ft/s, at 100 °F it gains 30 x 1.5 = 45 ft/s, at 70 °F nothing.
TEST(PowderTemperature, TheAdjustmentAtThreeTemperaturesByHand)
{
    const double mv = Units::FpsToMps(2800);
    const double s = Units::FpsPerFahrenheitToMpsPerKelvin(1.5);
    const double at = Units::FahrenheitToKelvin(70);
    struct Case
    {
        double fahrenheit, fps;
    };
    for (const Case& c : {Case{20, 2725}, Case{100, 2845}, Case{70, 2800}})
        EXPECT_NEAR(Units::MpsToFps(
                        PowderAdjustedVelocity(mv, s, at, Units::FahrenheitToKelvin(c.fahrenheit))),
                    c.fps, 1e-9)
            << c.fahrenheit;
    // The same load in metric: 1.5 ft/s per °F is 0.82296 m/s per °C (0.3048 x 1.8).
    EXPECT_NEAR(s, 0.82296, 1e-15);
    EXPECT_NEAR(Units::MpsPerKelvinToFpsPerFahrenheit(s), 1.5, 1e-15);
    // 21.1 °C to -6.7 °C: 27.8 K x 0.82296 = 22.878 m/s less.
    EXPECT_NEAR(PowderAdjustedVelocity(853.44, 0.82296, 294.25, 266.45), 853.44 - 22.878288, 1e-9);
}

TEST(PowderTemperature, WithoutASensitivityTheVelocityIsUntouched)
{
    const double mv = 823.123456789;
    for (double s : {0.0, -0.0, double(NAN), double(INFINITY)})
        EXPECT_EQ(PowderAdjustedVelocity(mv, s, 288.15, 250), mv) << s;
    // A temperature that is not given (NaN) changes nothing either.
    EXPECT_EQ(PowderAdjustedVelocity(mv, 0.5, NAN, 250), mv);
    EXPECT_EQ(PowderAdjustedVelocity(mv, 0.5, 288.15, NAN), mv);
}
