#include "document/TargetShooting.h"

#include "document/IndependentVariableList.h"
#include "document/KivraDoc.h"
#include "support/FakeUi.h"
#include "support/NoSpread.h"
#include "support/RecordingCanvas.h"
#include "views/TargetView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{
constexpr double kInch = 0.0254;
constexpr double kSide = 10 * kInch;    // a 10 x 10 inch target
constexpr double kHole = 0.308 * kInch; // a .308 bullet
constexpr double kTenth = 0.1 * kInch;

struct HitCase
{
    const char* what;
    int shape;
    double x;
    double y;
    int touch;
    int half;
    int full;
};

// Impact coordinates are relative to the aim centre, so for the triangles the base lies at
// -H/3 (apex up) or +H/3 (apex down).
const HitCase kHitCases[] = {
    {"rectangle centre", TARGET_RECTANGLE, 0, 0, 1, 1, 1},
    {"rectangle 0.1 in outside the right edge", TARGET_RECTANGLE, kSide / 2 + kTenth, 0, 1, 0, 0},
    {"rectangle 0.1 in inside the right edge", TARGET_RECTANGLE, kSide / 2 - kTenth, 0, 1, 1, 0},
    {"rectangle on the top edge", TARGET_RECTANGLE, 0, kSide / 2, 1, 1, 0},
    {"rectangle 0.2 in inside the bottom edge", TARGET_RECTANGLE, 0, -kSide / 2 + 2 * kTenth, 1, 1,
     1},
    {"rectangle beyond the corner's reach", TARGET_RECTANGLE, kSide / 2 + 0.003, kSide / 2 + 0.003,
     0, 0, 0},
    {"rectangle within the corner's reach", TARGET_RECTANGLE, kSide / 2 + 0.0027,
     kSide / 2 + 0.0027, 1, 0, 0},
    {"ellipse centre", TARGET_ELLIPSE, 0, 0, 1, 1, 1},
    {"ellipse 0.1 in outside the rim", TARGET_ELLIPSE, kSide / 2 + kTenth, 0, 1, 0, 0},
    {"ellipse 0.2 in outside the rim", TARGET_ELLIPSE, kSide / 2 + 2 * kTenth, 0, 0, 0, 0},
    {"ellipse 0.1 in outside below", TARGET_ELLIPSE, 0, -kSide / 2 - kTenth, 1, 0, 0},
    {"ellipse 0.1 in inside the rim", TARGET_ELLIPSE, -kSide / 2 + kTenth, 0, 1, 1, 0},
    {"ellipse 0.2 in inside the rim", TARGET_ELLIPSE, -kSide / 2 + 2 * kTenth, 0, 1, 1, 1},
    // At 45 degrees the bounding square of the hole overlaps the ellipse's box by far, so
    // only the rim walk decides.
    {"ellipse 3 mm outside at 45 degrees", TARGET_ELLIPSE, (kSide / 2 + 0.003) * M_SQRT1_2,
     (kSide / 2 + 0.003) * M_SQRT1_2, 1, 0, 0},
    {"ellipse 4.5 mm outside at 45 degrees", TARGET_ELLIPSE, -(kSide / 2 + 0.0045) * M_SQRT1_2,
     -(kSide / 2 + 0.0045) * M_SQRT1_2, 0, 0, 0},
    {"ellipse 3 mm inside at 45 degrees", TARGET_ELLIPSE, (kSide / 2 - 0.003) * M_SQRT1_2,
     -(kSide / 2 - 0.003) * M_SQRT1_2, 1, 1, 0},
    {"ellipse 4.5 mm inside at 45 degrees", TARGET_ELLIPSE, -(kSide / 2 - 0.0045) * M_SQRT1_2,
     (kSide / 2 - 0.0045) * M_SQRT1_2, 1, 1, 1},
    {"triangle centroid", TARGET_TRIANGLE, 0, 0, 1, 1, 1},
    {"triangle on the base", TARGET_TRIANGLE, kSide / 4, -kSide / 3, 1, 1, 0},
    {"triangle on the box bottom", TARGET_TRIANGLE, 0,
     CentreDepthOf(TARGET_TRIANGLE, kSide) - kSide, 1, 1, 0},
    {"triangle on a slanted side", TARGET_TRIANGLE, -kSide / 4,
     CentreDepthOf(TARGET_TRIANGLE, kSide) - kSide / 2, 1, 1, 0},
    {"triangle 0.1 in below the base", TARGET_TRIANGLE, 0, -kSide / 3 - kTenth, 1, 0, 0},
    {"triangle 0.2 in below the base", TARGET_TRIANGLE, 0, -kSide / 3 - 2 * kTenth, 0, 0, 0},
    {"triangle 0.1 in above the base", TARGET_TRIANGLE, 0, -kSide / 3 + kTenth, 1, 1, 0},
    {"triangle beside the apex", TARGET_TRIANGLE, 0.01, 2 * kSide / 3, 0, 0, 0},
    {"inverted triangle centroid", TARGET_TRIANGLE_INVERTED, 0, 0, 1, 1, 1},
    {"inverted triangle at the apex", TARGET_TRIANGLE_INVERTED, 0,
     CentreDepthOf(TARGET_TRIANGLE_INVERTED, kSide) - kSide, 1, 1, 0},
    {"inverted triangle 0.1 in below the apex", TARGET_TRIANGLE_INVERTED, 0,
     -2 * kSide / 3 - kTenth, 1, 0, 0},
    {"inverted triangle 0.1 in above its top", TARGET_TRIANGLE_INVERTED, 0, kSide / 3 + kTenth, 1,
     0, 0},
    {"inverted triangle just outside its left top corner", TARGET_TRIANGLE_INVERTED,
     -kSide / 2 + 0.001, kSide / 3 - 0.003, 1, 0, 0},
};

