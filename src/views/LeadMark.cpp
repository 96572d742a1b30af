#include "views/LeadMark.h"

#include "platform/NumberText.h"
#include "platform/PixelMath.h"
#include "tlmath/Units.h"

#include <algorithm>
#include <cmath>

namespace
{
const ColorRef kLeadBlue = Rgb(0, 0, 255);

// The mark's size follows the text's, so that it reads alike on the screen and on paper.
struct MarkSize
{
    int ring; // the ring's radius, pixels
    int arm;  // the cross's arms from the centre
    int pen;  // the lines' width
};
MarkSize MarkSizeFor(const Canvas& dc)
{
    const int h = dc.GetTextMetrics().height;
    const int ring = std::max(3, h * 3 / 8);
    return {ring, ring * 3 / 2, std::max(2, h / 8)};
}

// The mark's centre: the aim centre's height, the lead beside it.
bool LeadPoint(const TargetSettings& target, const TargetShots& shots, double& x, double& y)
{
    if (!shots.m_lead || !std::isfinite(shots.m_lead->dDistance))
        return false;
    x = target.m_dTargetWidth / 2 + shots.m_lead->dDistance;
    y = CentreDepth(target);
    return std::isfinite(x) && std::isfinite(y);
}
} // namespace

std::string LeadLabel(const ShotLead& lead, UnitSystem units)
{
    const DisplayUnit& unit = DisplayUnitOf(DisplayQuantity::Height, units);
    return FormatNumber("Lead %.1f MOA", std::fabs(Units::RadiansToMoa(lead.dAngle))) +
           FormatNumber(" (%.1f ", std::fabs(unit.pfnFromSI(lead.dDistance))) + unit.szSymbol + ")";
}

void IncludeLeadMark(ShotBounds& bounds, const TargetSettings& target, const TargetShots& shots)
{
    double x = 0;
    double y = 0;
    if (!LeadPoint(target, shots, x, y))
        return;
    // With room for the ring on the side it widens: a twentieth of the width it then spans.
    const double pad = (std::max(bounds.right, x) - std::min(bounds.left, x)) / 20;
    bounds.left = std::min(bounds.left, x - pad);
    bounds.right = std::max(bounds.right, x + pad);
}

void DrawLeadMark(Canvas& dc, const TargetTransform& t, const TargetSettings& target,
                  const TargetShots& shots, UnitSystem units, const Rect& area)
{
    double x = 0;
    double y = 0;
    if (!LeadPoint(target, shots, x, y))
        return;
    const int mx = t.x + TruncPixel(x * t.scale);
    const int my = t.y + TruncPixel(y * t.scale);

    const MarkSize m = MarkSizeFor(dc);
    const Pen oldPen = dc.SelectPen(Pen{PenStyle::Solid, m.pen, kLeadBlue});
    const Brush oldBrush = dc.SelectBrush(HollowBrush());
    dc.Ellipse(mx - m.ring, my - m.ring, mx + m.ring + 1, my + m.ring + 1);
    dc.MoveTo(mx - m.arm, my);
    dc.LineTo(mx + m.arm + 1, my);
    dc.MoveTo(mx, my - m.arm);
    dc.LineTo(mx, my + m.arm + 1);
    dc.SelectBrush(oldBrush);
    dc.SelectPen(oldPen);

    // The label under the mark on a white box of its own, moved inside the area when the mark
    // stands near its edge.
    const std::string text = LeadLabel(*shots.m_lead, units);
    const Size extent = dc.GetTextExtent(text);
    const int lx = std::max(area.left, std::min(mx - extent.cx / 2, area.right - extent.cx));
    const int ly = std::max(area.top, std::min(my + m.arm + m.pen + 1, area.bottom - extent.cy));
    dc.FillRect(Rect{lx, ly, lx + extent.cx, ly + extent.cy}, SolidBrush(kWhite));
    const ColorRef oldColour = dc.SetTextColor(kLeadBlue);
    dc.TextOut(lx, ly, text);
    dc.SetTextColor(oldColour);
}
