#pragma once
// The barometer of a set of conditions is the pressure corrected to sea level, as weather
// reports give it. A barometer read at the shooting place (the station pressure) is lower the
// higher the place; this turns such a reading into the corrected value.

namespace barometer
{
// The sea-level pressure of the standard atmosphere that has dStationInHg at dAltitudeFeet
// above sea level: P0 = P (1 - L h / T0)^(-g M / (R L)), with the lapse rate L = 0.0065 K/m,
// T0 = 288.15 K and the exponent g M / (R L) = 5.25588. Both pressures in inches of mercury.
// Answers 0 for an altitude at or above the top of that atmosphere's formula (44330 m).
double SeaLevelFromStation(double dStationInHg, double dAltitudeFeet);
} // namespace barometer
