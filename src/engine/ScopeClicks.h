#pragma once
// A scope's clicks and its reticle: the unit each is graduated in, the corrections to dial
// (whole clicks, rounded half away from zero) and the holds to take in the reticle's unit.
// Angles are radians; a correction is the angle that brings the path back onto the line of
// sight: up when the bullet strikes low, left when it drifts right.

#include <cstdint>

// The unit of a click or a reticle; the codes are stored in the files. Per100 is inches per
// 100 yards in customary units and centimetres per 100 metres in metric ones.
enum class SightUnit : std::int32_t
{
    None = 0,
    Moa = 1,
    Mil = 2,
    Per100 = 3,
};

// True for a code that names a unit (None included).
bool IsSightUnit(std::int32_t code);

// The angle of one unit, radians; 0 for None. Per100 is the customary inch per 100 yards.
double SightUnitRadians(SightUnit unit);

// The correction for a path angle (radians, above the line of sight or to the right), in
// whole clicks of clickRadians, rounded half away from zero: positive up or right. 0 when
// there is no click value.
double CorrectionClicks(double pathRadians, double clickRadians);

// The hold for a path angle in the reticle's unit: positive up or right; 0 without a unit.
double HoldInUnit(double pathRadians, SightUnit reticle);
