#pragma once
// A load's muzzle velocity changes with its powder's temperature: the velocity measured at one
// temperature is moved linearly to the powder's temperature of the shot, by the load's
// sensitivity. SI units: m/s, kelvin, m/s per kelvin.

// The muzzle velocity in use: mv + sensitivity x (powder - measuredAt). Without a sensitivity
// (0, or not a finite number) or without both temperatures, mv itself, bit for bit.
inline double PowderAdjustedVelocity(double mv, double sensitivity, double measuredAt,
                                     double powder)
{
    const double change = sensitivity * (powder - measuredAt);
    if (sensitivity == 0 || !(change - change == 0))
        return mv;
    return mv + change;
}
