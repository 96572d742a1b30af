#include "engine/SpinEffects.h"
#include "engine/EarthRotation.h"
#include "engine/Stability.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace
{
constexpr double INCH = 0.0254;
constexpr double FOOT = 0.3048;
constexpr double GRAIN = 1 / 2.204623 / 7000;
constexpr double DEG = 3.141592653589793 / 180;
constexpr double MPH = 5280 * FOOT / 3600;
constexpr double MOA = DEG / 60;

double Kelvin(double fahrenheit)
{
    return (fahrenheit + 459.67) * 5 / 9;
}
} // namespace

// Miller's rule worked by hand: t = 12 / 0.308 = 38.96 and l = 1.215 / 0.308 = 3.945 calibres
// give 30 x 168 / (1518.0 x 0.02922 x 65.33) = 1.739 at 2800 ft/s; x (2600 / 2800)^(1/3) =
// 0.9756 gives 1.697. A 1:14 twist scales it by (12/14)²; thinner air by 29.92 / p; warmer air
// by (T + 460) / 519.
TEST(Stability, MillerHandWorkedCases)
{
    struct Case
    {
        const char* what;
        double grains, calibre, length, twist, fps, fahrenheit, inHg, sg;
    };
    const Case cases[] = {
        {".308 168 gr 1:12", 168, 0.308, 1.215, 12, 2600, 59, 29.92, 1.697},
        {".308 168 gr 1:14", 168, 0.308, 1.215, 14, 2600, 59, 29.92, 1.247},
        {"at 25 inHg", 168, 0.308, 1.215, 12, 2600, 59, 25.0, 1.697 * 29.92 / 25},
        {"at 2800 ft/s", 168, 0.308, 1.215, 12, 2800, 59, 29.92, 1.739},
        {"at 100 F", 168, 0.308, 1.215, 12, 2600, 100, 29.92, 1.697 * 560 / 519},
        {".223 55 gr 1:14", 55, 0.224, 0.75, 14, 3200, 59, 29.92, 0.961},
    };
    for (const Case& c : cases)
    {
        const double sg = Stability::GyroscopicStability(
            c.grains * GRAIN, c.calibre * INCH, c.length * INCH, c.twist * INCH, c.fps * FOOT,
            Kelvin(c.fahrenheit), c.inHg * 3386.3881578947367);
        EXPECT_NEAR(sg, c.sg, 0.002) << c.what;
    }
}

TEST(Stability, NoFactorWithoutItsValues)
{
    const double m = 168 * GRAIN, d = 0.308 * INCH, l = 1.215 * INCH, t = 12 * INCH;
    const double v = 2600 * FOOT, k = Kelvin(59), p = 101325;
    EXPECT_EQ(Stability::GyroscopicStability(m, d, l, 0, v, k, p), 0);
    EXPECT_EQ(Stability::GyroscopicStability(m, d, 0, t, v, k, p), 0);
    EXPECT_EQ(Stability::GyroscopicStability(m, d, l, t, 0, k, p), 0);
    EXPECT_EQ(Stability::GyroscopicStability(m, d, l, t, v, k, 0), 0);
    EXPECT_EQ(Stability::GyroscopicStability(m, d, l, t, NAN, k, p), 0);
    EXPECT_EQ(Stability::GyroscopicStability(m, d, l, INFINITY, v, k, p), 0);
}

TEST(Stability, Classes)
{
    using Stability::StabilityClass;
    EXPECT_EQ(Stability::Classify(0.0), StabilityClass::Tumbles);
    EXPECT_EQ(Stability::Classify(0.99), StabilityClass::Tumbles);
    EXPECT_EQ(Stability::Classify(1.0), StabilityClass::Marginal);
    EXPECT_EQ(Stability::Classify(1.39), StabilityClass::Marginal);
    EXPECT_EQ(Stability::Classify(1.4), StabilityClass::Stable);
    EXPECT_EQ(Stability::Classify(NAN), StabilityClass::Tumbles);
}

