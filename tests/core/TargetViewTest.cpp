#include "views/SightPictures.h"

#include "document/IndependentVariableList.h"
#include "document/KivraDoc.h"
#include "document/TargetShooting.h"
#include "platform/NumberText.h"
#include "platform/PixelMath.h"
#include "support/EditState.h"
#include "support/FakeUi.h"
#include "support/RecordingCanvas.h"
#include "views/TargetView.h"
#include "views/Tracer.h"
#include "views/ViewDraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace
{
// Power 4 in a 420 x 420 client: a field of view of 0.0625 rad over 400 pixels.
constexpr double kFov = 0.0625;
const TargetTransform kSight{6400.0, 210, 210};

std::vector<std::string> Log(int iSightType, const TargetTransform& t = kSight, double fov = kFov)
{
    RecordingCanvas dc;
    DrawSightPictureOfType(dc, t, iSightType, fov);
    return dc.DrawLog();
}

const std::vector<std::string> kCrosshair = {"MoveTo(210,11)", "LineTo(210,410)", "MoveTo(11,210)",
                                             "LineTo(410,210)"};

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(SightPicture, ScopeReticlesAtPowerFour)
{
    EXPECT_EQ(Log(SIGHT_SCOPE_PLAIN), kCrosshair);

    // m = 6.4 px: dots of 1 px at 6, 12, 19 and 25 px, posts 3 px thick from 32 px outward.
    std::vector<std::string> milDot;
    for (int d : {6, 12, 19, 25})
    {
        milDot.push_back("Ellipse(" + std::to_string(210 + d) + ",210," + std::to_string(211 + d) +
                         ",211)");
        milDot.push_back("Ellipse(" + std::to_string(210 - d) + ",210," + std::to_string(211 - d) +
                         ",211)");
        milDot.push_back("Ellipse(210," + std::to_string(210 - d) + ",211," +
                         std::to_string(211 - d) + ")");
        milDot.push_back("Ellipse(210," + std::to_string(210 + d) + ",211," +
                         std::to_string(211 + d) + ")");
    }
    milDot.insert(milDot.end(), {"FillRect(242,209,410,212)", "FillRect(11,209,178,212)",
                                 "FillRect(209,11,212,178)", "FillRect(209,242,212,410)"});
    EXPECT_EQ(Log(SIGHT_SCOPE_MILDOT), Concat(milDot, kCrosshair));

    // Duplex posts from fov/8 = 50 px, half-thickness fov/75 = 5.33 px.
    EXPECT_EQ(Log(SIGHT_SCOPE_DUPLEX),
              Concat({"FillRect(260,205,410,216)", "FillRect(11,205,160,216)",
                      "FillRect(205,11,216,160)", "FillRect(205,260,216,410)"},
                     kCrosshair));

    // One mil is 6.4 px; 2.58 mil is 16.5 px.
    EXPECT_EQ(Log(SIGHT_SCOPE_ELCAN),
              (std::vector<std::string>{"MoveTo(216,210)", "LineTo(274,210)", "MoveTo(204,210)",
                                        "LineTo(146,210)", "MoveTo(222,226)", "LineTo(274,226)",
                                        "MoveTo(338,210)", "LineTo(402,210)", "MoveTo(82,210)",
                                        "LineTo(18,210)", "FillRect(204,216,217,610)",
                                        "Polygon(210,210,204,216,216,216)"}));

    // Two MOA at 6400 px/rad is 3.72 px.
    EXPECT_EQ(Log(SIGHT_SCOPE_DOT), (std::vector<std::string>{"Ellipse(207,207,214,214)"}));
}

TEST(SightPicture, MilDotsStopAtTheFieldEdge)
{
    // A field 32 px wide holds the dots at 6 and 12 px; the third, at 19 px, lies beyond its
    // edge at 16 px, and so would the posts.
    const std::vector<std::string> log = Log(SIGHT_SCOPE_MILDOT, kSight, 0.005);
    ASSERT_EQ(log.size(), 12u);
    EXPECT_EQ(log[4], "Ellipse(222,210,223,211)");
    EXPECT_EQ(log[7], "Ellipse(210,222,211,223)");
    EXPECT_EQ(std::vector<std::string>(log.begin() + 8, log.end()),
              (std::vector<std::string>{"MoveTo(210,195)", "LineTo(210,226)", "MoveTo(195,210)",
                                        "LineTo(226,210)"}));

    // Larger dots at 32000 px/rad: each 9 x 5 px about its mil.
    const std::vector<std::string> big = Log(SIGHT_SCOPE_MILDOT, {32000.0, 210, 210}, 0.0125);
    EXPECT_EQ(big[0], "Ellipse(238,208,247,213)");
    EXPECT_EQ(big[2], "Ellipse(208,174,213,183)");
    EXPECT_EQ(big[16], "FillRect(370,202,410,219)");
}

TEST(SightPicture, BrushesAreSelectedForOneElementAndRestored)
{
    for (int type : {SIGHT_SCOPE_MILDOT, SIGHT_SCOPE_ELCAN, SIGHT_SCOPE_DOT})
    {
        RecordingCanvas dc;
        DrawSightPictureOfType(dc, kSight, type, kFov);
        EXPECT_EQ(dc.CurrentBrush(), Brush{}) << type;
        EXPECT_EQ(dc.CurrentPen(), Pen{}) << type;
    }
    RecordingCanvas dc;
    DrawSightPictureOfType(dc, kSight, SIGHT_SCOPE_DOT, kFov);
    EXPECT_EQ(dc.Calls("Ellipse")[0].brush, SolidBrush(Rgb(255, 0, 0)));
    dc.Clear();
    DrawSightPictureOfType(dc, kSight, SIGHT_SCOPE_ELCAN, kFov);
    EXPECT_EQ(dc.Calls("Polygon")[0].brush, SolidBrush(Rgb(40, 215, 128)));
    EXPECT_EQ(dc.Calls("FillRect")[0].brush, SolidBrush(kBlack));
}

TEST(SightPicture, IronSightsAreDrawnUnscaledAboutTheCentre)
{
    for (int type : {SIGHT_IRON_PLAIN, SIGHT_IRON_PEEP, SIGHT_IRON_PISTOL})
        EXPECT_EQ(Log(type), (std::vector<std::string>{"DrawBitmapAnd(60,60,300,300)"})) << type;
    for (int type : {3, 63, 69, -1})
        EXPECT_TRUE(Log(type).empty()) << type;
}

struct PixelCase
{
    int type;
    int x;
    int y;
    bool white;
};

const PixelCase kPixels[] = {
    // Plain notch: light above row 150, a 2-pixel notch either side of the post to row 172.
    {SIGHT_IRON_PLAIN, 0, 149, true},
    {SIGHT_IRON_PLAIN, 299, 149, true},
    {SIGHT_IRON_PLAIN, 0, 150, false},
    {SIGHT_IRON_PLAIN, 142, 150, false},
    {SIGHT_IRON_PLAIN, 143, 150, true},
    {SIGHT_IRON_PLAIN, 144, 172, true},
    {SIGHT_IRON_PLAIN, 144, 173, false},
    {SIGHT_IRON_PLAIN, 145, 150, false},
    {SIGHT_IRON_PLAIN, 153, 150, false},
    {SIGHT_IRON_PLAIN, 154, 150, true},
    {SIGHT_IRON_PLAIN, 155, 172, true},
    {SIGHT_IRON_PLAIN, 156, 150, false},
    {SIGHT_IRON_PLAIN, 149, 299, false},
    // Peep: corners outside the ring, the ring touching the sides, the inner disc from 50 to
    // 248 on the centre row, the post from the ring up to row 150.
    {SIGHT_IRON_PEEP, 0, 0, true},
    {SIGHT_IRON_PEEP, 299, 299, true},
    {SIGHT_IRON_PEEP, 0, 150, false},
    {SIGHT_IRON_PEEP, 299, 149, false},
    {SIGHT_IRON_PEEP, 150, 0, false},
    {SIGHT_IRON_PEEP, 49, 150, false},
    {SIGHT_IRON_PEEP, 50, 150, true},
    {SIGHT_IRON_PEEP, 248, 150, true},
    {SIGHT_IRON_PEEP, 249, 150, false},
    {SIGHT_IRON_PEEP, 149, 149, true},
    {SIGHT_IRON_PEEP, 149, 150, false},
    {SIGHT_IRON_PEEP, 145, 200, false},
    {SIGHT_IRON_PEEP, 144, 200, true},
    {SIGHT_IRON_PEEP, 153, 240, false},
    {SIGHT_IRON_PEEP, 154, 240, true},
    // Pistol notch: dark from row 149, a notch from 138 to 160 open at row 149 and split by
    // the post (146 to 152) down to row 167.
    {SIGHT_IRON_PISTOL, 0, 148, true},
    {SIGHT_IRON_PISTOL, 0, 149, false},
    {SIGHT_IRON_PISTOL, 137, 149, false},
    {SIGHT_IRON_PISTOL, 138, 149, true},
    {SIGHT_IRON_PISTOL, 149, 149, true},
    {SIGHT_IRON_PISTOL, 160, 149, true},
    {SIGHT_IRON_PISTOL, 161, 149, false},
    {SIGHT_IRON_PISTOL, 145, 150, true},
    {SIGHT_IRON_PISTOL, 146, 150, false},
    {SIGHT_IRON_PISTOL, 152, 160, false},
    {SIGHT_IRON_PISTOL, 153, 167, true},
    {SIGHT_IRON_PISTOL, 153, 168, false},
    {SIGHT_IRON_PISTOL, 138, 167, true},
};

TEST(SightPicture, IronSightPixels)
{
    for (const PixelCase& c : kPixels)
    {
        const MonoBitmap* picture = IronSightPicture(c.type);
        ASSERT_NE(picture, nullptr);
        ASSERT_EQ(picture->width, 300);
        ASSERT_EQ(picture->height, 300);
        EXPECT_EQ(picture->IsWhite(c.x, c.y), c.white)
            << "type " << c.type << " at " << c.x << "," << c.y;
    }
    EXPECT_EQ(IronSightPicture(64), nullptr);
}

TEST(SightPicture, DegenerateScalesStayDefined)
{
    // Power 0 or NaN from a damaged document: every position is clamped, nothing throws.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (int type : {64, 65, 66, 67, 68})
    {
        (void)Log(type, {nan, 210, 210}, nan);
        (void)Log(type, {inf, 210, 210}, 0.0);
        (void)Log(type, {0.0, 210, 210}, inf);
    }
}
} // namespace

