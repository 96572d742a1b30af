#include "views/SightPictures.h"

#include "platform/PixelMath.h"
#include "tlmath/Units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

namespace
{
// The row and column numbers in the picture functions and the offset of 150 used in drawing are
// fitted to this size and have to change with it.
constexpr int kPictureSize = 300;
constexpr double kMil = Units::MilsToRadians(1);
// Two minutes of angle, the red dot's radius.
constexpr double kTwoMoa = Units::MoaToRadians(2);

const ColorRef kElcanGreen = Rgb(40, 215, 128);
const ColorRef kDotRed = Rgb(255, 0, 0);

// A picture of the sight's 300 x 300 units at the scale, every device pixel white until set.
// Each pixel is judged at its centre: (px, py) in units, the unit square it lies in (ix, iy).
struct PictureMaker
{
    explicit PictureMaker(double dScale) : s(dScale)
    {
        bitmap.width = static_cast<int>(std::lround(kPictureSize * dScale));
        bitmap.height = bitmap.width;
        bitmap.scale = dScale;
        bitmap.pixels.assign(
            static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height), 1);
    }
    template <typename IsWhite> MonoBitmap Make(IsWhite isWhite)
    {
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x)
            {
                // At scale 1 the centre is the pixel itself.
                const double px = (x + 0.5) / s - 0.5;
                const double py = (y + 0.5) / s - 0.5;
                const int ix = static_cast<int>(std::floor((x + 0.5) / s));
                const int iy = static_cast<int>(std::floor((y + 0.5) / s));
                bitmap.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width) +
                              static_cast<std::size_t>(x)] = isWhite(px, py, ix, iy) ? 1 : 0;
            }
        return std::move(bitmap);
    }
    double s;
    MonoBitmap bitmap;
};

// Open notch: black below row 150, with a strip of light two pixels wide down either side of
// the front post (columns 145 to 153) for 23 rows.
MonoBitmap PlainNotch(double dScale)
{
    return PictureMaker(dScale).Make(
        [](double, double, int x, int y)
        {
            if (y < 150)
                return true;
            return y <= 172 && (x == 143 || x == 144 || x == 154 || x == 155);
        });
}

// Aperture: a black ring whose outer edge touches the four sides of the picture around a
// white disc of radius 99.5 about column 149, row 150, and the front post, columns 145 to 153,
// rising from the ring to the centre row.
MonoBitmap Peep(double dScale)
{
    return PictureMaker(dScale).Make(
        [](double px, double py, int x, int y)
        {
            const double ox = px - 149.5;
            const double oy = py - 149.5;
            const bool bInRing = ox * ox + oy * oy <= 150.0 * 150.0;
            const double ix = px - 149;
            const double iy = py - 150;
            const bool bInDisc = ix * ix + iy * iy <= 99.5 * 99.5;
            const bool bPost = x >= 145 && x <= 153 && y >= 150;
            return !bInRing || (bInDisc && !bPost);
        });
}

// Pistol notch: wider and with a narrower post than the rifle's. Black from row 149, a notch of
// light from column 138 to 160, open across row 149 and split from row 150 to 167 by the post
// (columns 146 to 152) into two gaps of 8 pixels.
MonoBitmap PistolNotch(double dScale)
{
    return PictureMaker(dScale).Make(
        [](double, double, int x, int y)
        {
            if (y < 149)
                return true;
            const bool bNotch = x >= 138 && x <= 160;
            const bool bPost = x >= 146 && x <= 152;
            return bNotch && (y == 149 || (y <= 167 && !bPost));
        });
}

MonoBitmap MakeIronSight(int iSightType, double dScale)
{
    switch (iSightType)
    {
    case SIGHT_IRON_PLAIN:
        return PlainNotch(dScale);
    case SIGHT_IRON_PEEP:
        return Peep(dScale);
    default:
        return PistolNotch(dScale);
    }
}

// The whole product is converted to pixels once, so rounding does not add up from mil to mil.
int Mils(double dMils, double s)
{
    return TruncPixel(dMils * kMil * s);
}

