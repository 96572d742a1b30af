#pragma once
// What a shooter would measure to fit a load: the velocity at 300 yards and the heights at 100
// and 300 yards, computed from a known problem so that a fit can be checked (or timed) against
// the values it should find again.

#include "engine/Ballistics.h"

struct FitReadings
{
    static constexpr double YARD = 3 * 12 * 0.0254;

    double v300 = 0;
    double h100 = 0;
    double h300 = 0;
};

inline FitReadings ReadFitPoints(Ballistics b)
{
    FitReadings m;
    b.CalcAtRange(300 * FitReadings::YARD);
    m.v300 = b.GetVelocity();
    m.h300 = b.Height().meters();
    b.CalcAtRange(100 * FitReadings::YARD);
    m.h100 = b.Height().meters();
    return m;
}