// --- the target mode of a document -----------------------------------------------------------

namespace
{
class TargetViewTest : public ::testing::Test
{
protected:
    void SetUp() override { m_doc.OnNewDocument(); }

    const TargetSettings& Target() const { return m_doc.GetTarget(); }

    // A value no bar may give (a damaged document's) goes straight into the document's state.
    template <typename T, typename V> void SetTarget(T TargetSettings::*member, V value)
    {
        EditState(m_doc, [&](DocumentState& s) { s.target.*member = value; });
    }
    template <typename T, typename V> void SetShots(T TargetShots::*member, V value)
    {
        EditState(m_doc, [&](DocumentState& s) { s.shots.*member = value; });
    }

    void SetPower(double power)
    {
        Firearm f = m_doc.GetBallistics().GetFirearm();
        f.SetPower(power);
        m_doc.SetFirearm(f, false);
    }
    void SetSightType(int type)
    {
        Firearm f = m_doc.GetBallistics().GetFirearm();
        f.SetSightType(type);
        m_doc.SetFirearm(f, false);
    }

    // The shots job's work for the target as it stands (the hits counted again), then the draw.
    RecordingCanvas& Draw(int cx, int cy)
    {
        EditState(m_doc, [](DocumentState& s) { MarkHitsStale(s.shots); });
        PrepareShots(m_doc);
        m_dc.Clear();
        m_context.usable = Size{cx, cy};
        m_context.iTextBottom = 16;
        DrawTarget(m_dc, m_doc, m_context);
        return m_dc;
    }

