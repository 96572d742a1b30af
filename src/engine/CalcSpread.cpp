#include "engine/CalcSpread.h"

#include "engine/Ballistics.h"
#include "engine/CalcFits.h"
#include "tlmath/TLStats.h"
#include "tlmath/Units.h"

#include <cmath>

namespace calc
{
using namespace Units;

namespace
{
// A reading taken at the chronograph, ft/s, turned into the muzzle velocity (ft/s) that
// produces it with the current cartridge, firearm and conditions.
double ChronoToMuzzleFps(Ballistics& b, double dDistanceFeet, double dVelocityFps)
{
    if (dDistanceFeet > 0)
        return MpsToFps(b.SolveMVFromChrono(FeetToMetres(dDistanceFeet), FpsToMps(dVelocityFps)));
    return dVelocityFps;
}

// The cartridge's setter recalculates the zone constants at the current range and forgets
// the cached sighting values.
void SetMuzzleVelocity(Ballistics& b, double dMps)
{
    Cartridge c = b.GetCartridge();
    c.SetMuzzleVelocity(dMps);
    b.SetCartridge(c);
}
// Whether a spread calculation can start: the range within reach, then something entered.
AccuracyOutcome StartOutcome(Ballistics& b, double dRange, bool bNothingEntered)
{
    if (!b.CalcAtRange(dRange))
        return AccuracyOutcome::Unreachable;
    return bNothingEntered ? AccuracyOutcome::NoShots : AccuracyOutcome::Valid;
}
} // namespace

MVSDevResult CalcMVSDev(Ballistics& b, const std::vector<double>& readingsFps, double dDistanceFeet,
                        bool bUpdateMV)
{
    MVSDevResult r;
    if (readingsFps.empty())
        return r;
    CStats stats;
    for (double v : readingsFps)
        stats.Add(ChronoToMuzzleFps(b, dDistanceFeet, v));
    if (bUpdateMV)
        r.dMeanMV = FpsToMps(stats.Mean());
    r.dSDev = FpsToMps(std::sqrt(stats.Variance()));
    r.bValid = true;
    return r;
}

ShotAccuracyResult CalcShotAccuracy(Ballistics& b, const std::vector<ShotLine>& shots,
                                    double dDistanceFeet, double dRangeYards, bool bUpdateMV,
                                    bool bUpdateSDev)
{
    ShotAccuracyResult r;
    const double dChrono = FeetToMetres(dDistanceFeet);
    const double dRange = YardsToMetres(dRangeYards);
    r.outcome = StartOutcome(b, dRange, shots.empty());
    if (r.outcome != AccuracyOutcome::Valid)
        return r;

    CStats velocities;
    for (const ShotLine& shot : shots)
        velocities.Add(ChronoToMuzzleFps(b, dDistanceFeet, shot.dVelocity));

    // Where a shot at the mean velocity lands; every shot is moved by its height difference
    // from this one, so the velocity spread does not count twice.
    SetMuzzleVelocity(b, FpsToMps(velocities.Mean()));
    const double dHeight0 = b.Height().meters();

    CCoord2Stats impacts;
    for (const ShotLine& shot : shots)
    {
        double v = FpsToMps(shot.dVelocity);
        if (dDistanceFeet > 0)
            v = b.SolveMVFromChrono(dChrono, v);
        SetMuzzleVelocity(b, v);
        const double dHeight = b.Height().meters();
        const double dY = shot.dY + MetresToInches(dHeight0 - dHeight);
        impacts.Add(InchesToMetres(shot.dX), InchesToMetres(dY));
    }

    const Coord2 sd = impacts.StdDev();
    const double sx = MetresToYards(sd.x);
    const double sy = MetresToYards(sd.y);
    r.dAccuracy = std::atan(std::sqrt(sx * sx + sy * sy) / dRangeYards);
    if (bUpdateMV)
        r.dMeanMV = FpsToMps(velocities.Mean());
    if (bUpdateSDev)
        r.dSDev = FpsToMps(std::sqrt(velocities.Variance()));
    return r;
}

GroupAngleResult CalcGroupAngle(Ballistics& b, const std::vector<GroupLine>& groups,
                                double dRangeYards)
{
    GroupAngleResult r;
    r.outcome = StartOutcome(b, YardsToMetres(dRangeYards), groups.empty());
    if (r.outcome != AccuracyOutcome::Valid)
        return r;
    CStats angles;
    for (const GroupLine& g : groups)
        angles.Add(std::atan(g.dSize / YardsToInches(g.dRange)));
    r.dMeanAngle = angles.Mean();
    return r;
}
} // namespace calc
