/*
 * Works out Miller's factor for his reference flight, scales it by the velocity and air
 * corrections, and sorts a factor into classes. GyroscopicStability checks the flight values and
 * MillerFactor those of the bullet and barrel. Both answer 0 for values they cannot use, which
 * Classify counts as tumbling.
 */
#include "engine/Stability.h"

#include "tlmath/Units.h"

#include <cmath>

namespace Stability
{
namespace
{
bool Positive(double v)
{
    return v > 0 && std::isfinite(v);
}
} // namespace

double MillerFactor(double grains, double calibreInches, double lengthInches, double twistInches)
{
    if (!Positive(grains) || !Positive(calibreInches) || !Positive(lengthInches) ||
        !Positive(twistInches))
        return 0.0;
    // A 510 grain bullet of calibre 0.5, length 2 and twist 15 inches has t = 30 and l = 4, so Sg
    // = 15300 / 7650 = 2.
    const double t = twistInches / calibreInches;
    const double l = lengthInches / calibreInches;
    const double d3 = calibreInches * calibreInches * calibreInches;
    return 30 * grains / (t * t * d3 * l * (1 + l * l));
}

double MillerVelocityCorrection(double fps)
{
    return std::cbrt(fps / MILLER_REFERENCE_FPS);
}

double MillerAirCorrection(double fahrenheit, double inHg)
{
    return (fahrenheit + MILLER_RANKINE_OFFSET) /
           (MILLER_REFERENCE_FAHRENHEIT + MILLER_RANKINE_OFFSET) * (MILLER_REFERENCE_INHG / inHg);
}

double GyroscopicStability(double mass, double calibre, double length, double twist,
                           double velocity, double kelvin, double pascals)
{
    if (!Positive(velocity) || !Positive(kelvin) || !Positive(pascals))
        return 0.0;
    const double sg = MillerFactor(Units::KgToGrains(mass), Units::MetresToInches(calibre),
                                   Units::MetresToInches(length), Units::MetresToInches(twist));
    if (sg == 0)
        return 0.0;
    const double r =
        sg * MillerVelocityCorrection(Units::MpsToFps(velocity)) *
        MillerAirCorrection(Units::KelvinToFahrenheit(kelvin), Units::PaToInHg(pascals));
    // Finite inputs can still overflow in the products and quotients, so the result is checked as
    // well.
    return std::isfinite(r) ? r : 0.0;
}

StabilityClass Classify(double sg)
{
    // Written negated so that NaN lands in the lowest class instead of passing as stable.
    if (!(sg >= SG_TUMBLES))
        return StabilityClass::Tumbles;
    return sg < SG_MARGINAL ? StabilityClass::Marginal : StabilityClass::Stable;
}
} // namespace Stability
