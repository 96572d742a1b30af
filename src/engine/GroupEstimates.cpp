// Group size and hit probability at the current range, estimated by simulating shots with
// CShot from the fixed seed, so that the same state always gives the same estimate.

#include "engine/Ballistics.h"
#include "engine/GroupFactor.h"
#include "engine/Shot.h"
#include "tlmath/TLStats.h"
#include "tlmath/Units.h"

#include <cmath>

namespace
{
// The spread is estimated from a fixed sample, whatever the group size.
constexpr int GROUP_SIZE_SAMPLE = 100;
// The editors accept at most this many simulated groups. A larger count can only come from a
// damaged file, and would keep the program busy for hours.
constexpr int MAX_GROUP_SIMULATIONS = 10000;

// Shots per group as the estimates use it: within the range of the factor table, so that a
// count from a damaged file neither reads outside the table nor makes empty groups.
int ShotsPerGroup(const Conditions& conditions)
{
    const int n = conditions.GetShotsPerGroup();
    if (n < GROUP_SHOTS_MIN)
        return GROUP_SHOTS_MIN;
    if (n > GROUP_SHOTS_MAX)
        return GROUP_SHOTS_MAX;
    return n;
}

} // namespace

Length Ballistics::GroupSize()
{
    if (m_dGroupSize >= 0)
        return Length(m_dGroupSize);

    CShot shot(*this, 0);
    CCoord2Stats stats;
    for (int i = 0; i < GROUP_SIZE_SAMPLE; ++i)
        stats.Add(shot.Fire());
    // With dispersion alone the radial spread estimates accuracy value x range, the unit in
    // which the factor table gives the expected extreme spread of an n-shot group.
    const Coord2 s = stats.StdDev();
    m_dGroupSize = s.magnitude() * GroupFactor[ShotsPerGroup(m_Conditions)];
    return Length(m_dGroupSize);
}

Angle Ballistics::GroupAngle()
{
    if (Units::MetresToYards(m_dRange) <= 0.5)
        return Angle(0.0);
    return Angle(std::atan(GroupSize().meters() / m_dRange));
}

double Ballistics::HitProbability()
{
    if (!m_Conditions.IsDesiredGroupEnabled())
        return 0.0;
    if (m_dHitProbability >= 0)
        return m_dHitProbability;

    const double D = std::tan(m_Conditions.GetDesiredGroupSize()) * m_dRange;
    const int n = ShotsPerGroup(m_Conditions);
    int iSimulations = m_Conditions.GetGroupSimulations();
    if (iSimulations > MAX_GROUP_SIMULATIONS)
        iSimulations = MAX_GROUP_SIMULATIONS;

    // One stream of shots, cut into consecutive groups.
    CShot shot(*this, 0);
    CCoord2Stats stats;
    int iHits = 0;
    int iGroups = 0;
    do
    {
        for (int i = 0; i < n; ++i)
            stats.Add(shot.Fire());
        const double E = stats.ExtremeSpread().magnitude();
        if (D >= E)
            ++iHits;
        stats.Reset();
        ++iGroups;
    } while (iGroups < iSimulations);

    m_dHitProbability = static_cast<double>(iHits) / iGroups;
    return m_dHitProbability;
}