    IndependentVariableList m_list;
    CKivraDoc m_doc{m_list};
    FakeUi m_ui;
    RecordingCanvas m_dc;
    TargetDrawContext m_context;
};

TEST_F(TargetViewTest, TargetPerspectiveCentresTheBoxWithAMargin)
{
    SetTarget(&TargetSettings::m_iShape, TARGET_RECTANGLE);
    RecordingCanvas& dc = Draw(620, 420);
    const auto texts = dc.Texts();
    // The hit percentage and, for the default 90-degree wind, the drift to the right.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].text, "Wind drift: right --> ");
    char expected[64];
    std::snprintf(expected, sizeof expected, " Hits: %.2f%%", m_doc.GetShots().m_dHitPercent);
    EXPECT_EQ(texts[0].text, expected);
    EXPECT_EQ(texts[0].args, (std::vector<int>{0, 0, 620, 420}));
    EXPECT_EQ(texts[0].flags,
              DrawTextFlags::SingleLine | DrawTextFlags::NoClip | DrawTextFlags::NoPrefix);
    EXPECT_FALSE(texts[0].clipped);

    // The target, then a white box under each text.
    const auto fills = dc.Calls("FillRect");
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[0].args, (std::vector<int>{110, 10, 511, 411}));
    EXPECT_EQ(fills[0].brush, SolidBrush(Rgb(255, 255, 128)));
    EXPECT_TRUE(fills[0].clipped);
    EXPECT_EQ(fills[0].clip, (Rect{0, 0, 620, 420}));
    for (int i : {1, 2})
    {
        EXPECT_EQ(fills[i].brush, SolidBrush(kWhite));
        EXPECT_EQ(fills[i].args[1], 0);
    }
    EXPECT_EQ(fills[1].args[0], 0);
    EXPECT_EQ(fills[2].args[2], 620);
    // The texts come last, over every shot.
    const std::vector<std::string> log = dc.DrawLog();
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[log.size() - 4].rfind("FillRect(0,0,", 0), 0u);
    EXPECT_EQ(log[log.size() - 3].rfind("DrawText(0,0,620,420,\" Hits: ", 0), 0u);
    const auto frames = dc.Calls("FrameRect");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].args, (std::vector<int>{110, 10, 511, 411}));
    EXPECT_EQ(frames[0].brush, SolidBrush(kBlack));

    // The orange aim mark, then one white dot of 13 px per shot.
    const auto ellipses = dc.Calls("Ellipse");
    ASSERT_EQ(ellipses.size(), 101u);
    EXPECT_EQ(ellipses[0].args, (std::vector<int>{290, 190, 331, 231}));
    EXPECT_EQ(ellipses[0].brush, SolidBrush(Rgb(255, 128, 0)));
    EXPECT_EQ(ellipses[1].brush, Brush{});
    EXPECT_EQ(ellipses[1].args[2] - ellipses[1].args[0], 13);
    EXPECT_EQ(dc.CurrentBrush(), Brush{});
    EXPECT_EQ(m_context.iTextBottom, 400);
}

// Shots not fired yet: the target says "Shooting…" and shows no dots, in both perspectives.
TEST_F(TargetViewTest, ShotsStillBeingFiredShowShootingAndNoDots)
{
    for (const int perspective : {PERSPECTIVE_TARGET, PERSPECTIVE_SIGHT})
    {
        SetTarget(&TargetSettings::m_iPerspective, perspective);
        EditState(m_doc, [](DocumentState& s) { MarkShotsDirty(s.target, s.shots); });
        m_dc.Clear();
        m_context.usable = Size{620, 420};
        DrawTarget(m_dc, m_doc, m_context);
        const auto texts = m_dc.Texts();
        ASSERT_EQ(texts.size(), 2u); // and the wind's drift
        EXPECT_EQ(texts[0].text, " Shooting\u2026");
        if (perspective == PERSPECTIVE_TARGET)
        {
            EXPECT_EQ(m_dc.Calls("Ellipse").size(), 2u); // the outline and the aim mark
        }
    }
}

struct ShapeCase
{
    int shape;
    std::vector<std::string> log;
};

TEST_F(TargetViewTest, ShapeOutlinesAndAimMarks)
{
    // A 10 in wide, 5 in high target at 10 px per inch from (20, 30).
    SetTarget(&TargetSettings::m_dTargetWidth, 0.254);
    SetTarget(&TargetSettings::m_dTargetHeight, 0.127);
    const TargetTransform t{10 / 0.0254, 20, 30};
    const ShapeCase cases[] = {
        {TARGET_ELLIPSE, {"Ellipse(20,30,121,81)", "Ellipse(65,52,76,58)"}},
        {TARGET_RECTANGLE,
         {"FillRect(20,30,121,81)", "FrameRect(20,30,121,81)", "Ellipse(65,52,76,58)"}},
        {TARGET_TRIANGLE, {"Polygon(20,80,120,80,70,30)", "Ellipse(65,60,76,66)"}},
        {TARGET_TRIANGLE_INVERTED, {"Polygon(70,80,120,30,20,30)", "Ellipse(65,44,76,50)"}},
        {4, {"Ellipse(65,52,76,58)"}},
    };
    for (const ShapeCase& c : cases)
    {
        SetTarget(&TargetSettings::m_iShape, c.shape);
        RecordingCanvas dc;
        DrawTargetShape(dc, t, Target());
        EXPECT_EQ(dc.DrawLog(), c.log) << c.shape;
        EXPECT_EQ(dc.CurrentBrush(), Brush{});
    }
}