TEST(HitTest, ShapesAndRulesAtTheirBoundaries)
{
    for (const HitCase& c : kHitCases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HitTestShape(c.x, c.y, kHole, c.shape, HIT_TOUCH, kSide, kSide), c.touch);
        EXPECT_EQ(HitTestShape(c.x, c.y, kHole, c.shape, HIT_HALF_DIAMETER, kSide, kSide), c.half);
        EXPECT_EQ(HitTestShape(c.x, c.y, kHole, c.shape, HIT_FULL_DIAMETER, kSide, kSide), c.full);
    }
}

TEST(HitTest, UnknownShapeOrRuleNeverHits)
{
    for (int shape : {4, 5, -1, 1000})
        for (int rule : {HIT_TOUCH, HIT_HALF_DIAMETER, HIT_FULL_DIAMETER})
            EXPECT_EQ(HitTestShape(0, 0, kHole, shape, rule, kSide, kSide), 0) << shape;
    for (int rule : {3, -1})
        EXPECT_EQ(HitTestShape(0, 0, kHole, TARGET_RECTANGLE, rule, kSide, kSide), 0) << rule;
}

TEST(HitTest, CentreDepthOfTheShapes)
{
    EXPECT_DOUBLE_EQ(CentreDepthOf(TARGET_ELLIPSE, 0.3), 0.15);
    EXPECT_DOUBLE_EQ(CentreDepthOf(TARGET_RECTANGLE, 0.3), 0.15);
    EXPECT_DOUBLE_EQ(CentreDepthOf(TARGET_TRIANGLE, 0.3), 0.2);
    EXPECT_DOUBLE_EQ(CentreDepthOf(TARGET_TRIANGLE_INVERTED, 0.3), 0.1);
}

// The box of the target and its shown shots, each a hole of the radius about its impact: the
// impacts are taken from the aim centre (up positive), the box from the target's top-left.
TEST(ShotBounds, TargetAndWholeShots)
{
    TargetSettings target;
    target.m_iShape = TARGET_TRIANGLE; // aim centre 2/3 of the way down: 0.2 of 0.3
    target.m_dTargetWidth = 0.4;
    target.m_dTargetHeight = 0.3;
    target.m_iShotCount = 3;
    TargetShots shots;
    shots.m_impacts = {Coord2(0.25, 0), Coord2(-0.1, 0.3), Coord2(0, -0.15), Coord2(9, 9)};
    shots.m_iShotsShown = 3; // the fourth is not shown
    // x = impact + 0.2, y = 0.2 - impact: (0.45, 0.2), (0.1, -0.1), (0.2, 0.35).
    const ShotBounds b = TargetAndShotBounds(target, shots, 0.01);
    EXPECT_DOUBLE_EQ(b.left, 0);
    EXPECT_DOUBLE_EQ(b.right, 0.46);
    EXPECT_DOUBLE_EQ(b.top, -0.11);
    EXPECT_DOUBLE_EQ(b.bottom, 0.36);
    // A radius that is no positive number leaves the centres; no shot leaves the target.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double r : {0.0, -1.0, nan})
        EXPECT_DOUBLE_EQ(TargetAndShotBounds(target, shots, r).right, 0.45) << r;
    shots.m_iShotsShown = 0;
    const ShotBounds none = TargetAndShotBounds(target, shots, 0.01);
    EXPECT_EQ((std::vector<double>{none.left, none.top, none.right, none.bottom}),
              (std::vector<double>{0, 0, 0.4, 0.3}));
}

