/*
 * Turns a checked schedule and its ready-made factors into the arrays that the look-ups read at
 * each speed.
 */
#include "engine/BCScheduleFactor.h"

bool BCScheduleFactor::Fill(const BCSchedule& schedule, double machPerSpeed, const double* factors)
{
    *this = BCScheduleFactor();
    if (!schedule.IsActive() || !schedule.Check().empty())
        return false;
    const bool knots = schedule.GetKind() == BCScheduleKind::Knots;
    m_nCount = schedule.GetCount();
    m_bJumps = !knots;
    m_dPerSpeed = knots ? machPerSpeed : 1.0;
    for (int i = 0; i < m_nCount; ++i)
    {
        const BCEntry& e = schedule.GetEntry(i);
        m_dAt[i] = e.dAt;
        m_dFactor[i] = factors[i];
        if (knots && i + 1 < m_nCount)
        {
            const BCEntry& next = schedule.GetEntry(i + 1);
            // BC 0.40 at Mach 1 and 0.50 at Mach 2 give 0.25, so Mach 1.5 divides the factor by
            // 1.125.
            m_dSlope[i] = (next.dBC - e.dBC) / (next.dAt - e.dAt) / e.dBC;
        }
    }
    return true;
}
