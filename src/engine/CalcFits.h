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
// A height of 0 zeroes the firearm there: the far zero then found lies within dZeroTolerance
// (metres) of the range where it can (Ballistics::SolveZeroShown), so that the zero shows
// the range asked for.
double FitSightAngle(Ballistics& b, double dRangeYards, double dHeightInches,
                     double dZeroTolerance);

} // namespace calc
