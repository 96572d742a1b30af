#pragma once
// The spin effects of one load: the stability factor at the muzzle and what the spin drift and
// the aerodynamic jump need of the bullet and the barrel. Worked out once per load, so that an
// evaluation adds only Litz's two terms. Off (every term 0) without a twist, a bullet length or
// a calibre, and for the zone model, which knows no spin.

#include "engine/SpinEffects.h"

class Cartridge;
class Firearm;

struct SpinTerms
{
    double dStability = 0.0;      // Sg by Miller, velocity and air corrected; 0 = off
    double dLengthCalibres = 0.0; // bullet length in calibres
    TwistDirection direction = TwistDirection::Right;

    // The terms of the load flown at velocity m/s through air at kelvin and pascals (station
    // pressure); off when the records lack a value they need.
    static SpinTerms For(const Cartridge& cartridge, const Firearm& firearm, double velocity,
                         double kelvin, double pascals);

    // The records name a twist and a length (whether or not a factor came of them).
    static bool Given(const Cartridge& cartridge, const Firearm& firearm);

    bool IsOn() const { return dStability > 0; }
    // Spin drift after seconds of flight, metres to the right.
    double Drift(double seconds) const
    {
        return SpinEffects::SpinDrift(dStability, seconds, direction);
    }
    // Vertical jump of the line of departure, radians up, for a crosswind blowing m/s to the
    // right.
    double Jump(double crosswind) const
    {
        return SpinEffects::AerodynamicJump(dStability, dLengthCalibres, crosswind, direction);
    }

    bool operator==(const SpinTerms&) const = default;
};