TEST_F(TargetViewTest, SightPerspectiveFitsTheFieldToTheSmallerSide)
{
    SetPower(4);
    SetTarget(&TargetSettings::m_iPerspective, 1);
    RecordingCanvas& dc = Draw(420, 420);
    const auto clips = dc.Calls("IntersectClipRect");
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].args, (std::vector<int>{10, 10, 410, 410}));
    const std::vector<std::string> log = dc.DrawLog();
    ASSERT_GE(log.size(), 8u);
    EXPECT_EQ(log[0], "FillRect(10,10,410,410)");
    EXPECT_EQ(log[1], "DrawEdge(10,10,410,410," + std::to_string(Edge::Bump) + "," +
                          std::to_string(EdgeSides::All) + ")");
    // The default sight is the plain scope: the crosshair spans the field at s = 6400; the
    // two texts on their boxes follow it.
    const std::vector<std::string> tail(log.end() - 8, log.end() - 4);
    EXPECT_EQ(tail, kCrosshair);
    EXPECT_EQ(dc.Calls("FillRect")[0].brush, SolidBrush(Rgb(220, 220, 220)));
    EXPECT_EQ(m_context.iTextBottom, 400);

    // Iron sights have no lit field.
    SetSightType(SIGHT_IRON_PEEP);
    EXPECT_TRUE(Draw(420, 420).Calls("DrawEdge").empty());
    const std::vector<std::string> iron = m_dc.DrawLog();
    EXPECT_EQ(iron[iron.size() - 5], "DrawBitmapAnd(60,60,300,300)");
}

TEST_F(TargetViewTest, SightPerspectivePlacesTheTargetByTheAim)
{
    SetPower(4);
    SetTarget(&TargetSettings::m_iPerspective, 1);
    SetTarget(&TargetSettings::m_bAutoHold, false);
    SetTarget(&TargetSettings::m_iShape, TARGET_RECTANGLE);
    SetTarget(&TargetSettings::m_dAimWindage, 0.01);    // 64 px: the target moves left
    SetTarget(&TargetSettings::m_dAimElevation, 0.005); // 32 px: the target moves up
    Draw(420, 420);
    // 10 in at 100 yd is atan(1 / 91.44) * 6400 = 69.99 px per metre... 17.78 px in all.
    const double k = std::atan(1 / 91.44) * 6400;
    const int side = static_cast<int>(0.254 * k);
    const int x = (400 - side) / 2 - 64 + 10;
    const int y = (400 - side) / 2 - 32 + 10;
    const auto fills = m_dc.Calls("FillRect");
    ASSERT_EQ(fills.size(), 4u); // the field, the target, the boxes of the two texts
    EXPECT_EQ(fills[1].args, (std::vector<int>{x, y, x + side + 1, y + side + 1}));
    // The shots are not drawn through the sight: only the aim mark is an ellipse.
    EXPECT_EQ(m_dc.Calls("Ellipse").size(), 1u);
}

// A shot that misses is drawn where it falls: the view takes in every shot, and the target
// shrinks only as far as that needs.
TEST_F(TargetViewTest, ShotsThatMissAreDrawnInsideTheView)
{
    SetTarget(&TargetSettings::m_iShape, TARGET_RECTANGLE);
    SetTarget(&TargetSettings::m_dTargetWidth, 0.0254); // a 1 in square at 300 yd: most shots miss
    SetTarget(&TargetSettings::m_dTargetHeight, 0.0254);
    SetTarget(&TargetSettings::m_dTargetRange, 274.32);
    RecordingCanvas& dc = Draw(620, 420);
    ASSERT_LT(m_doc.GetShots().m_dHitPercent, 50);
    const auto ellipses = dc.Calls("Ellipse");
    ASSERT_EQ(ellipses.size(), 101u);
    for (std::size_t i = 1; i < ellipses.size(); ++i)
    {
        const std::vector<int>& a = ellipses[i].args;
        EXPECT_GE(a[0], 0) << i;
        EXPECT_GE(a[1], 0) << i;
        EXPECT_LE(a[2], 620 + 1) << i;
        EXPECT_LE(a[3], 420 + 1) << i;
    }
    // The target stays in the picture, smaller than the view.
    const auto fills = dc.Calls("FillRect");
    ASSERT_FALSE(fills.empty());
    EXPECT_LT(fills[0].args[2] - fills[0].args[0], 400);
}

// The drift mark points the way the wind drifts the bullet, and goes without a crosswind.
TEST_F(TargetViewTest, TheDriftMarkFollowsTheWind)
{
    struct Case
    {
        double degrees;
        double speed;
        const char* mark;
    };
    for (const Case& c :
         {Case{90, 4.47, "Wind drift: right --> "}, Case{270, 4.47, " <-- Wind drift: left"},
          Case{0, 4.47, nullptr}, Case{90, 0, nullptr}})
    {
        Conditions cond = m_doc.GetBallistics().GetConditions();
        cond.SetWind(c.speed, c.degrees * 0.017453292519943295);
        m_doc.SetConditions(cond, false);
        const auto texts = Draw(620, 420).Texts();
        ASSERT_EQ(texts.size(), c.mark ? 2u : 1u) << c.degrees;
        if (c.mark)
        {
            EXPECT_EQ(texts[1].text, c.mark) << c.degrees;
        }
    }
}

