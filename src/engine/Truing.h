#pragma once
// Truing the drag-table model to the corrections a shooter dialled at known ranges: the
// muzzle velocity, a factor on the ballistic coefficient (BC scale), or both, fitted by least
// squares on the angles. Each correction is the angle the sight was raised to put the shot on
// the point of aim, so the model's correction at a range is minus its height angle there.
// Everything else (the firearm, the conditions, the drag model) is the document's.

#include "engine/Ballistics.h"

#include <span>
#include <string>
#include <vector>

enum class TruingFit
{
    MuzzleVelocity,
    BCScale,
    Both
};

struct TruingPoint
{
    double dRange;      // metres
    double dCorrection; // radians, up positive
};

struct TruingResult
{
    bool bOk = false;
    // Why the fit could not be made, when it could not.
    std::string sMessage;
    double dMuzzleVelocity = 0.0; // m/s
    double dBCScale = 1.0;
    // Model minus dialled correction at each point (radians), with the cartridge as it was and
    // with the fit.
    std::vector<double> before;
    std::vector<double> after;
};

// Points the fit takes, and the search limits of the fitted values (around the cartridge's
// own muzzle velocity; the scale on its BC).
inline constexpr int MIN_TRUING_POINTS = 2;
inline constexpr int MAX_TRUING_POINTS = 10;
inline constexpr double TRUING_MV_LOW = 0.5;
inline constexpr double TRUING_MV_HIGH = 1.5;
inline constexpr double TRUING_SCALE_LOW = 0.2;
inline constexpr double TRUING_SCALE_HIGH = 5.0;

// The cartridge with the muzzle velocity mv and each of its ballistic coefficients (G1, G7 and
// the schedule's) times scale.
Cartridge TruedCartridge(const Cartridge& cartridge, double mv, double scale);

// The model's correction (radians) at each range, into corrections; false when one range
// cannot be reached. Changes b.
bool ModelCorrections(Ballistics& b, std::span<const TruingPoint> points,
                      std::span<double> corrections);

// Fits what to the points, on a copy of base, which must use a drag table. One fitted value
// needs 2 points, both need 3; at most 10.
TruingResult TrueToCorrections(const Ballistics& base, std::span<const TruingPoint> points,
                               TruingFit what);
