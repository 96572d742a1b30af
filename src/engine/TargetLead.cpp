/*
 * Multiplies the target's crossing speed by the engine's kept time of flight.
 */
#include "engine/TargetLead.h"

#include "engine/Ballistics.h"
#include "tlmath/Units.h"

#include <cmath>

double LeadDistance(const Ballistics& b)
{
    return b.GetConditions().TargetCrossingSpeed() * b.GetTime();
}

double LeadAngle(const Ballistics& b)
{
    // Returning here also keeps a zero range out of the division.
    if (Units::MetresToYards(b.GetRange()) <= 0.5)
        return 0.0;
    return std::atan(LeadDistance(b) / b.GetRange());
}