TEST_F(TargetViewTest, AClickMovesTheClickedPointUnderTheReticle)
{
    SetPower(4);
    SetTarget(&TargetSettings::m_iPerspective, 1);
    SetTarget(&TargetSettings::m_bAutoHold, false);
    Draw(420, 420);
    EXPECT_FALSE(m_doc.GetShots().m_bDirty);

    std::optional<AimAngles> aim =
        AimAfterSightClick(m_doc, Size{420, 420}, Point{210 - 64, 210 + 32});
    ASSERT_TRUE(aim);
    EXPECT_DOUBLE_EQ(aim->dWindage, -0.01);
    EXPECT_DOUBLE_EQ(aim->dElevation, 0.005);
    // The function only answers; the document moves when told to.
    EXPECT_EQ(Target().m_dAimWindage, 0);

    // The triangle's reticle sits on the centroid, below the middle of the box.
    SetTarget(&TargetSettings::m_iShape, TARGET_TRIANGLE);
    const int cy = 210 + static_cast<int>(std::atan((0.254 * 2 / 3 - 0.127) / 91.44) * 6400);
    aim = AimAfterSightClick(m_doc, Size{420, 420}, Point{210, cy});
    ASSERT_TRUE(aim);
    EXPECT_EQ(aim->dWindage, 0);
    EXPECT_EQ(aim->dElevation, 0);

    // Clicks that move no aim: the "Target" perspective, the automatic hold, an empty target,
    // no point, a sight without a usable scale.
    const auto refused = [&](auto change)
    {
        EditState(m_doc, [](DocumentState& s) { s.target = TargetSettings{}; });
        SetTarget(&TargetSettings::m_iPerspective, PERSPECTIVE_SIGHT);
        SetTarget(&TargetSettings::m_bAutoHold, false);
        SetPower(4);
        Point click{100, 100};
        change(click);
        return !AimAfterSightClick(m_doc, Size{420, 420}, click);
    };
    EXPECT_FALSE(refused([](Point&) {}));
    EXPECT_TRUE(
        refused([&](Point&) { SetTarget(&TargetSettings::m_iPerspective, PERSPECTIVE_TARGET); }));
    EXPECT_TRUE(refused([&](Point&) { SetTarget(&TargetSettings::m_bAutoHold, true); }));
    EXPECT_TRUE(refused([&](Point&) { SetTarget(&TargetSettings::m_dTargetWidth, 0); }));
    EXPECT_TRUE(
        refused([&](Point&) { SetTarget(&TargetSettings::m_dTargetHeight, std::nan("")); }));
    EXPECT_TRUE(refused([](Point& click) { click = Point{-1, -1}; }));
    EXPECT_TRUE(refused([](Point& click) { click.y = -1; }));
    for (const double power : {0.0, std::nan(""), -4.0, std::numeric_limits<double>::infinity()})
    {
        EXPECT_TRUE(refused([&](Point&) { SetPower(power); })) << power;
    }
}

namespace
{
// The aim a click through the sight has always moved to, step by step from the sight's
// geometry: the reticle at the middle of the drawing within its margins of 10, lowered to the
// aim centre, and a scale of the drawing's smaller side over a field of view of a quarter
// radian over the power.
AimAngles ClickedAim(const CKivraDoc& doc, Size usable, Point click)
{
    const TargetSettings& t = doc.GetTarget();
    const int aw = std::max(0, usable.cx - 2 * 10);
    const int ah = std::max(0, usable.cy - 2 * 10);
    const double fov = 0.25 / doc.GetBallistics().GetFirearm().GetPower();
    const double s = std::min(aw, ah) / fov;
    const int cx = aw / 2 + 10;
    const int cy =
        ah / 2 + 10 +
        TruncPixel(std::atan((CentreDepth(t) - t.m_dTargetHeight / 2) / t.m_dTargetRange) * s);
    AimAngles aim{t.m_dAimWindage, t.m_dAimElevation};
    aim.dWindage -= (cx - click.x) / s;
    aim.dElevation -= (cy - click.y) / s;
    return aim;
}

struct CountingView : DocumentView
{
    int iTold = 0;
    void OnDocumentUpdate(CKivraDoc&, DocumentView*, int) override { ++iTold; }
};
} // namespace

// A click is a document change: the aim moves exactly where the sight's geometry puts the
// clicked point, the shots are simulated again with the same seed, the document is modified,
// every view is told, and each step knows what it changed.
TEST_F(TargetViewTest, AClickMovesTheAimAsADocumentChange)
{
    CountingView view;
    m_doc.AddView(&view);
    SetTarget(&TargetSettings::m_iPerspective, PERSPECTIVE_SIGHT);
    SetTarget(&TargetSettings::m_bAutoHold, false);
    SetTarget(&TargetSettings::m_bManual, true);
    struct Click
    {
        double power;
        int shape;
        Size usable;
        Point point;
    };
    const Click clicks[] = {{4, TARGET_ELLIPSE, {420, 420}, {146, 242}},
                            {9.5, TARGET_TRIANGLE, {623, 401}, {17, 380}},
                            {2.75, TARGET_TRIANGLE_INVERTED, {1000, 333}, {999, 0}},
                            {1, TARGET_RECTANGLE, {21, 25}, {3, 7}},
                            {3, TARGET_RECTANGLE, {2000, 1500}, {0, 1499}}};
    for (const Click& c : clicks)
    {
        SetPower(c.power);
        SetTarget(&TargetSettings::m_iShape, c.shape);
        SetShots(&TargetShots::m_bDirty, false);
        SetShots(&TargetShots::m_iShotsShown, 1);
        const std::uint32_t seed = Target().m_ulSeed;
        const AimAngles before{Target().m_dAimWindage, Target().m_dAimElevation};
        const AimAngles expected = ClickedAim(m_doc, c.usable, c.point);

        const std::optional<AimAngles> aim = AimAfterSightClick(m_doc, c.usable, c.point);
        ASSERT_TRUE(aim) << c.power;
        EXPECT_EQ(std::memcmp(&aim->dWindage, &expected.dWindage, sizeof(double)), 0) << c.power;
        EXPECT_EQ(std::memcmp(&aim->dElevation, &expected.dElevation, sizeof(double)), 0)
            << c.power;
        const int iToldBefore = view.iTold;
        const std::array<DocChange, 2> changes = m_doc.MoveAim(aim->dWindage, aim->dElevation);
        // The aim is saved: the click modifies the document and tells its windows.
        EXPECT_TRUE(m_doc.IsModified());
        EXPECT_EQ(view.iTold, iToldBefore + 1);
        EXPECT_EQ(m_doc.UndoName(), "Aim");
        EXPECT_EQ(Target().m_dAimWindage, expected.dWindage) << c.power;
        EXPECT_EQ(Target().m_dAimElevation, expected.dElevation) << c.power;
        EXPECT_EQ(changes[0].setting, DocSetting::AimWindage);
        EXPECT_EQ(changes[0].old, SettingValue(before.dWindage));
        EXPECT_EQ(changes[0].now, SettingValue(expected.dWindage));
        EXPECT_EQ(changes[1].setting, DocSetting::AimElevation);
        EXPECT_EQ(changes[1].old, SettingValue(before.dElevation));
        EXPECT_EQ(changes[1].now, SettingValue(expected.dElevation));
        EXPECT_TRUE(m_doc.GetShots().m_bDirty) << c.power;
        EXPECT_EQ(Target().m_ulSeed, seed);
        EXPECT_EQ(m_doc.GetShots().m_iShotsShown, 0); // manual: the new shots wait to be fired
    }

    // A click on the reticle changes no setting but still fires the shots anew.
    const AimAngles held{Target().m_dAimWindage, Target().m_dAimElevation};
    SetShots(&TargetShots::m_bDirty, false);
    const std::array<DocChange, 2> same = m_doc.MoveAim(held.dWindage, held.dElevation);
    EXPECT_FALSE(same[0].bChanged);
    EXPECT_FALSE(same[1].bChanged);
    EXPECT_TRUE(m_doc.GetShots().m_bDirty);

    // The old values applied again take a click back.
    const std::array<DocChange, 2> moved = m_doc.MoveAim(0.25, -0.125);
    EXPECT_TRUE(moved[0].bChanged && moved[1].bChanged);
    for (const DocChange& change : moved)
        m_doc.Set(change.setting, change.old);
    EXPECT_EQ(Target().m_dAimWindage, held.dWindage);
    EXPECT_EQ(Target().m_dAimElevation, held.dElevation);

    // Without a usable scale, from the power or a drawing no larger than its margins, a click
    // moves nothing.
    for (const double power : {0.0, std::numeric_limits<double>::quiet_NaN()})
    {
        SetPower(power);
        EXPECT_FALSE(AimAfterSightClick(m_doc, Size{420, 420}, Point{10, 10})) << power;
    }
    SetPower(4);
    EXPECT_FALSE(AimAfterSightClick(m_doc, Size{20, 400}, Point{10, 10}));
    m_doc.RemoveView(&view);
}

