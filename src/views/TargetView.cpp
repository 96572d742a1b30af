#include "views/TargetView.h"

#include "document/KivraDoc.h"
#include "platform/NumberText.h"
#include "platform/PixelMath.h"
#include "views/LeadMark.h"
#include "views/SightPictures.h"
#include "views/Tracer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
constexpr int kMargin = 10; // pixels round the target or the field of view

// The drawing's width or height within the margins of a usable one.
int DrawingExtent(int iUsable)
{
    return std::max(0, iUsable - 2 * kMargin);
}

const ColorRef kTargetYellow = Rgb(255, 255, 128);
const ColorRef kAimOrange = Rgb(255, 128, 0);
const ColorRef kFieldGrey = Rgb(220, 220, 220);

// A line of text in a top corner of the view, on a white box of its own: drawn last, it stays
// readable over any number of shots.
void DrawCornerText(Canvas& dc, const std::string& text, int aw, int ah, unsigned side)
{
    const Size extent = dc.GetTextExtent(text);
    const int right = aw + 2 * kMargin;
    const Rect box = side == DrawTextFlags::Right ? Rect{right - extent.cx, 0, right, extent.cy}
                                                  : Rect{0, 0, extent.cx, extent.cy};
    dc.FillRect(box, SolidBrush(kWhite));
    Rect rect{0, 0, right, ah + 2 * kMargin};
    dc.DrawText(text, rect,
                DrawTextFlags::SingleLine | side | DrawTextFlags::Top | DrawTextFlags::NoClip |
                    DrawTextFlags::NoPrefix);
}

// The hit percentage, or "Shooting…" while the shots are still being fired.
void DrawHitsText(Canvas& dc, const CKivraDoc& doc, int aw, int ah)
{
    const std::string text = ShotsPending(doc.GetTarget(), doc.GetShots())
                                 ? std::string(" Shooting\u2026")
                                 : FormatNumber(" Hits: %.2f%%", doc.GetShots().m_dHitPercent);
    DrawCornerText(dc, text, aw, ah, DrawTextFlags::Left);
}

// Which way the wind drifts the bullet, in the top right corner: a wind from the left (90
// degrees) drifts it to the right. Nothing without a crosswind.
void DrawDriftMark(Canvas& dc, const Conditions& conditions, int aw, int ah)
{
    const double cross = std::sin(conditions.GetWindDirection()) * conditions.GetWindSpeed();
    if (!std::isfinite(cross) || std::fabs(cross) < 1e-9)
        return;
    DrawCornerText(dc, cross > 0 ? "Wind drift: right --> " : " <-- Wind drift: left", aw, ah,
                   DrawTextFlags::Right);
}

// What the view writes over the drawing once everything else is drawn.
void DrawTexts(Canvas& dc, const CKivraDoc& doc, int aw, int ah)
{
    dc.RemoveClip();
    DrawHitsText(dc, doc, aw, ah);
    DrawDriftMark(dc, doc.GetBallistics().GetConditions(), aw, ah);
}

void DrawTargetPerspective(Canvas& dc, const CKivraDoc& doc, int aw, int ah)
{
    const TargetSettings& target = doc.GetTarget();
    // The target, every shot, also those that miss it, and the lead mark fit the view.
    ShotBounds b = TargetAndShotBounds(target, doc.GetShots());
    IncludeLeadMark(b, target, doc.GetShots());
    const double w = b.right - b.left;
    const double h = b.bottom - b.top;
    TargetTransform t;
    t.scale = std::min(aw / w, ah / h); // pixels per metre
    // The box centred with a margin; the halving truncates toward zero like the rest.
    t.x = (aw - TruncPixel(w * t.scale)) / 2 + TruncPixel(-b.left * t.scale) + kMargin;
    t.y = (ah - TruncPixel(h * t.scale)) / 2 + TruncPixel(-b.top * t.scale) + kMargin;

    const Rect area{0, 0, aw + 2 * kMargin, ah + 2 * kMargin};
    dc.IntersectClipRect(area);
    dc.BeginOwnColours(area);
    DrawTargetShape(dc, t, target);
    DrawShotDots(dc, t, doc.GetTarget(), doc.GetShots(),
                 doc.GetBallistics().GetCartridge().GetCalibre());
    DrawLeadMark(dc, t, target, doc.GetShots(), doc.ShownUnits(), area);
    dc.EndOwnColours();
    DrawTexts(dc, doc, aw, ah);
}

