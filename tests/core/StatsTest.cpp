#include "support/AssertCapture.h"
#include "tlmath/Rand.h"
#include "tlmath/TLStats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

TEST(Stats, MeanAndSampleVariance)
{
    struct Case
    {
        std::vector<double> values;
        double dMean;
        // Squared deviations divided by n - 1: {1, 2, 3} gives (1 + 0 + 1) / 2 = 1. A single value
        // must give 0, not 0 / 0.
        double dVariance;
    } const cases[] = {
        {{1, 2, 3}, 2.0, 1.0},
        {{5}, 5.0, 0.0},
        {{2, 4, 4, 4, 5, 5, 7, 9}, 5.0, 32.0 / 7.0},
        {{-1.5, 1.5}, 0.0, 4.5},
    };
    for (const auto& c : cases)
    {
        CStats s;
        int n = 0;
        for (double v : c.values)
            EXPECT_EQ(s.Add(v), ++n);
        EXPECT_DOUBLE_EQ(s.Mean(), c.dMean);
        EXPECT_DOUBLE_EQ(s.Variance(), c.dVariance);
    }
}

TEST(Stats, CancellationNeverGivesNegativeVariance)
{
    // Near 1e15 the squares are about 1e30, where neighbouring doubles lie some 1e14 apart, so the
    // true variance of 1 can drown in rounding. Only the sign is checked.
    for (double dOffset : {1e8, 1e9, 1e12, 1e15})
    {
        CStats s;
        s.Add(dOffset + 1);
        s.Add(dOffset + 2);
        s.Add(dOffset + 3);
        EXPECT_GE(s.Variance(), 0.0) << dOffset;
    }
    CStats same;
    for (int i = 0; i < 7; ++i)
        same.Add(0.1 * 3);
    EXPECT_GE(same.Variance(), 0.0);
}

TEST(Stats, EmptyMeanAssertsAndReturnsZero)
{
    AssertCapture capture;
    CStats s;
    EXPECT_EQ(s.Mean(), 0.0);
    EXPECT_EQ(s.Variance(), 0.0);
    // Mean and Variance on the empty object must together leave exactly one report.
    ASSERT_EQ(capture.reports.size(), 1u);
    EXPECT_EQ(capture.reports[0].expression, "m_iCount > 0");
    EXPECT_EQ(capture.reports[0].file, "TLStats.cpp");
    // Moving the assertion within TLStats.cpp means updating this number.
    EXPECT_EQ(capture.reports[0].line, 45);

    s.Add(4);
    s.Reset();
    EXPECT_EQ(s.GetCount(), 0);
    EXPECT_EQ(s.Mean(), 0.0);
}

TEST(Coord2Stats, ExtremeSpreadPicksFarthestPairOrientedRight)
{
    struct Case
    {
        std::vector<Coord2> points;
        // Fewer than two distinct points give the zero vector.
        Coord2 expected;
    } const cases[] = {
        {{}, {0, 0}},
        {{{3, 4}}, {0, 0}},
        {{{1, 1}, {1, 1}}, {0, 0}},
        // From point 2 to point 1 is (-1, 2), negated to point right.
        {{{0, 0}, {1, 0}, {0, 2}}, {1, -2}},
        {{{0, 0}, {3, 4}}, {3, 4}},
        {{{3, 4}, {0, 0}}, {3, 4}},
        // Two pairs at equal distance: the pair with the larger indices wins.
        {{{0, 0}, {0, 1}, {5, 0}, {5, 1}}, {5, 1}},
        {{{0, 1}, {0, 0}, {5, 1}, {5, 0}}, {5, -1}},
    };
    for (const auto& c : cases)
    {
        CCoord2Stats s;
        for (const auto& p : c.points)
            s.Add(p);
        const Coord2 v = s.ExtremeSpread();
        EXPECT_EQ(v.x, c.expected.x);
        EXPECT_EQ(v.y, c.expected.y);
    }
}

