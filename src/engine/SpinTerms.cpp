/*
 * Gathers a load's stability factor, bullet length in calibres and twist direction into one value,
 * and returns the default, off value when the records or the factor do not allow that.
 */
#include "engine/SpinTerms.h"

#include "engine/Cartridge.h"
#include "engine/Firearm.h"
#include "engine/Stability.h"

bool SpinTerms::Given(const Cartridge& cartridge, const Firearm& firearm)
{
    return firearm.HasTwist() && cartridge.HasBulletLength();
}

SpinTerms SpinTerms::For(const Cartridge& cartridge, const Firearm& firearm, double velocity,
                         double kelvin, double pascals)
{
    // The calibre is tested here because it divides the length below and Given does not cover it.
    if (!Given(cartridge, firearm) || !(cartridge.GetCalibre() > 0))
        return {};
    SpinTerms t;
    t.dStability = Stability::GyroscopicStability(cartridge.GetMass(), cartridge.GetCalibre(),
                                                  cartridge.GetBulletLength(), firearm.GetTwist(),
                                                  velocity, kelvin, pascals);
    if (!t.IsOn())
        return {};
    t.dLengthCalibres = cartridge.GetBulletLength() / cartridge.GetCalibre();
    t.direction = firearm.GetTwistDirection();
    return t;
}
