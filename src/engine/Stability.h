#pragma once
// The gyroscopic stability factor of a spinning bullet by Miller's twist rule (D. Miller, "A New
// Rule for Estimating Rifling Twist", Precision Shooting, 2005), with his corrections for the
// velocity and for the density of the air. The rule is written in Miller's customary units; the
// SI form converts to them first.

namespace Stability
{
// Miller's reference flight: 2800 ft/s through air at 59 °F and 29.92 inHg.
inline constexpr double MILLER_REFERENCE_FPS = 2800.0;
inline constexpr double MILLER_REFERENCE_FAHRENHEIT = 59.0;
inline constexpr double MILLER_REFERENCE_INHG = 29.92;
// Miller writes the absolute temperature as °F + 460.
inline constexpr double MILLER_RANKINE_OFFSET = 460.0;

// Below this the bullet tumbles; below the marginal bound it may not fly point first through
// thin air or slower flight (Miller's and Litz's recommended least factor of 1.4).
inline constexpr double SG_TUMBLES = 1.0;
inline constexpr double SG_MARGINAL = 1.4;

// Sg = 30 m / (t² d³ l (1 + l²)): m the mass in grains, d the calibre in inches, t the twist
// and l the length in calibres; for 2800 ft/s at 59 °F and 29.92 inHg. 0 when any value is
// not positive.
double MillerFactor(double grains, double calibreInches, double lengthInches, double twistInches);
// Miller's velocity correction, (v / 2800 ft/s)^(1/3).
double MillerVelocityCorrection(double fps);
// Miller's air correction, (T + 460) / (59 + 460) x 29.92 / p: thinner air raises Sg.
double MillerAirCorrection(double fahrenheit, double inHg);

// The corrected factor from SI values: kilograms, metres (calibre, length and twist per turn),
// m/s, kelvin and pascals (the station pressure). 0 when it cannot be given: no twist, no
// length, or a value that is not positive and finite.
double GyroscopicStability(double mass, double calibre, double length, double twist,
                           double velocity, double kelvin, double pascals);

enum class StabilityClass
{
    Tumbles,  // Sg < 1.0
    Marginal, // 1.0 <= Sg < 1.4
    Stable
};
StabilityClass Classify(double sg);
} // namespace Stability
