#pragma once
// What a spinning bullet does beside the point-mass path, by Litz's approximations (B. Litz,
// "Applied Ballistics for Long-Range Shooting", 2009): the spin drift, which grows with the time
// of flight, and the aerodynamic jump, the vertical turn a crosswind gives the line of departure
// as the bullet leaves the muzzle. SI values in and out; the formulas are Litz's, in inches,
// seconds, MOA and mph.

#include <cstdint>

// The direction of the rifling seen from behind; the values are stored in the list and document
// files.
enum class TwistDirection : std::int32_t
{
    Right = 0,
    Left = 1
};

namespace SpinEffects
{
// Spin drift 1.25 (Sg + 1.2) t^1.83 inches.
inline constexpr double LITZ_DRIFT_SCALE_INCHES = 1.25;
inline constexpr double LITZ_DRIFT_SG_OFFSET = 1.2;
inline constexpr double LITZ_DRIFT_TIME_EXPONENT = 1.83;
// Jump (0.01 Sg - 0.0024 l + 0.032) MOA per mph of crosswind, l the length in calibres.
inline constexpr double LITZ_JUMP_PER_SG = 0.01;
inline constexpr double LITZ_JUMP_PER_CALIBRE = 0.0024;
inline constexpr double LITZ_JUMP_OFFSET = 0.032;

// +1 for a right-hand twist, -1 for a left-hand one.
double Hand(TwistDirection direction);

// Litz's spin drift in inches after seconds of flight for the stability factor sg (0 without
// a stable spin or a flight).
double LitzDriftInches(double sg, double seconds);
// The spin drift in metres to the right (negative: to the left) after seconds of flight.
double SpinDrift(double sg, double seconds, TwistDirection direction);

// Litz's jump in MOA per mph of crosswind.
double LitzJumpMoaPerMph(double sg, double lengthCalibres);
// The vertical jump of the line of departure, radians (positive up), for a crosswind that blows
// crosswind m/s to the right (a wind from the left). A right-hand twist throws the shot down
// in a wind from the left and up in one from the right; a left-hand twist mirrors it. 0 with
// no stability factor.
double AerodynamicJump(double sg, double lengthCalibres, double crosswind,
                       TwistDirection direction);
} // namespace SpinEffects