// The pruned scan finds the pair a full scan finds, ties and all: random groups on a coarse grid
// (many equal distances and repeated points), of every size up to 40, and of huge coordinates
// whose distances overflow.
TEST(Coord2Stats, ExtremeSpreadIsThatOfTheFullScan)
{
    Random r;
    r.Seed(4242);
    for (int iCase = 0; iCase < 3000; ++iCase)
    {
        const int n = 1 + static_cast<int>(r.NextInt(39));
        const double dScale = iCase % 3 == 0 ? 1e200 : 1.0;
        CCoord2Stats s;
        for (int k = 0; k < n; ++k)
            s.Add(dScale * (static_cast<double>(r.NextInt(12)) - 6.0),
                  dScale * (static_cast<double>(r.NextInt(12)) - 6.0) * (iCase % 2 ? 0.5 : 1.0));
        double dBest = 0.0;
        int bi = 0, bj = 0;
        for (int i = n - 1; i >= 1; --i)
            for (int j = i - 1; j >= 0; --j)
                if (dBest < s.SquaredDistance(i, j))
                {
                    dBest = s.SquaredDistance(i, j);
                    bi = i;
                    bj = j;
                }
        Coord2 expected = s.GetPoint(bi) - s.GetPoint(bj);
        if (expected.x < 0)
            expected = -expected;
        const Coord2 v = s.ExtremeSpread();
        ASSERT_EQ(v.x, expected.x) << iCase;
        ASSERT_EQ(v.y, expected.y) << iCase;
    }
}

// The early decisions agree with the magnitude of the spread, for limits on it and its
// neighbours, on the roots of the bounds the decisions use and theirs, and for groups that are
// empty, single, overflowing or not finite.
TEST(Coord2Stats, ExtremeSpreadWithinAgreesWithTheSpread)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    Random r;
    r.Seed(777);
    std::vector<std::vector<Coord2>> groups = {
        {}, {{3, 4}}, {{1e300, 0}, {-1e300, 1}}, {{0, 0}, {inf, 1}}, {{0, 0}, {nan, 1}, {2, 2}}};
    for (int iCase = 0; iCase < 400; ++iCase)
    {
        std::vector<Coord2> g;
        // Two points span their box: the spread is then the upper bound.
        const int n = iCase % 4 == 0 ? 2 : 1 + static_cast<int>(r.NextInt(30));
        for (int k = 0; k < n; ++k)
            g.emplace_back(r.NextReal(2.0) - 1.0, (r.NextReal(2.0) - 1.0) * (iCase % 2 ? 0.3 : 1));
        groups.push_back(g);
    }
    for (const auto& g : groups)
    {
        CCoord2Stats s;
        for (const Coord2& p : g)
            s.Add(p);
        const double e = s.ExtremeSpread().magnitude();
        // The roots of the largest squared distance among the extreme points and of the
        // largest distance from a point to the far corners of the box.
        double dLower = 0.0;
        double dUpper = 0.0;
        for (int i = 0; i < s.GetCount(); ++i)
            for (int j = 0; j < s.GetCount(); ++j)
            {
                dLower = std::max(dLower, s.SquaredDistance(i, j));
                double dx = 0.0, dy = 0.0;
                for (const Coord2& q : g)
                {
                    dx = std::max(dx, std::fabs(g[i].x - q.x));
                    dy = std::max(dy, std::fabs(q.y - g[i].y));
                }
                dUpper = std::max(dUpper, dx * dx + dy * dy);
            }
        std::vector<double> limits = {0.0, -1.0, inf, -inf, nan};
        for (double d : {e, std::sqrt(dLower), std::sqrt(dUpper)})
            for (double l : {d, std::nextafter(d, -inf), std::nextafter(d, inf)})
                limits.push_back(l);
        for (double l : limits)
            ASSERT_EQ(s.ExtremeSpreadWithin(l), e <= l) << g.size() << " points, limit " << l;
    }
}

TEST(Coord2Stats, MeanDeviationAndReset)
{
    CCoord2Stats s;
    EXPECT_EQ(s.Add(1, 10), 1);
    EXPECT_EQ(s.Add(2, 20), 2);
    EXPECT_EQ(s.Add(3, 30), 3);
    EXPECT_DOUBLE_EQ(s.Mean().x, 2.0);
    EXPECT_DOUBLE_EQ(s.Mean().y, 20.0);
    EXPECT_DOUBLE_EQ(s.StdDev().x, 1.0);
    EXPECT_DOUBLE_EQ(s.StdDev().y, 10.0);
    // 1 * 10 + 2 * 20 + 3 * 30 = 140.
    EXPECT_DOUBLE_EQ(s.GetSumXY(), 140.0);
    EXPECT_DOUBLE_EQ(s.SquaredDistance(0, 2), 4.0 + 400.0);

    s.Reset();
    EXPECT_EQ(s.GetCount(), 0);
    EXPECT_EQ(s.GetSumXY(), 0.0);
    EXPECT_EQ(s.GetXStats().GetCount(), 0);
    EXPECT_EQ(s.Add(7, 8), 1);
    EXPECT_EQ(s.StdDev().x, 0.0);
}
