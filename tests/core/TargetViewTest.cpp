#include "views/SightPictures.h"

#include "support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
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
              (std::vector<std::string>{
                  "MoveTo(216,210)", "LineTo(274,210)", "MoveTo(204,210)", "LineTo(146,210)",
                  "MoveTo(222,226)", "LineTo(274,226)", "MoveTo(338,210)", "LineTo(402,210)",
                  "MoveTo(82,210)", "LineTo(18,210)", "FillRect(204,216,217,610)",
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
