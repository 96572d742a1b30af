/*
 * Evaluates Litz's two fits in his customary units, then converts to SI and applies the sign of
 * the twist, so the Litz functions themselves know nothing of the rifling's direction.
 */
#include "engine/SpinEffects.h"

#include "tlmath/Units.h"

#include <cmath>

namespace SpinEffects
{
double Hand(TwistDirection direction)
{
    return direction == TwistDirection::Left ? -1.0 : 1.0;
}

double LitzDriftInches(double sg, double seconds)
{
    // The negated comparisons also catch NaN, and they keep a negative time out of pow, where the
    // fractional exponent would give NaN.
    if (!(sg > 0) || !(seconds > 0))
        return 0.0;
    return LITZ_DRIFT_SCALE_INCHES * (sg + LITZ_DRIFT_SG_OFFSET) *
           std::pow(seconds, LITZ_DRIFT_TIME_EXPONENT);
}

double SpinDrift(double sg, double seconds, TwistDirection direction)
{
    return Hand(direction) * Units::InchesToMetres(LitzDriftInches(sg, seconds));
}

double LitzJumpMoaPerMph(double sg, double lengthCalibres)
{
    // For Sg 1.5 and 4 calibres: 0.015 - 0.0096 + 0.032 = 0.0374 MOA per mph.
    return LITZ_JUMP_PER_SG * sg - LITZ_JUMP_PER_CALIBRE * lengthCalibres + LITZ_JUMP_OFFSET;
}

double AerodynamicJump(double sg, double lengthCalibres, double crosswind, TwistDirection direction)
{
    if (!(sg > 0))
        return 0.0;
    // A wind blowing to the right (from the left) throws a right-hand twist's shot down.
    return -Hand(direction) *
           Units::MoaToRadians(LitzJumpMoaPerMph(sg, lengthCalibres) * Units::MpsToMph(crosswind));
}
} // namespace SpinEffects
