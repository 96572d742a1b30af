/*
 * Converts yards, feet, inches and ft/s to the SI units of the Ballistics solvers and hands back
 * their answer unconverted. The sight-angle fit also chooses between two solvers.
 */
#include "engine/CalcFits.h"

#include "engine/Ballistics.h"
#include "tlmath/Units.h"

namespace calc
{
using namespace Units;

double FitBCViaVelocity(Ballistics& b, double dRangeYards, double dVelocityFps)
{
    return b.SolveBCFromVelocity(YardsToMetres(dRangeYards), FpsToMps(dVelocityFps));
}

double FitBCViaDrop(Ballistics& b, double dHeight1Inches, double dHeight2Inches,
                    double dRange1Yards, double dRange2Yards)
{
    // The solver takes each range next to its own height, while the parameters here list both
    // heights first; keep the pairs together.
    return b.SolveBCFromDrops(YardsToMetres(dRange1Yards), InchesToMetres(dHeight1Inches),
                              YardsToMetres(dRange2Yards), InchesToMetres(dHeight2Inches));
}

double FitMVViaChrono(Ballistics& b, double dDistanceFeet, double dVelocityFps)
{
    return b.SolveMVFromChrono(FeetToMetres(dDistanceFeet), FpsToMps(dVelocityFps));
}

double FitMVViaDrop(Ballistics& b, double dHeight1Inches, double dHeight2Inches,
                    double dRange1Yards, double dRange2Yards)
{
    return b.SolveMVFromDrops(YardsToMetres(dRange1Yards), InchesToMetres(dHeight1Inches),
                              YardsToMetres(dRange2Yards), InchesToMetres(dHeight2Inches));
}

double FitSightAngle(Ballistics& b, double dRangeYards, double dHeightInches, double dZeroTolerance)
{
    const double dHeight = InchesToMetres(dHeightInches);
    const double dRange = YardsToMetres(dRangeYards);
    // An entry of 0 inches converts to exactly 0, so the plain comparison is enough. Any other
    // height ignores dZeroTolerance.
    if (dHeight == 0)
        return b.SolveZeroShown(dRange, dZeroTolerance);
    return b.SolveSightAngle(dRange, dHeight);
}
} // namespace calc
