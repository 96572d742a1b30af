#pragma once
// The simulation behind the hit probability: one stream of shots from the fixed seed, cut into
// consecutive groups of the conditions' shots per group; the estimate is the share of groups
// whose extreme spread is within the desired group size. Any run of consecutive groups can be
// counted on its own by a shooter restarted at the run's first shot (CShot::Restart), and the
// runs' hits add up to those of the whole stream (GroupEstimates.cpp).

#include <cstdint>

class Ballistics;
class CShot;

class HitSimulation
{
public:
    // The simulation of b's hit probability at b's current range.
    explicit HitSimulation(const Ballistics& b);

    // Whether there is anything to estimate (the desired group is on).
    bool IsEnabled() const { return m_bEnabled; }
    // Groups simulated (at least one) and shots in each.
    int Groups() const { return m_iGroups; }
    int ShotsPerGroup() const { return m_iShots; }
    std::int64_t Shots() const { return static_cast<std::int64_t>(m_iGroups) * m_iShots; }

    // Hits among the next iGroups groups the shooter fires.
    int CountHits(CShot& shot, int iGroups) const;
    // The estimate from the hits among all the groups.
    double Estimate(int iHits) const { return static_cast<double>(iHits) / m_iGroups; }

private:
    bool m_bEnabled;
    double m_dDesired; // largest extreme spread of a hit, m
    int m_iShots;
    int m_iGroups;
};
