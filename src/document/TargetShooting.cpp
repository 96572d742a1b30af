#include "document/TargetShooting.h"

#include "engine/Ballistics.h"
#include "engine/Shot.h"
#include "engine/TargetLead.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <new>

namespace
{
// The ellipse tests walk a quarter of the hole's rim in steps of 0.1 mm: fine enough to agree
// with the exact answer except within a tenth of a millimetre of the threshold.
constexpr double kRimStep = 0.0001;

// A damaged document may give a hole of any size, and at huge impact coordinates adding a step
// changes nothing; the walk never takes more steps than a 10 m wide hole needs.
constexpr int kMaxRimSteps = 100000;

bool InsideEllipse(double x, double y, double a, double b)
{
    const double u = x / a;
    const double v = y / b;
    return u * u + v * v <= 1.0;
}

// Touch on the ellipse: the centre inside, or a point of the rim quarter facing the ellipse's
// centre inside or on it.
bool EllipseTouch(double x, double y, double r, double a, double b)
{
    if (InsideEllipse(x, y, a, b))
        return true;
    if (x + r < -a || x - r > a || y + r < -b || y - r > b)
        return false;
    double xs = x < 0 ? x : x - r;
    const double xEnd = x < 0 ? x + r : x;
    for (int i = 0; xs <= xEnd && i <= kMaxRimSteps; ++i, xs += kRimStep)
    {
        const double dx = xs - x;
        const double t = r * r - dx * dx;
        if (t < 0)
            continue;
        const double ys = y > 0 ? y - std::sqrt(t) : y + std::sqrt(t);
        if (InsideEllipse(xs, ys, a, b))
            return true;
    }
    return false;
}

// Full diameter on the ellipse: the centre inside, the hole's bounding square within the
// ellipse's box, and every point of the rim quarter facing away from the centre inside or on it.
bool EllipseFull(double x, double y, double r, double a, double b)
{
    if (!InsideEllipse(x, y, a, b))
        return false;
    if (!(x - r >= -a && x + r <= a && y - r >= -b && y + r <= b))
        return false;
    double xs = x > 0 ? x : x - r;
    const double xEnd = x > 0 ? x + r : x;
    for (int i = 0; xs <= xEnd && i <= kMaxRimSteps; ++i, xs += kRimStep)
    {
        const double dx = xs - x;
        const double t = r * r - dx * dx;
        if (t < 0)
            continue;
        const double ys = y < 0 ? y - std::sqrt(t) : y + std::sqrt(t);
        if (!InsideEllipse(xs, ys, a, b))
            return false;
    }
    return true;
}

// std::clamp is undefined when hi < lo, which a damaged target size can give.
double Clamp(double v, double lo, double hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

struct Vec
{
    double x;
    double y;
};

double Cross(Vec a, Vec b, Vec p)
{
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

double SegmentDistance(Vec a, Vec b, Vec p)
{
    const double ex = b.x - a.x;
    const double ey = b.y - a.y;
    const double len2 = ex * ex + ey * ey;
    double t = len2 > 0 ? ((p.x - a.x) * ex + (p.y - a.y) * ey) / len2 : 0.0;
    t = Clamp(t, 0.0, 1.0);
    if (t != t) // a NaN coordinate
        t = 0.0;
    return std::hypot(p.x - (a.x + t * ex), p.y - (a.y + t * ey));
}

// The triangles in box coordinates: origin at the bounding box's bottom-left corner, the
// vertices listed counter-clockwise, so a point on or left of every edge is inside.
bool TriangleHit(Vec p, double r, int iRule, int iShape, double w, double h)
{
    Vec v[3];
    if (iShape == TARGET_TRIANGLE)
    {
        v[0] = {0.0, 0.0};
        v[1] = {w, 0.0};
        v[2] = {w / 2, h};
    }
    else
    {
        v[0] = {w / 2, 0.0};
        v[1] = {w, h};
        v[2] = {0.0, h};
    }
    const bool bInside =
        Cross(v[0], v[1], p) >= 0 && Cross(v[1], v[2], p) >= 0 && Cross(v[2], v[0], p) >= 0;
    if (iRule == HIT_HALF_DIAMETER)
        return bInside;
    const double dist = std::min({SegmentDistance(v[0], v[1], p), SegmentDistance(v[1], v[2], p),
                                  SegmentDistance(v[2], v[0], p)});
    if (iRule == HIT_TOUCH)
        return bInside || dist <= r;
    return bInside && dist >= r;
}

bool RectangleHit(double x, double y, double r, int iRule, double w, double h)
{
    const double xb = x + w / 2;
    const double yb = y + h / 2;
    const bool bInside = xb >= 0 && xb <= w && yb >= 0 && yb <= h;
    if (iRule == HIT_HALF_DIAMETER)
        return bInside;
    if (iRule == HIT_TOUCH)
    {
        if (bInside)
            return true;
        return std::hypot(xb - Clamp(xb, 0.0, w), yb - Clamp(yb, 0.0, h)) <= r;
    }
    if (!bInside)
        return false;
    const double dx = std::min(xb, w - xb);
    const double dy = std::min(yb, h - yb);
    return std::min(dx, dy) >= r;
}
} // namespace

double CentreDepthOf(int iShape, double dHeight)
{
    if (iShape == TARGET_TRIANGLE)
        return (dHeight + dHeight) / 3;
    if (iShape == TARGET_TRIANGLE_INVERTED)
        return dHeight / 3;
    return dHeight / 2;
}

int HitTestShape(double x, double y, double dDiameter, int iShape, int iHitRule, double dWidth,
                 double dHeight)
{
    if (iHitRule < HIT_TOUCH || iHitRule > HIT_FULL_DIAMETER)
        return 0;
    const double r = dDiameter / 2;
    switch (iShape)
    {
    case TARGET_ELLIPSE:
    {
        const double a = dWidth / 2;
        const double b = dHeight / 2;
        if (iHitRule == HIT_HALF_DIAMETER)
            return InsideEllipse(x, y, a, b) ? 1 : 0;
        if (iHitRule == HIT_TOUCH)
            return EllipseTouch(x, y, r, a, b) ? 1 : 0;
        return EllipseFull(x, y, r, a, b) ? 1 : 0;
    }
    case TARGET_RECTANGLE:
        return RectangleHit(x, y, r, iHitRule, dWidth, dHeight) ? 1 : 0;
    case TARGET_TRIANGLE:
    case TARGET_TRIANGLE_INVERTED:
    {
        // The box's bottom-left corner (-W/2, D - H) becomes the origin.
        const double bottom = CentreDepthOf(iShape, dHeight) - dHeight;
        const Vec p{x + dWidth / 2, y - bottom};
        return TriangleHit(p, r, iHitRule, iShape, dWidth, dHeight) ? 1 : 0;
    }
    default:
        return 0;
    }
}

double CentreDepth(const TargetSettings& target)
{
    return CentreDepthOf(target.m_iShape, target.m_dTargetHeight);
}

int HitTest(double x, double y, double dDiameter, const TargetSettings& target)
{
    return HitTestShape(x, y, dDiameter, target.m_iShape, target.m_iHitRule, target.m_dTargetWidth,
                        target.m_dTargetHeight);
}

bool HasImpacts(const TargetSettings& target, const TargetShots& shots)
{
    if (shots.m_impacts.empty())
        return false;
    return target.m_iShotCount <= 0 ||
           shots.m_impacts.size() >= static_cast<std::size_t>(target.m_iShotCount);
}

int ShownShots(const TargetSettings& target, const TargetShots& shots)
{
    const int n = std::min(shots.m_iShotsShown, target.m_iShotCount);
    const std::size_t size = std::min<std::size_t>(shots.m_impacts.size(), INT_MAX);
    return std::clamp(n, 0, static_cast<int>(size));
}

void MarkShotsDirty(const TargetSettings& target, TargetShots& shots)
{
    shots.m_bDirty = true;
    shots.m_bRecount = true;
    shots.m_bRangeFailed = false;
    shots.m_lead.reset();
    shots.m_iShotsShown = target.m_bManual ? 0 : target.m_iShotCount;
}

void MarkHitsStale(TargetShots& shots)
{
    shots.m_bRecount = true;
}

bool ResizeShots(TargetSettings& target, TargetShots& shots, int n)
{
    if (n == target.m_iShotCount)
        return target.m_iShotCount > 0;
    target.m_iShotCount = n;
    MarkShotsDirty(target, shots);
    shots.m_impacts.clear();
    if (n < 0 || n > MAX_SHOT_COUNT)
        target.m_iShotCount = 0;
    else
    {
        try
        {
            shots.m_impacts.assign(static_cast<std::size_t>(n), Coord2());
        }
        catch (const std::bad_alloc&)
        {
            shots.m_impacts.clear();
            target.m_iShotCount = 0;
        }
    }
    shots.m_iShotsShown = std::clamp(shots.m_iShotsShown, 0, std::max(target.m_iShotCount, 0));
    return target.m_iShotCount > 0;
}

bool ShotsPending(const TargetSettings& target, const TargetShots& shots)
{
    return (shots.m_bDirty || shots.m_bRecount) && !shots.m_bRangeFailed &&
           HasImpacts(target, shots);
}

namespace
{
// Fires the shots from b at the target range into shots, with the hold of an automatic aim.
void FireShots(const TargetSettings& target, ShotsResult& result, const Ballistics& b)
{
    TargetShots& shots = result.shots;
    shots.m_bDirty = false;
    if (target.m_iShotCount <= 0)
        return;
    Coord2 offset;
    if (target.m_bAutoHold)
    {
        // Hold so that the mean impact falls on the aim centre.
        const double w0 = b.Windage().meters();
        const double d0 = b.Height().meters();
        const double r = b.GetRange();
        result.dAimWindage = -std::atan(w0 / r) - target.m_dWindageSetting;
        result.dAimElevation = std::atan(d0 / r);
        offset = Coord2(w0, d0);
    }
    else
    {
        // The user's aim and the sight's windage setting move the impacts.
        offset = Coord2(-(std::tan(target.m_dAimWindage) + std::tan(target.m_dWindageSetting)) *
                            target.m_dTargetRange,
                        std::tan(target.m_dAimElevation) * target.m_dTargetRange);
    }

    CShot shot(b, target.m_ulSeed);
    for (int i = 0; i < target.m_iShotCount; ++i)
        shots.m_impacts[static_cast<std::size_t>(i)] = shot.Fire() - offset;

    // In manual mode the shots appear one "Fire" at a time.
    if (!target.m_bManual)
        shots.m_iShotsShown = target.m_iShotCount;
}
} // namespace

int CountHits(const TargetSettings& target, const TargetShots& shots, double dDiameter)
{
    const int shown = ShownShots(target, shots);
    int hits = 0;
    for (int i = 0; i < shown; ++i)
    {
        const Coord2& p = shots.m_impacts[static_cast<std::size_t>(i)];
        hits += HitTest(p.x, p.y, dDiameter, target);
    }
    return hits;
}

ShotsResult ShootTarget(const TargetSettings& target, const TargetShots& shots,
                        const Ballistics& ballistics)
{
    ShotsResult result{shots, target.m_dAimWindage, target.m_dAimElevation};
    if (!HasImpacts(target, shots))
        return result;
    Ballistics b(ballistics);
    if (!b.CalcAtRange(target.m_dTargetRange))
    {
        result.shots.m_bRangeFailed = true;
        result.shots.m_lead.reset();
        return result;
    }
    if (shots.m_bDirty)
        FireShots(target, result, b);
    result.shots.m_lead.reset();
    if (b.GetConditions().HasMovingTarget())
        result.shots.m_lead = ShotLead{LeadDistance(b), LeadAngle(b)};
    const int hits = CountHits(target, result.shots, b.GetCartridge().GetCalibre());
    const int shown = ShownShots(target, result.shots);
    result.shots.m_dHitPercent = shown > 0 ? hits * 100.0 / shown : 0.0;
    result.shots.m_bRecount = false;
    return result;
}

ShotBounds TargetAndShotBounds(const TargetSettings& target, const TargetShots& shots,
                               double dShotRadius)
{
    const double r = std::isfinite(dShotRadius) && dShotRadius > 0 ? dShotRadius : 0.0;
    ShotBounds b{0, 0, target.m_dTargetWidth, target.m_dTargetHeight};
    const double depth = CentreDepth(target);
    const int shown = ShownShots(target, shots);
    for (int i = 0; i < shown; ++i)
    {
        const Coord2& p = shots.m_impacts[static_cast<std::size_t>(i)];
        const double x = p.x + target.m_dTargetWidth / 2;
        const double y = depth - p.y;
        // A damaged impact has no place to be drawn.
        if (!std::isfinite(x) || !std::isfinite(y))
            continue;
        b.left = std::min(b.left, x - r);
        b.right = std::max(b.right, x + r);
        b.top = std::min(b.top, y - r);
        b.bottom = std::max(b.bottom, y + r);
    }
    return b;
}