// The rim walks must end for any input a damaged document can give: a huge hole, and impacts
// so far out that adding a 0.1 mm step no longer changes the coordinate.
TEST(HitTest, RimWalksEndForAbsurdValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Only the ending matters for a hole a kilometre wide.
    (void)HitTestShape(kSide / 2 + 1.0, 0, 1e9, TARGET_ELLIPSE, HIT_TOUCH, kSide, kSide);
    (void)HitTestShape(-kSide / 2 - 1.0, 0.1, 1e9, TARGET_ELLIPSE, HIT_TOUCH, 1e6, 1e6);
    EXPECT_EQ(HitTestShape(5e16, 1.002, 0.004, TARGET_ELLIPSE, HIT_TOUCH, 2e17, 2.0), 0);
    EXPECT_EQ(HitTestShape(5e16, 0.5, 0.004, TARGET_ELLIPSE, HIT_FULL_DIAMETER, 2e17, 2.0), 1);
    for (int shape = 0; shape < 4; ++shape)
        for (int rule = 0; rule < 3; ++rule)
        {
            EXPECT_EQ(HitTestShape(nan, 0, kHole, shape, rule, kSide, kSide), 0);
            EXPECT_EQ(HitTestShape(0, 0, nan, shape, rule, kSide, kSide),
                      rule == HIT_FULL_DIAMETER ? 0 : 1);
            EXPECT_EQ(HitTestShape(0, 0, kHole, shape, rule, nan, kSide), 0);
            EXPECT_EQ(HitTestShape(inf, 0, kHole, shape, rule, kSide, kSide), 0);
        }
}
} // namespace

// --- shots of a document ---------------------------------------------------------------------

namespace
{
// An independent geometric answer to where a hole lies: the distance from its centre to the
// target's outline, found without the rim walks.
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

class TargetShootingTest : public ::testing::Test
{
protected:
    void SetUp() override { m_b.SetDefaults(); }

    TargetSettings& Target() { return m_target; }
    TargetShots& Shots() { return m_shots; }
    Ballistics& B() { return m_b; }

    // Bullet dispersion, velocity spread and wind error all off: every shot strikes the mean
    // point.
    void NoSpread() { RemoveSpread(B()); }

    Ballistics AtTarget()
    {
        Ballistics b(B());
        b.CalcAtRange(Target().m_dTargetRange);
        return b;
    }

    // What the shots job does, stored as the document stores it.
    void Shoot()
    {
        const ShotsResult result = ShootTarget(m_target, m_shots, m_b);
        m_shots = result.shots;
        m_target.m_dAimWindage = result.dAimWindage;
        m_target.m_dAimElevation = result.dAimElevation;
    }