TEST_F(TargetViewTest, NothingToDrawForAnEmptyTarget)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& [w, h] : {std::pair{0.0, 0.254}, {0.254, -1.0}, {nan, 0.254}, {0.254, nan}})
    {
        SetTarget(&TargetSettings::m_dTargetWidth, w);
        SetTarget(&TargetSettings::m_dTargetHeight, h);
        EXPECT_TRUE(Draw(620, 420).calls.empty());
        EXPECT_EQ(m_context.iTextBottom, 16);
    }
}

TEST_F(TargetViewTest, DamagedSettingsStayDrawable)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    SetTarget(&TargetSettings::m_bTracerEnabled, true);
    SetTarget(&TargetSettings::m_bStopAtTarget, false);
    for (const bool hold : {true, false})
        for (int perspective : {0, 1})
            for (double power : {0.0, nan, -4.0, inf})
                for (double range : {0.0, nan, -91.44, 1e300})
                {
                    SetPower(power);
                    SetTarget(&TargetSettings::m_iPerspective, perspective);
                    SetTarget(&TargetSettings::m_dTargetRange, range);
                    SetTarget(&TargetSettings::m_dAimWindage, nan);
                    SetTarget(&TargetSettings::m_dTracerIncrement, 0);
                    SetTarget(&TargetSettings::m_bAutoIncrement, !(power == 0.0 && range == 0.0));
                    SetTarget(&TargetSettings::m_bAutoHold, hold);
                    if (const std::optional<AimAngles> aim =
                            AimAfterSightClick(m_doc, Size{620, 420}, Point{5, 5}))
                        m_doc.MoveAim(aim->dWindage, aim->dElevation);
                    Draw(620, 420);
                    Draw(0, 0);
                }
    SetPower(4);
    SetTarget(&TargetSettings::m_dTargetRange, 91.44);
    SetTarget(&TargetSettings::m_dTargetWidth, 1e-300);
    Draw(620, 420);
}

// --- the tracer --------------------------------------------------------------------------------

constexpr double kYard = 0.9144;

TEST_F(TargetViewTest, TracerGridWithoutAutoIncrement)
{
    SetTarget(&TargetSettings::m_bAutoIncrement, false);
    SetTarget(&TargetSettings::m_dTracerStart, 10 * kYard);
    SetTarget(&TargetSettings::m_dTracerIncrement, 1 * kYard);
    SetTarget(&TargetSettings::m_dTargetRange, 100 * kYard);
    const std::vector<double> front = TracerRanges(Target(), true);
    ASSERT_EQ(front.size(), 91u);
    EXPECT_NEAR(front.front(), 100 * kYard, 1e-9);
    EXPECT_NEAR(front.back(), 10 * kYard, 1e-12);

    // Stop at target: nothing behind it is even considered by the view, and the front part
    // ends at the target although the stop lies beyond it.
    SetTarget(&TargetSettings::m_dTracerStop, 1000 * kYard);
    EXPECT_EQ(TracerRanges(Target(), true).size(), 91u);

    // Beyond the target the grid continues with its first point past the target.
    SetTarget(&TargetSettings::m_bStopAtTarget, false);
    SetTarget(&TargetSettings::m_dTracerStop, 150 * kYard);
    SetTarget(&TargetSettings::m_dTargetRange, 100.5 * kYard);
    const std::vector<double> behind = TracerRanges(Target(), false);
    ASSERT_FALSE(behind.empty());
    EXPECT_NEAR(behind.back(), 101 * kYard, 1e-9);
    EXPECT_EQ(behind.size(), 50u); // 101 to 150 yd
    // The front part ends at the target, on the grid.
    EXPECT_NEAR(TracerRanges(Target(), true).front(), 100 * kYard, 1e-9);

    // A stop short of the target: nothing behind it.
    SetTarget(&TargetSettings::m_dTracerStop, 50 * kYard);
    EXPECT_TRUE(TracerRanges(Target(), false).empty());
    EXPECT_NEAR(TracerRanges(Target(), true).front(), 50 * kYard, 1e-9);
}

