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

namespace
{
// x and y side by side.
typedef double Pair __attribute__((vector_size(16)));

Pair PairOf(const Coord2& p)
{
    return Pair{p.x, p.y};
}
} // namespace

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
    // The extremes in four running extremes side by side, each of every fourth point, so that no
    // comparison waits on the one before. Each, started from the first point, takes a point only
    // when it lies strictly beyond, as one running extreme would: a coordinate that is not a
    // number is never taken. The four then meet in the same way. Only zeros of either sign can
    // tie without being the same value; the search for the extremes' first points below gives
    // every extreme the value of its first point.
    const Pair first = PairOf(GetPoint(0));
    Pair lo[4] = {first, first, first, first}, hi[4] = {first, first, first, first};
    // x - x is 0 for a finite x and not a number otherwise, and sums keep what is not a number.
    Pair finite[4] = {};
    int i = 0;
    for (; i + 4 <= n; i += 4)
#pragma GCC unroll 4
        for (int k = 0; k < 4; ++k)
        {
            const Pair p = PairOf(GetPoint(i + k));
            lo[k] = p < lo[k] ? p : lo[k];
            hi[k] = p > hi[k] ? p : hi[k];
            finite[k] += p - p;
        }
    for (int k = 0; i < n; ++i, ++k)
    {
        const Pair p = PairOf(GetPoint(i));
        lo[k] = p < lo[k] ? p : lo[k];
        hi[k] = p > hi[k] ? p : hi[k];
        finite[k] += p - p;
    }
    for (int k = 1; k < 4; ++k)
    {
        lo[0] = lo[k] < lo[0] ? lo[k] : lo[0];
        hi[0] = hi[k] > hi[0] ? hi[k] : hi[0];
        finite[0] += finite[k];
    }
    Box box;
    box.bFinite = finite[0][0] == 0.0 && finite[0][1] == 0.0;
    box.dLower = 0.0;
    box.xMin = lo[0][0];
    box.yMin = lo[0][1];
    box.xMax = hi[0][0];
    box.yMax = hi[0][1];
    if (!box.bFinite)
        return box;
    // The first point of each extreme, as a running extreme keeps it.
    const auto firstAt = [this, n](double Coord2::*pCoord, double d)
    {
        int j = 0;
        while (j < n - 1 && !(GetPoint(j).*pCoord == d))
            ++j;
        return j;
    };
    const int aExtreme[4] = {firstAt(&Coord2::x, box.xMin), firstAt(&Coord2::x, box.xMax),
                             firstAt(&Coord2::y, box.yMin), firstAt(&Coord2::y, box.yMax)};
    box.xMin = GetPoint(aExtreme[0]).x;
    box.xMax = GetPoint(aExtreme[1]).x;
    box.yMin = GetPoint(aExtreme[2]).y;
    box.yMax = GetPoint(aExtreme[3]).y;
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            if (aExtreme[a] != aExtreme[b])
            {
                const double d = SquaredDistance(aExtreme[a], aExtreme[b]);
                box.dLower = d > box.dLower ? d : box.dLower;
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
