// Group size and hit probability at the current range, estimated by simulating shots with
// CShot from the fixed seed, so that the same state always gives the same estimate; the hit
// probability's simulation can also be counted in parts (HitSimulation).

#include "engine/Ballistics.h"
#include "engine/GroupFactor.h"
#include "engine/HitSimulation.h"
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
int ShotsPerGroupOf(const Conditions& conditions)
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
    m_dGroupSize = s.magnitude() * GroupFactor[ShotsPerGroupOf(m_Conditions)];
    return Length(m_dGroupSize);
}

Angle Ballistics::GroupAngle()
{
    if (Units::MetresToYards(m_dRange) <= 0.5)
        return Angle(0.0);
    return Angle(std::atan(GroupSize().meters() / m_dRange));
}

HitSimulation::HitSimulation(const Ballistics& b)
    : m_bEnabled(b.GetConditions().IsDesiredGroupEnabled()),
      m_dDesired(std::tan(b.GetConditions().GetDesiredGroupSize()) * b.GetRange()),
      m_iShots(ShotsPerGroupOf(b.GetConditions()))
{
    int iSimulations = b.GetConditions().GetGroupSimulations();
    if (iSimulations > MAX_GROUP_SIMULATIONS)
        iSimulations = MAX_GROUP_SIMULATIONS;
    m_iGroups = iSimulations < 1 ? 1 : iSimulations;
}

int HitSimulation::CountHits(CShot& shot, int iGroups) const
{
    CCoord2Stats stats;
    int iHits = 0;
    for (int g = 0; g < iGroups; ++g)
    {
        for (int i = 0; i < m_iShots; ++i)
            stats.Add(shot.Fire());
        if (stats.ExtremeSpreadWithin(m_dDesired))
            ++iHits;
        stats.Reset();
    }
    return iHits;
}

double Ballistics::HitProbability()
{
    if (!m_Conditions.IsDesiredGroupEnabled())
        return 0.0;
    if (m_dHitProbability >= 0)
        return m_dHitProbability;

    const HitSimulation simulation(*this);
    CShot shot(*this, 0);
    m_dHitProbability = simulation.Estimate(simulation.CountHits(shot, simulation.Groups()));
    return m_dHitProbability;
}
