#pragma once
// The calculators' side of the fitting solvers: entries in the units the dialogs show go in,
// the solver's result comes out (0 when it found none). Each call changes the Ballistics
// object it is given, as the solvers try their candidates on it; callers pass a copy.

class Ballistics;

namespace calc
{
// Ballistic coefficient from a velocity measured downrange.
double FitBCViaVelocity(Ballistics& b, double dRangeYards, double dVelocityFps);
// Ballistic coefficient from the impact heights at two ranges, one sight setting.
double FitBCViaDrop(Ballistics& b, double dHeight1Inches, double dHeight2Inches,
                    double dRange1Yards, double dRange2Yards);
// Muzzle velocity (m/s) from a chronograph reading some distance in front of the muzzle.
double FitMVViaChrono(Ballistics& b, double dDistanceFeet, double dVelocityFps);
// Muzzle velocity (m/s) from the impact heights at two ranges.
double FitMVViaDrop(Ballistics& b, double dHeight1Inches, double dHeight2Inches,
                    double dRange1Yards, double dRange2Yards);
// Sight angle (radians) that puts the bullet at a height above the line of sight at a range.
double FitSightAngle(Ballistics& b, double dRangeYards, double dHeightInches);

// The conversions of the calculator entries.
inline double YardsToMetres(double d)
{
    return d * 3 * 12 * 0.0254;
}
inline double FeetToMetres(double d)
{
    return d * 12 * 0.0254;
}
inline double InchesToMetres(double d)
{
    return d * 0.0254;
}
// ft/s to m/s: a length in feet over a time of one second.
inline double FpsToMps(double d)
{
    return d * 12 * 0.0254 / 1.0;
}
inline double MpsToFps(double d)
{
    return d / 0.0254 / 12;
}
inline double RadiansToMoa(double d)
{
    return d * 57.29577951308232 * 60;
}
inline double MoaToRadians(double d)
{
    return d / 60 * 0.017453292519943295;
}
} // namespace calc
