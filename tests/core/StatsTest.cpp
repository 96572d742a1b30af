#include "support/AssertCapture.h"
#include "tlmath/Rand.h"
#include "tlmath/TLStats.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Stats, MeanAndSampleVariance)
{
    struct Case
    {
        std::vector<double> values;
        double dMean;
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
    ASSERT_EQ(capture.reports.size(), 1u);
    EXPECT_EQ(capture.reports[0].expression, "m_iCount > 0");
    EXPECT_EQ(capture.reports[0].file, "TLStats.cpp");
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
    EXPECT_DOUBLE_EQ(s.GetSumXY(), 140.0);
    EXPECT_DOUBLE_EQ(s.SquaredDistance(0, 2), 4.0 + 400.0);

    s.Reset();
    EXPECT_EQ(s.GetCount(), 0);
    EXPECT_EQ(s.GetSumXY(), 0.0);
    EXPECT_EQ(s.GetXStats().GetCount(), 0);
    EXPECT_EQ(s.Add(7, 8), 1);
    EXPECT_EQ(s.StdDev().x, 0.0);
}
