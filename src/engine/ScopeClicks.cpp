/*
 * Turns a path angle into clicks or a reticle hold by negating it and dividing by the angle of one
 * click or unit.
 */
#include "engine/ScopeClicks.h"

#include "tlmath/Units.h"

#include <cmath>

bool IsSightUnit(std::int32_t code)
{
    // The range test relies on the codes being contiguous from None to Per100.
    return code >= static_cast<std::int32_t>(SightUnit::None) &&
           code <= static_cast<std::int32_t>(SightUnit::Per100);
}

double SightUnitRadians(SightUnit unit)
{
    switch (unit)
    {
    case SightUnit::Moa:
        return Units::MoaToRadians(1);
    case SightUnit::Mil:
        return Units::MilsToRadians(1);
    case SightUnit::Per100:
        return Units::InchesPer100YardsToRadians(1);
    case SightUnit::None:
        break;
    }
    return 0;
}

double CorrectionClicks(double pathRadians, double clickRadians)
{
    // The negated comparison also catches a NaN click value.
    if (!(clickRadians > 0) || !std::isfinite(pathRadians))
        return 0;
    // std::round rounds halves away from zero; + 0.0 turns a -0 into 0.
    return std::round(-pathRadians / clickRadians) + 0.0;
}

double HoldInUnit(double pathRadians, SightUnit reticle)
{
    const double unit = SightUnitRadians(reticle);
    // None gives a unit of 0, which must not be divided by.
    return unit > 0 ? -pathRadians / unit + 0.0 : 0;
}