TEST_F(TargetViewTest, TracerAutoIncrementStepsByAHundredthOfTheRange)
{
    SetTarget(&TargetSettings::m_dTargetRange, 100 * kYard);
    std::vector<double> front = TracerRanges(Target(), true);
    ASSERT_GE(front.size(), 3u);
    EXPECT_EQ(front[0], 100 * kYard);
    EXPECT_DOUBLE_EQ(front[1], 100 * kYard - kYard);
    EXPECT_GE(front.back(), 10 * kYard - 0.01);
    for (std::size_t i = 1; i < front.size(); ++i)
        EXPECT_DOUBLE_EQ(front[i], front[i - 1] - std::max(0.1, front[i - 1] / 100));
    EXPECT_LT(front.back() - std::max(0.1, front.back() / 100), 10 * kYard - 0.01);

    SetTarget(&TargetSettings::m_bStopAtTarget, false);
    const std::vector<double> behind = TracerRanges(Target(), false);
    ASSERT_FALSE(behind.empty());
    EXPECT_EQ(behind.front(), 1000 * kYard);
    EXPECT_GT(behind.back(), 100 * kYard - 0.01);
}

TEST_F(TargetViewTest, TracerLoopsEndForDamagedSettings)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (bool bAuto : {true, false})
        for (double start : {-inf, nan, 0.0})
            for (double step : {0.0, -1.0, 1e-300, nan})
                for (double stop : {inf, 1e300, nan})
                {
                    SetTarget(&TargetSettings::m_bAutoIncrement, bAuto);
                    SetTarget(&TargetSettings::m_bStopAtTarget, false);
                    SetTarget(&TargetSettings::m_dTracerStart, start);
                    SetTarget(&TargetSettings::m_dTracerIncrement, step);
                    SetTarget(&TargetSettings::m_dTracerStop, stop);
                    EXPECT_LE(TracerRanges(Target(), true).size(), 200000u);
                    EXPECT_LE(TracerRanges(Target(), false).size(), 200000u);
                }
}

TEST_F(TargetViewTest, TracerMarksInBothStyles)
{
    SetPower(4);
    SetTarget(&TargetSettings::m_bAutoIncrement, false);
    SetTarget(&TargetSettings::m_dTracerStart, 10 * kYard);
    SetTarget(&TargetSettings::m_dTracerIncrement, 1 * kYard);
    const TargetTransform sight{6400.0, 210, 210};

    RecordingCanvas dc;
    DrawTracer(dc, sight, m_doc.GetBallistics(), Target(), 0.0625, true);
    const auto circles = dc.Calls("Ellipse");
    ASSERT_EQ(circles.size(), 91u);
    EXPECT_EQ(circles[0].pen, (Pen{PenStyle::Solid, 1, Rgb(128, 0, 0)}));
    EXPECT_EQ(circles[0].brush, SolidBrush(Rgb(255, 0, 0)));
    // A bullet of 7.8 mm at 100 yd subtends 0.27 px: the circle is held at one pixel.
    const std::vector<int>& far = circles[0].args;
    EXPECT_EQ(far[2] - far[0], 2);
    // At 10 yd it is 5.5 px across, a radius of 2.
    Ballistics b(m_doc.GetBallistics());
    ASSERT_TRUE(b.CalcAtRange(10 * kYard));
    const int px = 210 + static_cast<int>(b.Windage().meters() / (10 * kYard) * 6400);
    const int py = 210 + static_cast<int>(-b.Height().meters() / (10 * kYard) * 6400);
    EXPECT_EQ(circles.back().args, (std::vector<int>{px - 2, py - 2, px + 2, py + 2}));
    EXPECT_EQ(dc.CurrentPen(), Pen{});
    EXPECT_EQ(dc.CurrentBrush(), Brush{});

    // One MOA crosses: arms of trunc(0.5 MOA x s), 0 px at s = 6400 and 2 px at 16000.
    SetTarget(&TargetSettings::m_iTracerStyle, 1);
    dc.Clear();
    DrawTracer(dc, sight, m_doc.GetBallistics(), Target(), 0.0625, true);
    const auto lines = dc.Calls("LineTo");
    ASSERT_EQ(lines.size(), 182u);
    EXPECT_EQ(lines[180].points, (std::vector<Point>{{px, py}, {px + 1, py}}));
    EXPECT_EQ(lines[181].points, (std::vector<Point>{{px, py}, {px, py + 1}}));
    EXPECT_EQ(lines[0].pen, (Pen{PenStyle::Solid, 1, Rgb(255, 0, 0)}));
    EXPECT_EQ(dc.CurrentPen(), Pen{});
    dc.Clear();
    DrawTracer(dc, {16000.0, 210, 210}, m_doc.GetBallistics(), Target(), 0.025, true);
    const auto wide = dc.Calls("LineTo");
    ASSERT_EQ(wide.size(), 182u);
    const int qx = 210 + static_cast<int>(b.Windage().meters() / (10 * kYard) * 16000);
    const int qy = 210 + static_cast<int>(-b.Height().meters() / (10 * kYard) * 16000);
    EXPECT_EQ(wide[180].points, (std::vector<Point>{{qx - 2, qy}, {qx + 3, qy}}));
    EXPECT_EQ(wide[181].points, (std::vector<Point>{{qx, qy - 2}, {qx, qy + 3}}));

    // Any other style keeps the current pen and draws circles.
    SetTarget(&TargetSettings::m_iTracerStyle, 7);
    dc.Clear();
    DrawTracer(dc, sight, m_doc.GetBallistics(), Target(), 0.0625, true);
    EXPECT_EQ(dc.Calls("Ellipse").size(), 91u);
    EXPECT_EQ(dc.Calls("Ellipse")[0].pen, Pen{});

    // Points outside the field are left out: a field of 10 px holds only the far points.
    dc.Clear();
    DrawTracer(dc, sight, m_doc.GetBallistics(), Target(), 0.0015, true);
    EXPECT_LT(dc.Calls("LineTo").size(), 182u);
}