// Where the sight picture stands: its centre (the reticle) and its scale in pixels per radian.
struct SightGeometry
{
    double fov = 0; // radians
    double s = 0;   // pixels per radian
    int cx = 0;
    int cy = 0;
};

SightGeometry SightAt(const CKivraDoc& doc, int aw, int ah)
{
    const TargetSettings& target = doc.GetTarget();
    SightGeometry g;
    g.fov = 0.25 / doc.GetBallistics().GetFirearm().GetPower();
    g.s = std::min(aw, ah) / g.fov;
    // Without an aim offset the reticle sits on the aim centre, which for a triangle lies
    // below the middle of its box.
    const double depth = CentreDepth(target);
    g.cx = aw / 2 + kMargin;
    g.cy =
        ah / 2 + kMargin +
        TruncPixel(std::atan((depth - target.m_dTargetHeight / 2) / target.m_dTargetRange) * g.s);
    return g;
}

void DrawSightPerspective(Canvas& dc, const CKivraDoc& doc, int aw, int ah)
{
    const TargetSettings& target = doc.GetTarget();
    const Firearm& firearm = doc.GetBallistics().GetFirearm();
    const SightGeometry g = SightAt(doc, aw, ah);
    const double fov = g.fov;
    const double s = g.s;
    const int cx = g.cx;
    const int cy = g.cy;
    const double w = target.m_dTargetWidth;
    const double h = target.m_dTargetHeight;
    const double r = target.m_dTargetRange;

    TargetTransform targetT;
    targetT.scale = std::atan(1 / r) * s; // pixels per metre at the target
    targetT.x =
        (aw - TruncPixel(w * targetT.scale)) / 2 - TruncPixel(target.m_dAimWindage * s) + kMargin;
    targetT.y =
        (ah - TruncPixel(h * targetT.scale)) / 2 - TruncPixel(target.m_dAimElevation * s) + kMargin;

    const int lo = TruncPixel(-0.5 * fov * s);
    const int hi = TruncPixel(0.5 * fov * s);
    const Rect field{cx + lo, cy + lo, cx + hi, cy + hi};

    dc.IntersectClipRect(field);
    dc.BeginOwnColours(field);

    if (IsScopeSight(firearm.GetSightType()))
    {
        dc.FillRect(field, SolidBrush(kFieldGrey));
        dc.DrawEdge(field, Edge::Bump, EdgeSides::All);
    }
    const TargetTransform sightT{s, cx, cy};
    // The path beyond the target goes first, so that the target covers it.
    if (target.m_bTracerEnabled && !target.m_bStopAtTarget)
        DrawTracer(dc, sightT, doc.GetBallistics(), target, fov, false);
    DrawTargetShape(dc, targetT, target);
    if (target.m_bTracerEnabled)
        DrawTracer(dc, sightT, doc.GetBallistics(), target, fov, true);
    DrawLeadMark(dc, targetT, target, doc.GetShots(), doc.ShownUnits(), field);
    DrawSightPicture(dc, sightT, doc, fov);
    dc.EndOwnColours();
    DrawTexts(dc, doc, aw, ah);
}
} // namespace

std::optional<AimAngles> AimAfterSightClick(const CKivraDoc& doc, Size usable, Point click)
{
    const TargetSettings& target = doc.GetTarget();
    if (!(target.m_dTargetHeight > 0) || !(target.m_dTargetWidth > 0))
        return std::nullopt;
    if (target.m_iPerspective != PERSPECTIVE_SIGHT || target.m_bAutoHold || click.x < 0 ||
        click.y < 0)
        return std::nullopt;
    const SightGeometry g = SightAt(doc, DrawingExtent(usable.cx), DrawingExtent(usable.cy));
    if (!std::isfinite(g.s) || !(g.s > 0))
        return std::nullopt;
    return AimAngles{target.m_dAimWindage - (g.cx - click.x) / g.s,
                     target.m_dAimElevation - (g.cy - click.y) / g.s};
}

