#pragma once
// The reductions of the spread and accuracy calculators: chronograph readings to a muzzle
// velocity and its spread, shot coordinates or group sizes to the cartridge's accuracy angle.
// They work on a Ballistics copy that holds the cartridge being edited and change its muzzle
// velocity while they compute; callers discard the copy.

#include "engine/CalcLines.h"

#include <vector>

class Ballistics;

namespace calc
{
struct MVSDevResult
{
    bool bValid = false;
    double dSDev = 0;   // m/s
    double dMeanMV = 0; // m/s; 0 unless asked for
};

// Readings in ft/s taken dDistanceFeet in front of the muzzle (0: at the muzzle). No readings
// give no result.
MVSDevResult CalcMVSDev(Ballistics& b, const std::vector<double>& readingsFps, double dDistanceFeet,
                        bool bUpdateMV);

enum class AccuracyOutcome
{
    Valid,
    NoShots,     // nothing to compute
    Unreachable, // the trajectory cannot be computed at the target range
};

struct ShotAccuracyResult
{
    AccuracyOutcome outcome = AccuracyOutcome::NoShots;
    double dAccuracy = 0; // radians: the radial standard deviation seen from the muzzle
    double dMeanMV = 0;   // m/s, when asked for
    double dSDev = 0;     // m/s, when asked for
};

// Shots fired without wind at a target dRangeYards away; each shot's velocity was read
// dDistanceFeet in front of the muzzle. The vertical spread that the velocity differences
// cause is taken out before the spread is measured.
ShotAccuracyResult CalcShotAccuracy(Ballistics& b, const std::vector<ShotLine>& shots,
                                    double dDistanceFeet, double dRangeYards, bool bUpdateMV,
                                    bool bUpdateSDev);

struct GroupAngleResult
{
    AccuracyOutcome outcome = AccuracyOutcome::NoShots;
    double dMeanAngle = 0; // radians subtended by the mean group size
};

// Groups measured at their own ranges; dRangeYards is only checked against the ballistics.
GroupAngleResult CalcGroupAngle(Ballistics& b, const std::vector<GroupLine>& groups,
                                double dRangeYards);
} // namespace calc