    TargetSettings m_target;
    TargetShots m_shots;
    Ballistics m_b;
};

TEST_F(TargetShootingTest, AutoHoldPutsTheMeanImpactOnTheAimCentre)
{
    NoSpread();
    const Ballistics b = AtTarget();
    ASSERT_TRUE(ShotsPending(Target(), Shots()));
    Shoot();
    EXPECT_FALSE(Shots().m_bDirty);
    EXPECT_FALSE(ShotsPending(Target(), Shots()));
    ASSERT_EQ(Shots().m_impacts.size(), 100u);
    for (const Coord2& p : Shots().m_impacts)
    {
        EXPECT_NEAR(p.x, 0, 1e-12);
        EXPECT_NEAR(p.y, 0, 1e-12);
    }
    EXPECT_DOUBLE_EQ(Target().m_dAimWindage, -std::atan(b.Windage().meters() / b.GetRange()));
    EXPECT_DOUBLE_EQ(Target().m_dAimElevation, std::atan(b.Height().meters() / b.GetRange()));
    EXPECT_EQ(Shots().m_iShotsShown, 100);
}

TEST_F(TargetShootingTest, WithoutAutoHoldTheAimAndWindageSettingMoveTheImpacts)
{
    NoSpread();
    const Ballistics b = AtTarget();
    Target().m_bAutoHold = false;
    Shoot();
    // The mean impact lies where the mean trajectory crosses the target.
    EXPECT_NEAR(Shots().m_impacts[7].x, b.Windage().meters(), 1e-12);
    EXPECT_NEAR(Shots().m_impacts[7].y, b.Height().meters(), 1e-12);
    EXPECT_EQ(Target().m_dAimWindage, 0.0);

    // One MOA of aim right and of windage setting, one of aim up.
    const double moa = 0.0002908882086657216;
    Target().m_dAimWindage = moa;
    Target().m_dWindageSetting = moa;
    Target().m_dAimElevation = moa;
    MarkShotsDirty(Target(), Shots());
    Shoot();
    const double r = Target().m_dTargetRange;
    EXPECT_NEAR(Shots().m_impacts[0].x, b.Windage().meters() + 2 * std::tan(moa) * r, 1e-12);
    EXPECT_NEAR(Shots().m_impacts[0].y, b.Height().meters() - std::tan(moa) * r, 1e-12);
}

TEST_F(TargetShootingTest, CleanShotsAreKeptAndTheSameSeedGivesTheSameShots)
{
    Shoot();
    const std::vector<Coord2> first = Shots().m_impacts;
    EXPECT_NE(first[0].x, first[1].x);

    // Only the hits counted again: the shots stay.
    Shots().m_impacts[0] = Coord2(9, 9);
    MarkHitsStale(Shots());
    Shoot();
    EXPECT_EQ(Shots().m_impacts[0].x, 9);

    MarkShotsDirty(Target(), Shots());
    Shoot();
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(Shots().m_impacts[i].x, first[i].x);

    Target().m_ulSeed = 12345;
    MarkShotsDirty(Target(), Shots());
    Shoot();
    EXPECT_NE(Shots().m_impacts[0].x, first[0].x);
}

TEST_F(TargetShootingTest, NoImpactArrayMeansNothingIsCounted)
{
    Shots().m_dHitPercent = 42;
    EXPECT_FALSE(ResizeShots(Target(), Shots(), 0));
    EXPECT_FALSE(ShotsPending(Target(), Shots()));
    Shoot();
    EXPECT_EQ(Shots().m_dHitPercent, 42);

    // A count beyond the array (a damaged document) is no array either.
    EXPECT_TRUE(ResizeShots(Target(), Shots(), 10));
    Target().m_iShotCount = 50;
    EXPECT_FALSE(HasImpacts(Target(), Shots()));
    EXPECT_FALSE(ShotsPending(Target(), Shots()));
}

TEST_F(TargetShootingTest, ManualModeCountsOnlyTheShotsFired)
{
    Target().m_bManual = true;
    MarkShotsDirty(Target(), Shots());
    Shoot();
    EXPECT_EQ(Shots().m_iShotsShown, 0);
    EXPECT_EQ(Shots().m_dHitPercent, 0.0);

    // Three presses of "Fire".
    Shots().m_iShotsShown = 3;
    MarkHitsStale(Shots());
    Shoot();
    int hits = 0;
    const double d = B().GetCartridge().GetCalibre();
    for (int i = 0; i < 3; ++i)
        hits += HitTest(Shots().m_impacts[i].x, Shots().m_impacts[i].y, d, Target());
    EXPECT_DOUBLE_EQ(Shots().m_dHitPercent, hits * 100.0 / 3);
    EXPECT_EQ(CountHits(Target(), Shots(), d), hits);
}

TEST_F(TargetShootingTest, HitPercentCountsTheShownShotsUnderTheRule)
{
    // A target far larger than the group takes every shot; one far smaller than a hole
    // takes none unless the hole may touch it.
    Target().m_dTargetWidth = Target().m_dTargetHeight = 2.0;
    Shoot();
    EXPECT_EQ(Shots().m_dHitPercent, 100.0);
    Target().m_dTargetWidth = Target().m_dTargetHeight = 1e-6;
    Target().m_iHitRule = HIT_FULL_DIAMETER;
    MarkHitsStale(Shots());
    Shoot();
    EXPECT_EQ(Shots().m_dHitPercent, 0.0);
}

TEST_F(TargetShootingTest, ShotDotsAreDrawnWithTheCurrentPenAndBrush)
{
    Shoot();
    RecordingCanvas dc;
    const TargetTransform t{1000.0, 50, 60}; // 1 mm per pixel
    const double d = B().GetCartridge().GetCalibre();
    DrawShotDots(dc, t, Target(), Shots(), d);
    const auto dots = dc.Calls("Ellipse");
    ASSERT_EQ(dots.size(), 100u);
    // A .308 hole is 7.8 mm: 7 pixels, plus one.
    const double r = d / 2;
    for (std::size_t i = 0; i < dots.size(); ++i)
    {
        const Coord2& p = Shots().m_impacts[i];
        const int px = static_cast<int>((p.x - r + Target().m_dTargetWidth / 2) * 1000.0) + 50;
        const int py = static_cast<int>((CentreDepth(Target()) - (p.y + r)) * 1000.0) + 60;
        EXPECT_EQ(dots[i].args, (std::vector<int>{px, py, px + 8, py + 8}));
        EXPECT_EQ(dots[i].brush, Brush{});
    }

    // Dots that end left of or above the canvas are left out.
    dc.Clear();
    const TargetTransform away{1000.0, -5000, 60};
    DrawShotDots(dc, away, Target(), Shots(), d);
    EXPECT_TRUE(dc.Calls("Ellipse").empty());
}

TEST_F(TargetShootingTest, AnUnreachableRangeKeepsTheShotsAndSaysSo)
{
    Shoot();
    const double percent = Shots().m_dHitPercent;
    const Coord2 first = Shots().m_impacts[0];
    for (double range : {0.0, -1.0, 1e7, std::numeric_limits<double>::quiet_NaN()})
    {
        Target().m_dTargetRange = range;
        MarkShotsDirty(Target(), Shots());
        Shoot();
        EXPECT_TRUE(Shots().m_bRangeFailed);
        // Not pending any more: the job is not started again until the target changes.
        EXPECT_FALSE(ShotsPending(Target(), Shots()));
        EXPECT_EQ(Shots().m_dHitPercent, percent);
        EXPECT_EQ(Shots().m_impacts[0].x, first.x);
        RecordingCanvas dc;
        DrawShotDots(dc, TargetTransform{1000.0, 0, 0}, Target(), Shots(),
                     B().GetCartridge().GetCalibre());
        EXPECT_TRUE(dc.calls.empty());
    }
}

// The hit percentage of simulated shots against the distance of each hole to the outline.
TEST_F(TargetShootingTest, PercentagesAgreeWithTheDistanceToTheOutline)
{
    // A wide group at 300 yd on a 10 x 6 in target: part of the shots hit, many near the
    // edge.
    Cartridge c = B().GetCartridge();
    c.SetAccuracyValue(4.0 / 60 * kPi / 180);
    B().SetCartridge(c);
    TargetSettings& t = Target();
    t.m_dTargetRange = 300 * 0.9144;
    t.m_dTargetWidth = 10 * 0.0254;
    t.m_dTargetHeight = 6 * 0.0254;
    ResizeShots(t, Shots(), 2000);
    t.m_ulSeed = 12345;

    const double d = B().GetCartridge().GetCalibre();
    for (int shape = 0; shape < 4; ++shape)
        for (int rule = 0; rule < 3; ++rule)
        {
            SCOPED_TRACE(testing::Message() << "shape " << shape << " rule " << rule);
            t.m_iShape = shape;
            t.m_iHitRule = rule;
            // The shots are simulated once; every later count reuses them.
            MarkHitsStale(Shots());
            Shoot();
            const TargetShots& shots = Shots();
            ASSERT_EQ(shots.m_iShotsShown, 2000);
            int hits = 0, unsure = 0;
            for (int i = 0; i < 2000; ++i)
            {
                const Coord2& p = shots.m_impacts[static_cast<std::size_t>(i)];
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
            EXPECT_GE(shots.m_dHitPercent, hits * 100.0 / 2000 - 1e-9);
            EXPECT_LE(shots.m_dHitPercent, (hits + unsure) * 100.0 / 2000 + 1e-9);
        }
}
} // namespace