// 1.25 x (1.70 + 1.2) x 1.2^1.83 = 5.06 in after 1.2 s; nothing before the flight starts.
TEST(SpinEffects, LitzSpinDriftAndItsSide)
{
    EXPECT_NEAR(SpinEffects::LitzDriftInches(1.70, 1.2), 1.25 * 2.9 * std::pow(1.2, 1.83), 1e-12);
    EXPECT_NEAR(SpinEffects::LitzDriftInches(1.70, 1.2), 5.06, 0.01);
    EXPECT_NEAR(SpinEffects::SpinDrift(1.70, 1.2, TwistDirection::Right), 5.06 * INCH, 0.01 * INCH);
    EXPECT_EQ(SpinEffects::SpinDrift(1.70, 1.2, TwistDirection::Left),
              -SpinEffects::SpinDrift(1.70, 1.2, TwistDirection::Right));
    EXPECT_EQ(SpinEffects::SpinDrift(1.70, 0, TwistDirection::Right), 0);
    EXPECT_EQ(SpinEffects::SpinDrift(0, 1.2, TwistDirection::Right), 0);
}

// Jump per mph for Sg 1.70 and l 3.945: 0.0170 - 0.00947 + 0.032 = 0.0395 MOA; a 10 mph
// crosswind moves the line of departure by 0.395 MOA, up or down by the twist and the side.
TEST(SpinEffects, AerodynamicJumpSigns)
{
    const double perMph = 0.01 * 1.70 - 0.0024 * 3.945 + 0.032;
    EXPECT_NEAR(SpinEffects::LitzJumpMoaPerMph(1.70, 3.945), perMph, 1e-15);
    struct Case
    {
        TwistDirection twist;
        double toRight; // crosswind component, mph, positive blowing to the right
        double sign;    // +1 up
    };
    const Case cases[] = {
        {TwistDirection::Right, -10, +1}, // from the right: up
        {TwistDirection::Right, +10, -1}, // from the left: down
        {TwistDirection::Left, -10, -1},
        {TwistDirection::Left, +10, +1},
    };
    for (const Case& c : cases)
    {
        const double jump = SpinEffects::AerodynamicJump(1.70, 3.945, c.toRight * MPH, c.twist);
        EXPECT_NEAR(jump / MOA, c.sign * perMph * 10, 1e-9) << c.toRight;
    }
    EXPECT_EQ(SpinEffects::AerodynamicJump(1.70, 3.945, 0, TwistDirection::Right), 0);
    EXPECT_EQ(SpinEffects::AerodynamicJump(0, 3.945, 10 * MPH, TwistDirection::Right), 0);
}

// The Coriolis acceleration of a level flight at 800 m/s: to the right by 2 Omega sin(lat) v
// in the north whatever the azimuth, mirrored in the south, none at the equator; up firing
// east and down firing west by 2 Omega cos(lat) v, nothing vertical due north or south.
TEST(EarthRotation, CoriolisSymmetries)
{
    const double v = 800;
    const double omega = EarthRotation::WGS84_ANGULAR_VELOCITY;
    auto accel = [v](double latDeg, double azDeg)
    {
        double a[3] = {0, 0, 0};
        EarthRotation::AddAcceleration(EarthRotation::At(latDeg * DEG, azDeg * DEG), v, 0, 0, a[0],
                                       a[1], a[2]);
        return std::array<double, 3>{a[0], a[1], a[2]};
    };
    for (double az : {0.0, 45.0, 90.0, 135.0, 180.0, 225.0, 270.0, 315.0})
    {
        SCOPED_TRACE(az);
        const auto north = accel(45, az);
        const auto south = accel(-45, az);
        EXPECT_NEAR(north[2], 2 * omega * std::sin(45 * DEG) * v, 1e-15);
        EXPECT_DOUBLE_EQ(south[2], -north[2]);
        EXPECT_DOUBLE_EQ(south[1], north[1]);
        EXPECT_NEAR(north[1], 2 * omega * std::cos(45 * DEG) * std::sin(az * DEG) * v, 1e-15);
        EXPECT_EQ(north[0], 0);
        EXPECT_NEAR(accel(0, az)[2], 0, 1e-20);
    }
    EXPECT_GT(accel(30, 90)[1], 0);  // east: up
    EXPECT_LT(accel(30, 270)[1], 0); // west: down
    EXPECT_NEAR(accel(0, 90)[1], 2 * omega * v, 1e-15);
    EXPECT_EQ(accel(0, 0)[2], 0);
}

TEST(EarthRotation, OffOutsideTheGlobe)
{
    EXPECT_FALSE(EarthRotation::At(91 * DEG, 0).IsOn());
    EXPECT_FALSE(EarthRotation::At(NAN, 0).IsOn());
    EXPECT_FALSE(EarthRotation::At(45 * DEG, INFINITY).IsOn());
    EXPECT_TRUE(EarthRotation::At(90 * DEG, 0).IsOn());
    EXPECT_TRUE(EarthRotation::At(0, 0).IsOn());
}
