#pragma once
// Running statistics: count, mean and sample variance of one variable, and the same for 2-D
// points together with the extreme spread of the points (the size of a group of shots).

#include "tlmath/Physics.h"

#include <vector>

class CStats
{
public:
    CStats() { Reset(); }
    virtual ~CStats();

    void Reset();
    // Returns the new count.
    int Add(double x);

    int GetCount() const { return m_iCount; }
    double Mean() const;
    // Sample variance (divisor n - 1); never negative.
    double Variance() const;

private:
    int m_iCount;
    double m_dSum;
    double m_dSumSq;
};

class CCoord2Stats
{
public:
    CCoord2Stats() = default;
    virtual ~CCoord2Stats();

    void Reset();
    // Returns the number of points.
    int Add(double x, double y);
    int Add(const Coord2& p) { return Add(p.x, p.y); }

    int GetCount() const { return static_cast<int>(m_aPoints.size()); }
    const Coord2& GetPoint(int i) const { return m_aPoints[static_cast<std::size_t>(i)]; }
    const CStats& GetXStats() const { return m_xStats; }
    const CStats& GetYStats() const { return m_yStats; }
    double GetSumXY() const { return m_dSumXY; }

    Coord2 Mean() const;
    Coord2 StdDev() const;
    double SquaredDistance(int i, int j) const;
    // The vector between the two points farthest apart, oriented to the right (x >= 0).
    Coord2 ExtremeSpread() const;
    // Whether ExtremeSpread().magnitude() <= dLimit, decided without the scan of the pairs
    // when two of the extreme points already lie farther apart.
    bool ExtremeSpreadWithin(double dLimit) const;

private:
    // The extremes of the points and the largest squared distance among the points that hold
    // them (0 unless every point is finite).
    struct Box
    {
        bool bFinite;
        double xMin, xMax, yMin, yMax;
        double dLower;
    };
    Box BoundingBox() const;
    // U(i): no squared distance from point i to another is larger.
    double UpperBound(const Box& box, int i) const;
    // ExtremeSpread of at least one point, from their box.
    Coord2 FarthestPair(const Box& box) const;

    // Cleared, not freed, between groups: the group estimates reuse it thousands of times.
    std::vector<Coord2> m_aPoints;
    CStats m_xStats;
    CStats m_yStats;
    double m_dSumXY = 0.0;
};
