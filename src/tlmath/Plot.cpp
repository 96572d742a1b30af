/*
 * Draws a plot in layers: axes with dotted grid lines and tick labels, then the linked graphics,
 * then the titles. Draw first reserves room for the text, then settles one world window from the
 * graphics' extents or the plot's own range per axis. It stores that window in the plot before
 * DrawAxes maps any tick, and hands the same window and device rectangle to each graphic. NiceStep
 * and NextTick supply the ticks for both axes.
 */
#include "tlmath/Plot.h"

#include "platform/Assert.h"
#include "platform/NumberText.h"

#include <cfloat>
#include <cmath>

namespace
{
// Null stays distinct from an empty string: null gives an empty optional, "" an optional holding
// no characters.
std::optional<std::string> CopyText(const char* text)
{
    if (!text)
        return std::nullopt;
    return std::string(text);
}

// The pointer belongs to the optional's string, so it is good only until that member is next set.
const char* FormatOf(const std::optional<std::string>& format)
{
    return format ? format->c_str() : nullptr;
}

// Arrow heads: 8 pixels long, 4 to each side of the axis.
constexpr int kArrowLength = 8;
constexpr int kArrowHalfWidth = 4;
// Gap between an axis and its tick labels.
constexpr int kLabelGap = 3;
} // namespace

// The parent links run backwards along the list: after adding A and then B, A's parent is B and
// B's parent is the plot. A graphic must not be in the list already; adding the head again would
// make it its own successor.
void CPlot::AddGraphic(CGraphic* grphcNew)
{
    TL_ASSERT(grphcNew);
    if (!grphcNew)
        return;
    grphcNew->SetNext(m_pGraphics);
    if (m_pGraphics)
        m_pGraphics->SetParent(grphcNew);
    grphcNew->SetParent(this);
    m_pGraphics = grphcNew;
}

void CPlot::SetTitles(const char* title, const char* xTitle, const char* yTitle)
{
    m_title = CopyText(title);
    m_xTitle = CopyText(xTitle);
    m_yTitle = CopyText(yTitle);
}

void CPlot::SetLabelFormats(const char* xFormat, const char* yFormat)
{
    m_xFormat = CopyText(xFormat);
    m_yFormat = CopyText(yFormat);
}

bool CPlot::GetExtents(double* pdXmin, double* pdYmin, double* pdXmax, double* pdYmax)
{
    TL_ASSERT(pdXmin);
    TL_ASSERT(pdYmin);
    TL_ASSERT(pdXmax);
    TL_ASSERT(pdYmax);
    if (!pdXmin || !pdYmin || !pdXmax || !pdYmax)
        return false;
    // Inverted start values let the first extent replace all four. If no graphic reports one they
    // stay inverted and the result is false.
    double xmin = DBL_MAX, ymin = DBL_MAX, xmax = -DBL_MAX, ymax = -DBL_MAX;
    for (CGraphic* g = m_pGraphics; g; g = g->GetNext())
    {
        double gx0, gy0, gx1, gy1;
        if (!g->GetExtents(&gx0, &gy0, &gx1, &gy1))
            continue;
        if (gx0 < xmin)
            xmin = gx0;
        if (gy0 < ymin)
            ymin = gy0;
        if (gx1 > xmax)
            xmax = gx1;
        if (gy1 > ymax)
            ymax = gy1;
    }
    *pdXmin = xmin;
    *pdYmin = ymin;
    *pdXmax = xmax;
    *pdYmax = ymax;
    // Equality counts as an extent, so a single point or a flat line still gives true.
    return xmax >= xmin && ymax >= ymin;
}

