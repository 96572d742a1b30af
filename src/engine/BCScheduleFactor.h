#pragma once
// The drag factor of a BC schedule along the speed, as a flight takes it at every derivative:
// prepared once per load from the schedule and the factor of one BC (a function of the BC that
// falls as the BC grows, k = c / BC), so that a look-up walks a knot or two and, between two
// knots, costs one division. Knots hold k at the knot and the BC's relative change per Mach to
// the next knot, so that k = k(knot) / (1 + s x (M - M(knot))).
//
// In a band, at a knot and beyond the end knots the factor is that of the BC itself, to the
// bit; between knots it is the factor of the BC that BCSchedule::At gives to within a few units
// in the last place (BCSchedule::At is the reference the tests hold it to).

#include "engine/BCSchedule.h"
#include "engine/SegmentWalk.h"

class BCScheduleFactor
{
public:
    // Prepares the look-up for speeds in m/s, machPerSpeed being the Mach number of 1 m/s.
    // False, with nothing to look up, for a schedule that is off or cannot be flown
    // (BCSchedule::Check).
    template <class Factor>
    bool Prepare(const BCSchedule& schedule, double machPerSpeed, Factor factor)
    {
        double k[BCSchedule::MAX_KNOTS] = {};
        const int count = schedule.GetCount();
        for (int i = 0; i < count && i < BCSchedule::MAX_KNOTS; ++i)
            k[i] = factor(schedule.GetEntry(i).dBC);
        return Fill(schedule, machPerSpeed, k);
    }

    // The factor at a speed (m/s); seg is a hint kept between calls, as for WalkSegment.
    double At(double speed, int& seg) const
    {
        const double x = Walk(speed, seg);
        if (seg < 0)
            return m_dFactor[0];
        const double s = m_dSlope[seg];
        if (s == 0)
            return m_dFactor[seg];
        return m_dFactor[seg] / (1 + s * (x - m_dAt[seg]));
    }

    // The factor's relative change with the speed, d ln k / d speed (per m/s): 0 in a band
    // and beyond the end knots.
    double LogSlope(double speed, int& seg) const
    {
        const double x = Walk(speed, seg);
        if (seg < 0 || m_dSlope[seg] == 0)
            return 0.0;
        const double s = m_dSlope[seg];
        return -s * m_dPerSpeed / (1 + s * (x - m_dAt[seg]));
    }

    // Bands: the factor jumps at a band's velocity where the BC differs from the band's
    // below (below all bands the lowest band's BC holds). The velocity of band i (m/s), whether
    // it jumps there, and the factor beyond it going down (dir < 0) or up in speed.
    bool Jumps() const { return m_bJumps; }
    int GetCount() const { return m_nCount; }
    double BandSpeed(int i) const { return m_dAt[i]; }
    bool JumpsAt(int i) const { return i > 0 && m_dFactor[i] != m_dFactor[i - 1]; }
    double Beyond(int i, int dir) const { return m_dFactor[dir < 0 && i > 0 ? i - 1 : i]; }

private:
    bool Fill(const BCSchedule& schedule, double machPerSpeed, const double* factors);
    // The schedule's variable at a speed, its segment walked into seg.
    double Walk(double speed, int& seg) const
    {
        const double x = speed * m_dPerSpeed;
        WalkSegment(m_nCount, x, seg, [this](int i) { return m_dAt[i]; });
        return x;
    }

    int m_nCount = 0;
    bool m_bJumps = false;
    double m_dPerSpeed = 0.0;                 // the schedule's variable per m/s
    double m_dAt[BCSchedule::MAX_KNOTS] = {}; // m/s for bands, Mach for knots
    double m_dFactor[BCSchedule::MAX_KNOTS] = {};
    // Knots: the BC's change per Mach to the next knot over the knot's BC; 0 for bands, for
    // the last knot and where two knots have one BC.
    double m_dSlope[BCSchedule::MAX_KNOTS] = {};
};