void DrawTarget(Canvas& dc, const CKivraDoc& doc, TargetDrawContext& context)
{
    const TargetSettings& target = doc.GetTarget();
    if (!(target.m_dTargetHeight > 0) || !(target.m_dTargetWidth > 0))
        return;
    const int aw = DrawingExtent(context.usable.cx);
    const int ah = DrawingExtent(context.usable.cy);

    if (target.m_iPerspective == 0)
        DrawTargetPerspective(dc, doc, aw, ah);
    else if (target.m_iPerspective == 1)
        DrawSightPerspective(dc, doc, aw, ah);
    dc.RemoveClip();
    context.iTextBottom = ah;
}

void DrawShotDots(Canvas& dc, const TargetTransform& transform, const TargetSettings& target,
                  const TargetShots& shots, double dCalibre)
{
    if (shots.m_bDirty || shots.m_bRangeFailed || !HasImpacts(target, shots))
        return;
    const int dot = std::max(1, TruncPixel(transform.scale * dCalibre)) + 1;
    const double depth = CentreDepth(target);
    const double r = dCalibre / 2;
    const int shown = ShownShots(target, shots);
    for (int i = 0; i < shown; ++i)
    {
        const Coord2& p = shots.m_impacts[static_cast<std::size_t>(i)];
        const int px =
            TruncPixel((p.x - r + target.m_dTargetWidth / 2) * transform.scale) + transform.x;
        const int py = TruncPixel((depth - (p.y + r)) * transform.scale) + transform.y;
        if (px + dot <= 0 || py + dot <= 0)
            continue;
        dc.Ellipse(px, py, px + dot, py + dot);
    }
}

void DrawTargetShape(Canvas& dc, const TargetTransform& t, const TargetSettings& target)
{
    const double w = target.m_dTargetWidth;
    const double h = target.m_dTargetHeight;
    const double k = t.scale;
    const double depth = CentreDepth(target);
    const int left = t.x;
    const int top = t.y;
    const int right = t.x + TruncPixel(w * k);
    const int bottom = t.y + TruncPixel(h * k);

    const Brush yellow = SolidBrush(kTargetYellow);
    const Brush oldBrush = dc.SelectBrush(yellow);
    switch (target.m_iShape)
    {
    case 0:
        dc.Ellipse(left, top, right + 1, bottom + 1);
        break;
    case 1:
    {
        const Rect box{left, top, right + 1, bottom + 1};
        dc.FillRect(box, yellow);
        dc.FrameRect(box, SolidBrush(kBlack));
        break;
    }
    case 2:
    {
        const std::array<Point, 3> v{Point{left, bottom}, Point{right, bottom},
                                     Point{t.x + TruncPixel(w / 2 * k), top}};
        dc.Polygon(v);
        break;
    }
    case 3:
    {
        const std::array<Point, 3> v{Point{t.x + TruncPixel(w / 2 * k), bottom}, Point{right, top},
                                     Point{left, top}};
        dc.Polygon(v);
        break;
    }
    default:
        break;
    }

    // The aim mark, a tenth of the target's size, centred on the aim centre.
    dc.SelectBrush(SolidBrush(kAimOrange));
    const int ax = t.x + TruncPixel((w / 2 - w / 20) * k);
    const int ay = t.y + TruncPixel((depth - h / 20) * k);
    dc.Ellipse(ax, ay, ax + TruncPixel(w / 10 * k) + 1, ay + TruncPixel(h / 10 * k) + 1);
    dc.SelectBrush(oldBrush);
}

void DrawSightPicture(Canvas& dc, const TargetTransform& t, const CKivraDoc& doc, double fov)
{
    DrawSightPictureOfType(dc, t, doc.GetBallistics().GetFirearm().GetSightType(), fov);
}
