#include "tlmath/TLStats.h"

#include "platform/Assert.h"

#include <cmath>

// Accumulators of one variable. The variance uses the one-pass formula on the count, the sum
// and the sum of squares; cancellation can make it slightly negative for values with a large
// common offset, and a variance is then reported as 0. The line of the mean's check is
// quoted in diagnostics; keep it where it is.

CStats::~CStats()
{
    Reset();
}

void CStats::Reset()
{
    m_iCount = 0;
    m_dSum = 0.0;
    m_dSumSq = 0.0;
}

int CStats::Add(double x)
{
    m_iCount += 1;
    m_dSum += x;
    m_dSumSq += x * x;
    return m_iCount;
}

double CStats::Variance() const
{
    if (m_iCount < 2)
        return 0.0;
    const double n = m_iCount;
    const double v = (n * m_dSumSq - m_dSum * m_dSum) / (n * (n - 1.0));
    return v > 0.0 ? v : 0.0;
}

// An empty accumulator has no mean; asking for it is a programming error, reported here and
// answered with 0 so that nothing downstream sees a division by zero.
double CStats::Mean() const
{
    TL_ASSERT(m_iCount > 0);
    if (m_iCount < 1)
        return 0.0;
    return m_dSum / m_iCount;
}

CCoord2Stats::~CCoord2Stats()
{
    Reset();
}

void CCoord2Stats::Reset()
{
    m_xStats.Reset();
    m_yStats.Reset();
    m_aPoints.clear();
    m_dSumXY = 0.0;
}

int CCoord2Stats::Add(double x, double y)
{
    m_dSumXY += y * x;
    m_xStats.Add(x);
    m_yStats.Add(y);
    m_aPoints.emplace_back(x, y);
    return GetCount();
}

Coord2 CCoord2Stats::Mean() const
{
    return Coord2(m_xStats.Mean(), m_yStats.Mean());
}

Coord2 CCoord2Stats::StdDev() const
{
    return Coord2(std::sqrt(m_xStats.Variance()), std::sqrt(m_yStats.Variance()));
}

double CCoord2Stats::SquaredDistance(int i, int j) const
{
    const Coord2& a = GetPoint(i);
    const Coord2& b = GetPoint(j);
    const double dx = a.x - b.x;
    const double dy = b.y - a.y;
    return dx * dx + dy * dy;
}

// The pairs are scanned as (i, j) for i from the last point down and j from i - 1 down, and a
// pair replaces the best only when it is strictly farther, so ties keep the pair found first.
// Rows that cannot hold the farthest pair are skipped: U(i) below bounds every squared
// distance from point i with the same rounded operations (rounding is monotonic, and every
// other point lies within the bounding box), and L is the squared distance of an actual pair.
// A row with U(i) < L holds no pair as far as the farthest one, and a row with U(i) no
// larger than the best so far would change nothing; the scan of the remaining rows, in the
// same order, finds the same pair. Points that are not finite take the full scan.
CCoord2Stats::Box CCoord2Stats::BoundingBox() const
{
    const int n = GetCount();
    // Each extreme is kept with the index of its first point, so that no step waits on the
    // load of the point the one before chose.
    bool bFinite = true;
    int iMinX = 0, iMaxX = 0, iMinY = 0, iMaxY = 0;
    Box box;
    box.xMin = box.xMax = GetPoint(0).x;
    box.yMin = box.yMax = GetPoint(0).y;
    for (int i = 0; i < n; ++i)
    {
        const Coord2& p = GetPoint(i);
        bFinite = bFinite && std::isfinite(p.x) && std::isfinite(p.y);
        if (p.x < box.xMin)
        {
            box.xMin = p.x;
            iMinX = i;
        }
        if (p.x > box.xMax)
        {
            box.xMax = p.x;
            iMaxX = i;
        }
        if (p.y < box.yMin)
        {
            box.yMin = p.y;
            iMinY = i;
        }
        if (p.y > box.yMax)
        {
            box.yMax = p.y;
            iMaxY = i;
        }
    }
    box.bFinite = bFinite;
    box.dLower = 0.0;
    if (bFinite)
    {
        const int aExtreme[4] = {iMinX, iMaxX, iMinY, iMaxY};
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b)
                if (aExtreme[a] != aExtreme[b])
                {
                    const double d = SquaredDistance(aExtreme[a], aExtreme[b]);
                    box.dLower = d > box.dLower ? d : box.dLower;
                }
    }
    return box;
}

inline double CCoord2Stats::UpperBound(const Box& box, int i) const
{
    const Coord2& p = GetPoint(i);
    const double dx1 = std::fabs(p.x - box.xMin), dx2 = std::fabs(p.x - box.xMax);
    const double dy1 = std::fabs(box.yMin - p.y), dy2 = std::fabs(box.yMax - p.y);
    const double dx = dx1 > dx2 ? dx1 : dx2;
    const double dy = dy1 > dy2 ? dy1 : dy2;
    return dx * dx + dy * dy;
}

Coord2 CCoord2Stats::ExtremeSpread() const
{
    if (GetCount() < 1)
        return Coord2();
    return FarthestPair(BoundingBox());
}

// The magnitude of the extreme spread is the square root of the largest squared distance of
// a pair, formed as SquaredDistance forms it: no smaller than the root of the box's dLower,
// which is one of them, and no larger than the root of the largest U(i), which bound them all.
bool CCoord2Stats::ExtremeSpreadWithin(double dLimit) const
{
    const int n = GetCount();
    if (n < 1)
        return Coord2().magnitude() <= dLimit;
    const Box box = BoundingBox();
    if (box.bFinite)
    {
        if (std::sqrt(box.dLower) > dLimit)
            return false;
        double dUpper = 0.0;
        for (int i = n - 1; i >= 1; --i)
        {
            const double u = UpperBound(box, i);
            dUpper = u > dUpper ? u : dUpper;
        }
        if (std::sqrt(dUpper) <= dLimit)
            return true;
    }
    return FarthestPair(box).magnitude() <= dLimit;
}

Coord2 CCoord2Stats::FarthestPair(const Box& box) const
{
    const int n = GetCount();
    const bool bFinite = box.bFinite;
    const double dLower = box.dLower;
    double dBest = 0.0;
    int bi = 0, bj = 0;
    for (int i = n - 1; i >= 1; --i)
    {
        if (bFinite)
        {
            const double dUpper = UpperBound(box, i);
            if (dUpper < dLower || dUpper <= dBest)
                continue;
        }
        for (int j = i - 1; j >= 0; --j)
        {
            const double d = SquaredDistance(i, j);
            if (dBest < d)
            {
                dBest = d;
                bi = i;
                bj = j;
            }
        }
    }
    const Coord2 v = GetPoint(bi) - GetPoint(bj);
    return v.x < 0 ? -v : v;
}