void Line(Canvas& dc, int x1, int y1, int x2, int y2)
{
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

void DrawCrosshair(Canvas& dc, const TargetTransform& t, double fov)
{
    // Half the field lies on each side of the centre; lo is negative and is therefore added like
    // hi.
    const int lo = TruncPixel(-0.5 * fov * t.scale);
    const int hi = TruncPixel(0.5 * fov * t.scale);
    Line(dc, t.x, t.y + lo + 1, t.x, t.y + hi);
    Line(dc, t.x + lo + 1, t.y, t.x + hi, t.y);
}

void DrawMilDot(Canvas& dc, const TargetTransform& t, double fov)
{
    const int cx = t.x;
    const int cy = t.y;
    const double m = kMil * t.scale;
    const Brush oldBrush = dc.SelectBrush(SolidBrush(kBlack));
    // Half the length of a dot along its arm and half its width across: with 48 pixels to the mil,
    // 6 and 3. The two change places between the horizontal and the vertical arms.
    const int a = TruncPixel(0.125 * m);
    const int b = TruncPixel(0.0625 * m);
    const int edge = cx + TruncPixel(0.5 * fov * t.scale);
    // Declared outside the loop because the posts start at the value it ends with, 5 mils when all
    // four dots fit. After an early break that distance lies beyond the edge, and DrawPosts draws
    // nothing.
    int k = 1;
    for (; k <= 4; ++k)
    {
        const int d = TruncPixel(k * m);
        if (cx + d - a > edge)
            break;
        dc.Ellipse(cx + d - a, cy - b, cx + d + a + 1, cy + b + 1);
        dc.Ellipse(cx - d - a, cy - b, cx - d + a + 1, cy + b + 1);
        dc.Ellipse(cx - b, cy - d - a, cx + b + 1, cy - d + a + 1);
        dc.Ellipse(cx - b, cy + d - a, cx + b + 1, cy + d + a + 1);
    }
    DrawPosts(dc, t, TruncPixel(k * m), TruncPixel(0.5 * fov * t.scale), TruncPixel(0.25 * m));
    dc.SelectBrush(oldBrush);
    DrawCrosshair(dc, t, fov);
}

void DrawDuplex(Canvas& dc, const TargetTransform& t, double fov)
{
    // Here the posts follow the field and not the mil: in a field 600 pixels across they run from
    // 75 to 300 pixels from the centre.
    DrawPosts(dc, t, TruncPixel(0.125 * fov * t.scale), TruncPixel(0.5 * fov * t.scale),
              TruncPixel(fov / 75 * t.scale));
    DrawCrosshair(dc, t, fov);
}

void DrawElcan(Canvas& dc, const TargetTransform& t, double fov)
{
    const int cx = t.x;
    const int cy = t.y;
    const double s = t.scale;
    Line(dc, cx + Mils(1, s), cy, cx + Mils(10, s), cy);
    Line(dc, cx - Mils(1, s), cy, cx - Mils(10, s), cy);
    Line(dc, cx + Mils(2, s), cy + Mils(2.58, s), cx + Mils(10, s), cy + Mils(2.58, s));
    Line(dc, cx + Mils(20, s), cy, cx + Mils(30, s), cy);
    Line(dc, cx - Mils(20, s), cy, cx - Mils(30, s), cy);
    const int one = Mils(1, s);
    // The post begins one mil below the centre, where the base of the green tip lies. The tip is
    // drawn afterwards so that it covers the post where they meet.
    dc.FillRect(Rect{cx - one, cy + one, cx + one + 1, cy + TruncPixel(fov * s)},
                SolidBrush(kBlack));
    const Brush oldBrush = dc.SelectBrush(SolidBrush(kElcanGreen));
    const std::array<Point, 3> tip{Point{cx, cy}, Point{cx - one, cy + one},
                                   Point{cx + one, cy + one}};
    dc.Polygon(tip);
    dc.SelectBrush(oldBrush);
}

void DrawRedDot(Canvas& dc, const TargetTransform& t)
{
    const int r = TruncPixel(kTwoMoa * t.scale);
    const Brush oldBrush = dc.SelectBrush(SolidBrush(kDotRed));
    // The added 1 gives a box 2r + 1 pixels wide with the aiming point in its middle; even a
    // radius of 0 leaves one pixel.
    dc.Ellipse(t.x - r, t.y - r, t.x + r + 1, t.y + r + 1);
    dc.SelectBrush(oldBrush);
}
} // namespace

const MonoBitmap* IronSightPicture(int iSightType, double dScale)
{
    if (iSightType != SIGHT_IRON_PLAIN && iSightType != SIGHT_IRON_PEEP &&
        iSightType != SIGHT_IRON_PISTOL)
        return nullptr;
    // Half steps from 1 to 8: a few pictures per sight whatever the screens and printers.
    const int iHalves =
        std::isfinite(dScale) ? static_cast<int>(std::clamp(std::lround(dScale * 2), 2L, 16L)) : 2;
    static std::mutex mutex;
    static std::map<std::pair<int, int>, MonoBitmap> pictures;
    const std::lock_guard<std::mutex> lock(mutex);
    auto [it, bNew] = pictures.try_emplace({iSightType, iHalves});
    if (bNew)
        it->second = MakeIronSight(iSightType, iHalves / 2.0);
    return &it->second;
}

void DrawPosts(Canvas& dc, const TargetTransform& t, int iInner, int iOuter, int iHalf)
{
    // A reticle whose posts would start at or past the edge gets none; without this test the
    // rectangles would be empty or inverted.
    if (iInner >= iOuter)
        return;
    const int cx = t.x;
    const int cy = t.y;
    const Brush black = SolidBrush(kBlack);
    // Each post is 2 * iHalf + 1 pixels thick, centred on the crosshair's line: an iHalf of 8
    // gives 17.
    dc.FillRect(Rect{cx + iInner, cy - iHalf, cx + iOuter, cy + iHalf + 1}, black);
    dc.FillRect(Rect{cx - iOuter + 1, cy - iHalf, cx - iInner, cy + iHalf + 1}, black);
    dc.FillRect(Rect{cx - iHalf, cy - iOuter + 1, cx + iHalf + 1, cy - iInner}, black);
    dc.FillRect(Rect{cx - iHalf, cy + iInner, cx + iHalf + 1, cy + iOuter}, black);
}

void DrawSightPictureOfType(Canvas& dc, const TargetTransform& t, int iSightType, double fov)
{
    switch (iSightType)
    {
    case SIGHT_IRON_PLAIN:
    case SIGHT_IRON_PEEP:
    case SIGHT_IRON_PISTOL:
        // Drawn at its own size: an iron sight does not magnify.
        dc.DrawBitmapAnd(t.x - 150, t.y - 150, *IronSightPicture(iSightType, dc.GetDeviceScale()));
        break;
    case SIGHT_SCOPE_PLAIN:
        DrawCrosshair(dc, t, fov);
        break;
    case SIGHT_SCOPE_MILDOT:
        DrawMilDot(dc, t, fov);
        break;
    case SIGHT_SCOPE_DUPLEX:
        DrawDuplex(dc, t, fov);
        break;
    case SIGHT_SCOPE_ELCAN:
        DrawElcan(dc, t, fov);
        break;
    case SIGHT_SCOPE_DOT:
        DrawRedDot(dc, t);
        break;
    default:
        break;
    }
}
