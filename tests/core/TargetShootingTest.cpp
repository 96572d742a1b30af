#include "views/TargetShooting.h"

#include "support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
constexpr double kInch = 0.0254;
constexpr double kSide = 10 * kInch;       // a 10 x 10 inch target
constexpr double kHole = 0.308 * kInch;    // a .308 bullet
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
    {"rectangle 0.2 in inside the bottom edge", TARGET_RECTANGLE, 0, -kSide / 2 + 2 * kTenth, 1, 1, 1},
    {"rectangle beyond the corner's reach", TARGET_RECTANGLE, kSide / 2 + 0.003, kSide / 2 + 0.003, 0, 0,
     0},
    {"rectangle within the corner's reach", TARGET_RECTANGLE, kSide / 2 + 0.0027, kSide / 2 + 0.0027, 1,
     0, 0},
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
    {"triangle on the box bottom", TARGET_TRIANGLE, 0, CentreDepthOf(TARGET_TRIANGLE, kSide) - kSide, 1, 1, 0},
    {"triangle on a slanted side", TARGET_TRIANGLE, -kSide / 4, CentreDepthOf(TARGET_TRIANGLE, kSide) - kSide / 2,
     1, 1, 0},
    {"triangle 0.1 in below the base", TARGET_TRIANGLE, 0, -kSide / 3 - kTenth, 1, 0, 0},
    {"triangle 0.2 in below the base", TARGET_TRIANGLE, 0, -kSide / 3 - 2 * kTenth, 0, 0, 0},
    {"triangle 0.1 in above the base", TARGET_TRIANGLE, 0, -kSide / 3 + kTenth, 1, 1, 0},
    {"triangle beside the apex", TARGET_TRIANGLE, 0.01, 2 * kSide / 3, 0, 0, 0},
    {"inverted triangle centroid", TARGET_TRIANGLE_INVERTED, 0, 0, 1, 1, 1},
    {"inverted triangle at the apex", TARGET_TRIANGLE_INVERTED, 0, CentreDepthOf(TARGET_TRIANGLE_INVERTED, kSide) -
                                                               kSide,
     1, 1, 0},
    {"inverted triangle 0.1 in below the apex", TARGET_TRIANGLE_INVERTED, 0, -2 * kSide / 3 - kTenth, 1, 0,
     0},
    {"inverted triangle 0.1 in above its top", TARGET_TRIANGLE_INVERTED, 0, kSide / 3 + kTenth, 1, 0, 0},
    {"inverted triangle just outside its left top corner", TARGET_TRIANGLE_INVERTED, -kSide / 2 + 0.001,
     kSide / 3 - 0.003, 1, 0, 0},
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