double CPlot::NiceStep(double a, double b)
{
    const double raw = std::fabs(b - a) / 15;
    // Must come before the logarithm, which has no finite value at 0.
    if (raw == 0)
        return 0;
    // The exponent is truncated toward zero, so below 1 the power of ten is a decade large
    // and the step comes out as the power itself (raw 0.3 gives 1, raw 0.05 gives 0.1).
    const double p = std::pow(10.0, std::trunc(std::log10(raw)));
    // Rounds up to the next of 1, 2, 5 or 10 times p, which keeps the count of steps below
    // fifteen. An axis from 0 to 100 has raw 6.67, p 1 and step 10; from 0 to 30 raw is 2 and the
    // step 5.
    const double m = raw / p;
    if (m >= 5)
        return 10 * p;
    if (m >= 2)
        return 5 * p;
    if (m >= 1)
        return 2 * p;
    return p;
}

double CPlot::NextTick(double from, double to, double& cur, std::string& label, const char* format)
{
    // An empty range such as 3 to 3 takes step 1 and leaves cur alone: 3 gets the only tick, since
    // the next one, 4, is past the end.
    double step = NiceStep(from, to);
    double t = from;
    if (step == 0)
        step = 1;
    else
    {
        // Truncation goes toward zero, so t may lie below a positive start but not below a
        // negative one. From 0.5 with step 1, t is 0 and the first tick 1; from -0.5 the first
        // tick is 0.
        t = std::trunc(from / step) * step;
        if (cur == from)
            cur = t < from ? t + step : t;
    }

    label = FormatNumber(format ? format : "%.2G", cur);

    double next = t;
    // Walks up from t on every call. The half-step test keeps a rounding residue just above cur
    // from counting as a new tick, for instance when cur was set to exactly 0 below.
    while (next <= cur || next - cur < step / 2)
    {
        const double moved = next + step;
        if (!(moved > next)) // the step is lost in the magnitude: no further tick exists
            break;
        next = moved;
    }
    // From 0 to 10 with step 1, the tick after 9 is therefore 11, which ends the caller's loop and
    // leaves the arrow head's end of the axis free.
    if (next == to)
        next += step;
    // Repeated addition of a step like 0.1 can miss zero by a tiny amount, which the label would
    // show as a long exponent.
    if (std::fabs(next) < step / 2)
        next = 0;
    return next;
}

void CPlot::Draw(Canvas& dc)
{
    const TextMetrics tm = dc.GetTextMetrics();
    // Leaves six wide characters at the left for the y labels, a text line at the top for the
    // titles, and two lines at the bottom for the x labels and the x title.
    SetDeviceRect(m_rcOuter.left + 6 * tm.maxCharWidth, m_rcOuter.top + tm.height + 3,
                  m_rcOuter.right, m_rcOuter.bottom - 2 * tm.height);
    if (!m_pGraphics)
        return;

    // The newest graphic decides for the whole list. If its coordinates are not double-sized, axes
    // and graphics are skipped but the titles still appear.
    const int ciVSize = m_pGraphics->VirtualSize();
    if (ciVSize == static_cast<int>(sizeof(double)))
    {
        double xmin, ymin, xmax, ymax;
        if (GetExtents(&xmin, &ymin, &xmax, &ymax))
        {
            // A fixed axis replaces only its own pair of limits; the null arguments leave the
            // other axis as it is. The graphics must still report an extent, even when both axes
            // are fixed.
            if (!m_bAutoX)
                GetWorld(&xmin, nullptr, &xmax, nullptr);
            if (!m_bAutoY)
                GetWorld(nullptr, &ymin, nullptr, &ymax);
            SetWorld(xmin, ymin, xmax, ymax);
            DrawAxes(dc, xmin, ymin, xmax, ymax);
            // Runs from newest to oldest, so graphics added earlier paint over later ones.
            for (CGraphic* grphc = m_pGraphics; grphc; grphc = grphc->GetNext())
            {
                TL_ASSERT(ciVSize == grphc->VirtualSize());
                grphc->SetDeviceRect(m_rcDevice.left, m_rcDevice.top, m_rcDevice.right,
                                     m_rcDevice.bottom);
                grphc->SetWorld(xmin, ymin, xmax, ymax);
                grphc->Draw(dc);
            }
        }
    }
    DrawTitles(dc);
}

