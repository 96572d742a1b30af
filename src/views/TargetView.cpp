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

// Where one draw goes: the drawing's area, the margins included, and the width and height
// available within the margins.
struct DrawingArea
{
    Rect area;
    int aw = 0;
    int ah = 0;

    int Left() const { return area.left + kMargin; }
    int Top() const { return area.top + kMargin; }
};

// A line of text in a top corner of the view, on a white box of its own: drawn last, it stays
// readable over any number of shots.
void DrawCornerText(Canvas& dc, const std::string& text, const Rect& area, unsigned side)
{
    const Size extent = dc.GetTextExtent(text);
    const Rect box = side == DrawTextFlags::Right
                         ? Rect{area.right - extent.cx, area.top, area.right, area.top + extent.cy}
                         : Rect{area.left, area.top, area.left + extent.cx, area.top + extent.cy};
    dc.FillRect(box, SolidBrush(kWhite));
    Rect rect = area;
    dc.DrawText(text, rect,
                DrawTextFlags::SingleLine | side | DrawTextFlags::Top | DrawTextFlags::NoClip |
                    DrawTextFlags::NoPrefix);
}

// What the view writes over the drawing once everything else is drawn: the hit percentage, and
// which way the wind drifts the bullet. Paper has them among the lines of its page.
void DrawTexts(Canvas& dc, const CKivraDoc& doc, const Rect& area)
{
    dc.RemoveClip();
    if (dc.IsPrinting())
        return;
    DrawCornerText(dc, HitsText(doc), area, DrawTextFlags::Left);
    if (const std::string drift = DriftText(doc.GetBallistics().GetConditions()); !drift.empty())
        DrawCornerText(dc, drift, area, DrawTextFlags::Right);
}

// On paper the target itself stands in the middle, the misses about it: the box grows to the
// same reach on either side of the target's centre.
ShotBounds CentredOnTarget(const ShotBounds& b, const TargetSettings& target)
{
    const double cx = target.m_dTargetWidth / 2;
    const double cy = target.m_dTargetHeight / 2;
    const double halfW = std::max(cx - b.left, b.right - cx);
    const double halfH = std::max(cy - b.top, b.bottom - cy);
    return ShotBounds{cx - halfW, cy - halfH, cx + halfW, cy + halfH};
}

void DrawTargetPerspective(Canvas& dc, const CKivraDoc& doc, const DrawingArea& d)
{
    const TargetSettings& target = doc.GetTarget();
    const double dCalibre = doc.GetBallistics().GetCartridge().GetCalibre();
    // The target, every shot, also those that miss it, and the lead mark fit the view.
    ShotBounds b = TargetAndShotBounds(target, doc.GetShots(), dCalibre / 2);
    IncludeLeadMark(b, target, doc.GetShots());
    if (dc.IsPrinting())
        b = CentredOnTarget(b, target);
    const double w = b.right - b.left;
    const double h = b.bottom - b.top;
    TargetTransform t;
    t.scale = std::min(d.aw / w, d.ah / h); // pixels per metre
    // The box centred with a margin; the halving truncates toward zero like the rest.
    t.x = (d.aw - TruncPixel(w * t.scale)) / 2 + TruncPixel(-b.left * t.scale) + d.Left();
    t.y = (d.ah - TruncPixel(h * t.scale)) / 2 + TruncPixel(-b.top * t.scale) + d.Top();

    dc.IntersectClipRect(d.area);
    dc.BeginOwnColours(d.area);
    DrawTargetShape(dc, t, target);
    DrawShotDots(dc, t, doc.GetTarget(), doc.GetShots(), dCalibre);
    DrawLeadMark(dc, t, target, doc.GetShots(), doc.ShownUnits(), d.area);
    dc.EndOwnColours();
    DrawTexts(dc, doc, d.area);
}

// Where the sight picture stands: its centre (the reticle) and its scale in pixels per radian.
struct SightGeometry
{
    double fov = 0; // radians
    double s = 0;   // pixels per radian
    int cx = 0;
    int cy = 0;
};

SightGeometry SightAt(const CKivraDoc& doc, const DrawingArea& d)
{
    const TargetSettings& target = doc.GetTarget();
    SightGeometry g;
    g.fov = 0.25 / doc.GetBallistics().GetFirearm().GetPower();
    g.s = std::min(d.aw, d.ah) / g.fov;
    // Without an aim offset the reticle sits on the aim centre, which for a triangle lies
    // below the middle of its box.
    const double depth = CentreDepth(target);
    g.cx = d.aw / 2 + d.Left();
    g.cy =
        d.ah / 2 + d.Top() +
        TruncPixel(std::atan((depth - target.m_dTargetHeight / 2) / target.m_dTargetRange) * g.s);
    return g;
}

void DrawSightPerspective(Canvas& dc, const CKivraDoc& doc, const DrawingArea& d)
{
    const TargetSettings& target = doc.GetTarget();
    const Firearm& firearm = doc.GetBallistics().GetFirearm();
    const SightGeometry g = SightAt(doc, d);
    const int aw = d.aw;
    const int ah = d.ah;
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
        (aw - TruncPixel(w * targetT.scale)) / 2 - TruncPixel(target.m_dAimWindage * s) + d.Left();
    targetT.y =
        (ah - TruncPixel(h * targetT.scale)) / 2 - TruncPixel(target.m_dAimElevation * s) + d.Top();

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
    DrawTexts(dc, doc, d.area);
}

DrawingArea AreaOf(Point origin, Size usable)
{
    return DrawingArea{Rect{origin.x, origin.y, origin.x + usable.cx, origin.y + usable.cy},
                       DrawingExtent(usable.cx), DrawingExtent(usable.cy)};
}
} // namespace

std::string HitsText(const CKivraDoc& doc)
{
    return ShotsPending(doc.GetTarget(), doc.GetShots())
               ? std::string(" Shooting\u2026")
               : FormatNumber(" Hits: %.2f%%", doc.GetShots().m_dHitPercent);
}

std::string DriftText(const Conditions& conditions)
{
    const double cross = std::sin(conditions.GetWindDirection()) * conditions.GetWindSpeed();
    if (!std::isfinite(cross) || std::fabs(cross) < 1e-9)
        return {};
    return cross > 0 ? "Wind drift: right --> " : " <-- Wind drift: left";
}

std::optional<AimAngles> AimAfterSightClick(const CKivraDoc& doc, Size usable, Point click)
{
    const TargetSettings& target = doc.GetTarget();
    if (!(target.m_dTargetHeight > 0) || !(target.m_dTargetWidth > 0))
        return std::nullopt;
    if (target.m_iPerspective != PERSPECTIVE_SIGHT || target.m_bAutoHold || click.x < 0 ||
        click.y < 0)
        return std::nullopt;
    const SightGeometry g = SightAt(doc, AreaOf(Point{}, usable));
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
    const DrawingArea d = AreaOf(context.origin, context.usable);
    if (target.m_iPerspective == 0)
        DrawTargetPerspective(dc, doc, d);
    else if (target.m_iPerspective == 1)
        DrawSightPerspective(dc, doc, d);
    dc.RemoveClip();
    context.iTextBottom = context.origin.y + d.ah;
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
