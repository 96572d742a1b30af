// The hit percentage of simulated shots checked against an independent geometric answer: the
// distance from each hole's centre to the target's outline, found without the rim walks.

#include "document/IndependentVariableList.h"
#include "document/KivraDoc.h"
#include "support/FakeUi.h"
#include "views/TargetShooting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr double kPi = 3.14159265358979323846;

struct P
{
    double x;
    double y;
};

double SegDist(P a, P b, P p)
{
    const double ex = b.x - a.x, ey = b.y - a.y;
    double t = ((p.x - a.x) * ex + (p.y - a.y) * ey) / (ex * ex + ey * ey);
    t = std::max(0.0, std::min(1.0, t));
    return std::hypot(p.x - a.x - t * ex, p.y - a.y - t * ey);
}

// The outline as a polygon in aim-centre coordinates (apex-up triangle: base at -H/3).
std::vector<P> Polygon(int shape, double w, double h)
{
    switch (shape)
    {
    case TARGET_RECTANGLE:
        return {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    case TARGET_TRIANGLE:
        return {{-w / 2, -h / 3}, {w / 2, -h / 3}, {0, 2 * h / 3}};
    default:
        return {{-w / 2, h / 3}, {0, -2 * h / 3}, {w / 2, h / 3}};
    }
}

// Signed distance to the outline: negative inside.
double SignedDistance(int shape, double w, double h, P p)
{
    if (shape == TARGET_ELLIPSE)
    {
        const double a = w / 2, b = h / 2;
        // Coarse search over the parameter angle, then golden-section refinement.
        auto d = [&](double t) { return std::hypot(p.x - a * std::cos(t), p.y - b * std::sin(t)); };
        const int n = 720;
        int best = 0;
        for (int i = 1; i < n; ++i)
            if (d(2 * kPi * i / n) < d(2 * kPi * best / n))
                best = i;
        double lo = 2 * kPi * (best - 1) / n, hi = 2 * kPi * (best + 1) / n;
        for (int i = 0; i < 100; ++i)
        {
            const double m1 = lo + (hi - lo) * 0.382, m2 = lo + (hi - lo) * 0.618;
            if (d(m1) < d(m2))
                hi = m2;
            else
                lo = m1;
        }
        const double dist = d((lo + hi) / 2);
        const bool inside = (p.x / a) * (p.x / a) + (p.y / b) * (p.y / b) <= 1;
        return inside ? -dist : dist;
    }
    const std::vector<P> v = Polygon(shape, w, h);
    double dist = 1e300;
    bool inside = false;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
    {
        dist = std::min(dist, SegDist(v[j], v[i], p));
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return inside ? -dist : dist;
}

// The answer of a rule from the signed distance s of the centre and the hole's radius r;
// -1 when the centre lies so near the threshold that the 0.1 mm rim walk may decide either way.
int Expected(int rule, double s, double r)
{
    const double margin = 0.00015;
    const double threshold = rule == HIT_TOUCH ? r : rule == HIT_HALF_DIAMETER ? 0.0 : -r;
    if (std::abs(s - threshold) < margin)
        return -1;
    return s <= threshold ? 1 : 0;
}

class AuditTargetHits : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_doc.OnNewDocument();
        // A wide group at 300 yd on a 10 x 6 in target: part of the shots hit, many near the
        // edge.
        Cartridge c = m_doc.GetBallistics().GetCartridge();
        c.SetAccuracyValue(4.0 / 60 * kPi / 180);
        m_doc.GetBallistics().SetCartridge(c);
        TargetSettings& t = m_doc.GetTarget();
        t.m_dTargetRange = 300 * 0.9144;
        t.m_dTargetWidth = 10 * 0.0254;
        t.m_dTargetHeight = 6 * 0.0254;
        t.SetShotCount(2000);
        t.m_ulSeed = 12345;
    }

    IndependentVariableList m_list;
    CKivraDoc m_doc{m_list};
    FakeUi m_ui;
};

TEST_F(AuditTargetHits, PercentagesAgreeWithTheDistanceToTheOutline)
{
    TargetSettings& t = m_doc.GetTarget();
    const double d = m_doc.GetBallistics().GetCartridge().GetCalibre();
    for (int shape = 0; shape < 4; ++shape)
        for (int rule = 0; rule < 3; ++rule)
        {
            SCOPED_TRACE(testing::Message() << "shape " << shape << " rule " << rule);
            t.m_iShape = shape;
            t.m_iHitRule = rule;
            // The shots are simulated once; every later count reuses them.
            ShootTarget(nullptr, nullptr, t, m_doc.GetBallistics(), &m_ui);
            ASSERT_EQ(t.m_iShotsShown, 2000);
            int hits = 0, unsure = 0;
            for (int i = 0; i < 2000; ++i)
            {
                const Coord2& p = t.m_impacts[static_cast<std::size_t>(i)];
                const int e = Expected(
                    rule, SignedDistance(shape, t.m_dTargetWidth, t.m_dTargetHeight, {p.x, p.y}),
                    d / 2);
                if (e < 0)
                    ++unsure;
                else
                {
                    hits += e;
                    EXPECT_EQ(HitTest(p.x, p.y, d, t), e) << "shot " << i;
                }
            }
            EXPECT_GT(hits, 100);
            EXPECT_LT(hits, 1900);
            EXPECT_GE(t.m_dHitPercent, hits * 100.0 / 2000 - 1e-9);
            EXPECT_LE(t.m_dHitPercent, (hits + unsure) * 100.0 / 2000 + 1e-9);
        }
}
} // namespace