void CPlot::DrawAxes(Canvas& dc, double xmin, double ymin, double xmax, double ymax)
{
    const Pen solid{PenStyle::Solid, 1, m_crColor};
    const Pen dotted{PenStyle::Dot, 1, m_crColor};
    const Pen oldPen = dc.SelectPen(solid);
    const unsigned oldAlign = dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    const ColorRef oldColour = dc.SetTextColor(m_crColor);

    const int x0 = XToDevice(xmin);
    const int x1 = XToDevice(xmax);
    const int y0 = YToDevice(ymin);
    const int yTop = YToDevice(ymax);

    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y0);
    dc.MoveTo(x1 - kArrowLength, y0 + kArrowHalfWidth);
    dc.LineTo(x1, y0);
    dc.MoveTo(x1 - kArrowLength, y0 - kArrowHalfWidth);
    dc.LineTo(x1, y0);

    // The loops stop as soon as a tick fails to move on, which only absurd ranges (infinite,
    // or a step lost in the magnitude of the values) can cause.
    std::string label;
    dc.SelectPen(dotted);
    for (double cur = xmin; cur <= xmax;)
    {
        const double next = NextTick(xmin, xmax, cur, label, FormatOf(m_xFormat));
        // NextTick may have moved cur on the first pass, so it is checked again before drawing.
        if (cur <= xmax)
        {
            const int px = XToDevice(cur);
            dc.MoveTo(px, y0);
            dc.LineTo(px, yTop);
            const int w = dc.GetTextExtent(label).cx;
            // A label that would cross the right edge is left out whole, while its grid line
            // stays: 20 pixels wide at px 195 would reach 205.
            if (px + w / 2 <= m_rcOuter.right)
                dc.TextOutClipped(px - w / 2, y0 + kLabelGap, m_rcOuter, label);
        }
        if (!(next > cur))
            break;
        cur = next;
    }

    dc.SelectPen(solid);
    dc.MoveTo(x0, y0);
    dc.LineTo(x0, yTop);
    dc.MoveTo(x0 - kArrowHalfWidth, yTop + kArrowLength);
    dc.LineTo(x0, yTop);
    dc.MoveTo(x0 + kArrowHalfWidth, yTop + kArrowLength);
    dc.LineTo(x0, yTop);

    dc.SelectPen(dotted);
    for (double cur = ymin; cur <= ymax;)
    {
        const double next = NextTick(ymin, ymax, cur, label, FormatOf(m_yFormat));
        if (cur <= ymax)
        {
            const int py = YToDevice(cur);
            dc.MoveTo(x0, py);
            dc.LineTo(XToDevice(xmax), py);
            const Size size = dc.GetTextExtent(label);
            if (py - size.cy / 2 >= m_rcOuter.top)
                dc.TextOutClipped(x0 - size.cx - kLabelGap, py - size.cy / 2, m_rcOuter, label);
        }
        if (!(next > cur))
            break;
        cur = next;
    }

    dc.SelectPen(oldPen);
    dc.SetTextAlign(oldAlign);
    dc.SetTextColor(oldColour);
}

// The title is centred across the outer rectangle and shares the top line with the y title at the
// left; the x title ends at the bottom right corner.
void CPlot::DrawTitles(Canvas& dc)
{
    const unsigned oldAlign = dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    const ColorRef oldColour = dc.SetTextColor(m_crColor);
    if (m_xTitle)
    {
        const Size size = dc.GetTextExtent(*m_xTitle);
        dc.TextOutClipped(m_rcOuter.right - size.cx, m_rcOuter.bottom - size.cy, m_rcOuter,
                          *m_xTitle);
    }
    if (m_title)
    {
        const Size size = dc.GetTextExtent(*m_title);
        dc.TextOutClipped((m_rcOuter.right - size.cx + m_rcOuter.left) / 2, m_rcOuter.top,
                          m_rcOuter, *m_title);
    }
    if (m_yTitle)
        dc.TextOutClipped(m_rcOuter.left, m_rcOuter.top, m_rcOuter, *m_yTitle);
    dc.SetTextAlign(oldAlign);
    dc.SetTextColor(oldColour);
}