TEST_F(TargetViewTest, ThePathBeyondTheTargetLiesUnderIt)
{
    SetPower(4);
    SetTarget(&TargetSettings::m_iPerspective, 1);
    SetTarget(&TargetSettings::m_bTracerEnabled, true);
    SetTarget(&TargetSettings::m_bStopAtTarget, false);
    SetTarget(&TargetSettings::m_dTracerStop, 200 * kYard);
    Draw(420, 420);
    const auto& calls = m_dc.calls;
    std::vector<std::string> order;
    for (const auto& c : calls)
        if (c.op == "Ellipse" && c.brush == SolidBrush(Rgb(255, 0, 0)))
            order.push_back("tracer");
        else if (c.op == "Ellipse" && c.brush == SolidBrush(Rgb(255, 255, 128)))
            order.push_back("target");
    ASSERT_FALSE(order.empty());
    const auto target = std::find(order.begin(), order.end(), "target");
    ASSERT_NE(target, order.end());
    EXPECT_GT(target - order.begin(), 10); // the far points first
    EXPECT_GT(order.end() - target, 10);   // then the near ones over it

    // With the tracer ending at the target nothing is drawn before the target.
    SetTarget(&TargetSettings::m_bStopAtTarget, true);
    Draw(420, 420);
    for (const auto& c : m_dc.calls)
    {
        if (c.op == "Ellipse" && c.brush == SolidBrush(Rgb(255, 255, 128)))
            break;
        EXPECT_FALSE(c.op == "Ellipse" && c.brush == SolidBrush(Rgb(255, 0, 0)));
    }
}
// A moving target shows where to aim: a blue ring and cross beside the aim centre by the lead
// the shots job stored, toward where the target moves, labelled under it, in both
// perspectives; a standing target shows none.
TEST_F(TargetViewTest, AMovingTargetShowsItsLeadBesideTheAimCentre)
{
    const auto moving = [this](double dMph, double dDegrees)
    {
        Conditions c = m_doc.GetBallistics().GetConditions();
        c.SetTargetSpeed(dMph * 0.44704);
        c.SetTargetDirection(dDegrees * 3.14159265358979323846 / 180);
        m_doc.SetConditions(c, false);
    };
    const Pen blue{PenStyle::Solid, 2, Rgb(0, 0, 255)};
    const auto markCalls = [&](const RecordingCanvas& dc)
    {
        std::vector<CanvasCall> marks;
        for (const CanvasCall& c : dc.Calls("Ellipse"))
            if (c.pen == blue)
                marks.push_back(c);
        return marks;
    };
    const auto centre = [](const CanvasCall& c) {
        return Point{(c.args[0] + c.args[2] - 1) / 2, (c.args[1] + c.args[3] - 1) / 2};
    };

    // No shot shown (manual mode), so that the view holds only the target and the mark.
    SetTarget(&TargetSettings::m_bManual, true);
    moving(5, 270); // to the left
    RecordingCanvas& dc = Draw(620, 420);
    ASSERT_TRUE(m_doc.GetShots().m_lead);
    const ShotLead lead = *m_doc.GetShots().m_lead;
    ASSERT_LT(lead.dDistance, -0.2); // about 0.12 s at 5 mph

    // The target is 10 in, its aim centre in the middle; the mark widens the view to the left,
    // by the lead beyond the half width and a twentieth more for its ring, and that width
    // spans the 600 pixels.
    const double span = 0.254 - (0.254 / 2 + lead.dDistance);
    const double k = std::min(600 / (span * 1.05), 400 / 0.254);
    std::vector<CanvasCall> marks = markCalls(dc);
    ASSERT_EQ(1u, marks.size());
    EXPECT_EQ(marks[0].brush.style, BrushStyle::Null);
    // The aim mark and the ring are each placed to whole pixels, so they may stand up to two
    // pixels off the exact distance; the ring stands a twenty-first of the 600 pixels inside
    // the view's left edge (at 10).
    const Point aim = centre(dc.Calls("Ellipse")[1]); // after the target's outline
    EXPECT_NEAR(aim.x + lead.dDistance * k, centre(marks[0]).x, 2.5);
    EXPECT_NEAR(aim.y, centre(marks[0]).y, 1.5);
    EXPECT_NEAR(10 + 600.0 / 21, centre(marks[0]).x, 1.5);
    char label[64];
    std::snprintf(label, sizeof label, "Lead %.1f MOA (%.1f in)",
                  -std::atan(lead.dDistance / 91.44) * 180 / 3.14159265358979323846 * 60,
                  -lead.dDistance / 0.0254);
    const auto texts = dc.Calls("TextOut");
    ASSERT_EQ(1u, texts.size());
    EXPECT_EQ(label, texts[0].text);
    EXPECT_GT(texts[0].args[1], centre(marks[0]).y); // under the mark

    m_doc.SetShownUnits(UnitSystem::Metric);
    const auto metric = Draw(620, 420).Calls("TextOut");
    ASSERT_EQ(1u, metric.size());
    EXPECT_NE(std::string::npos,
              metric[0].text.find(FormatNumber("(%.1f cm)", -lead.dDistance * 100)));
    m_doc.SetShownUnits(UnitSystem::Customary);

    // Through the sight at 6400 px/rad the target has atan(1 / 91.44) * 6400 px per metre; a
    // target moving right is led to the right.
    SetPower(4);
    SetTarget(&TargetSettings::m_iPerspective, PERSPECTIVE_SIGHT);
    moving(5, 90);
    marks = markCalls(Draw(420, 420));
    ASSERT_EQ(1u, marks.size());
    const double kSightK = std::atan(1 / 91.44) * 6400;
    const Point sightAim = centre(m_dc.Calls("Ellipse")[1]);
    EXPECT_NEAR(sightAim.x - lead.dDistance * kSightK, centre(marks[0]).x, 2.5);
    EXPECT_NEAR(sightAim.y, centre(marks[0]).y, 1.5);

    // A standing target: no mark, no label, in either perspective.
    moving(0, 90);
    for (const int perspective : {PERSPECTIVE_SIGHT, PERSPECTIVE_TARGET})
    {
        SetTarget(&TargetSettings::m_iPerspective, perspective);
        Draw(620, 420);
        EXPECT_FALSE(m_doc.GetShots().m_lead);
        EXPECT_TRUE(markCalls(m_dc).empty());
        EXPECT_TRUE(m_dc.Calls("TextOut").empty());
        for (const CanvasCall& c : m_dc.Calls("LineTo"))
            EXPECT_NE(c.pen, blue);
    }
}
} // namespace
