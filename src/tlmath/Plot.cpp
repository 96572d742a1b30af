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
// Gap between an axis and its tick labels, and the least room between two labels.
constexpr int kLabelGap = 3;

std::string AxisLabel(double value, const char* format)
{
    return FormatNumber(format ? format : "%.2G", value);
}

// A label's box with its top-left corner at (x, y).
Rect LabelBox(int x, int y, Size size)
{
    return Rect{x, y, x + size.cx, y + size.cy};
}

bool Overlap(const Rect& a, const Rect& b)
{
    return a.left < b.right + kLabelGap && b.left < a.right + kLabelGap &&
           a.top < b.bottom + kLabelGap && b.top < a.bottom + kLabelGap;
}

// The labels at the two ends of an axis, its start and stop values, which its ticks leave
// out: a tick never falls on the stop, and the first one only on a start that is a multiple
// of the step. They stand inside the axis's span, so that neither passes the plot's edge nor
// meets the other axis's end label. A stop label that would meet the start label (an axis
// of no length) is left out, and so is a tick label that would meet either.
struct AxisEnds
{
    std::string startText;
    std::string stopText;
    Rect start{};
    Rect stop{};
    bool bStop = false;

    bool Leave(const Rect& tick) const
    {
        return Overlap(tick, start) || (bStop && Overlap(tick, stop));
    }
    void Draw(Canvas& dc, const Rect& clip, bool bStopLabel) const
    {
        const Rect& box = bStopLabel ? stop : start;
        if (!bStopLabel || bStop)
            dc.TextOutClipped(box.left, box.top, clip, bStopLabel ? stopText : startText);
    }
};

AxisEnds XAxisEnds(Canvas& dc, double xmin, double xmax, const char* format, int x0, int x1, int y0)
{
    AxisEnds ends{AxisLabel(xmin, format), AxisLabel(xmax, format)};
    const Size start = dc.GetTextExtent(ends.startText);
    const Size stop = dc.GetTextExtent(ends.stopText);
    ends.start = LabelBox(x0, y0 + kLabelGap, start);
    ends.stop = LabelBox(x1 - stop.cx, y0 + kLabelGap, stop);
    ends.bStop = xmax > xmin && !Overlap(ends.start, ends.stop);
    return ends;
}

AxisEnds YAxisEnds(Canvas& dc, double ymin, double ymax, const char* format, int x0, int y0,
                   int yTop)
{
    AxisEnds ends{AxisLabel(ymin, format), AxisLabel(ymax, format)};
    const Size start = dc.GetTextExtent(ends.startText);
    const Size stop = dc.GetTextExtent(ends.stopText);
    // The start centred on its end like a tick's; the stop below the top, clear of the title.
    ends.start = LabelBox(x0 - start.cx - kLabelGap, y0 - start.cy / 2, start);
    ends.stop = LabelBox(x0 - stop.cx - kLabelGap, yTop, stop);
    ends.bStop = ymax > ymin && !Overlap(ends.start, ends.stop);
    return ends;
}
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
    double step = NiceStep(from, to);
    double t = from;
    if (step == 0)
        step = 1;
    else
    {
        t = std::trunc(from / step) * step;
        if (cur == from)
            cur = t < from ? t + step : t;
    }

    label = AxisLabel(cur, format);

    double next = t;
    while (next <= cur || next - cur < step / 2)
    {
        const double moved = next + step;
        if (!(moved > next)) // the step is lost in the magnitude: no further tick exists
            break;
        next = moved;
    }
    if (next == to)
        next += step;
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
    const AxisEnds xEnds = XAxisEnds(dc, xmin, xmax, FormatOf(m_xFormat), x0, x1, y0);
    xEnds.Draw(dc, m_rcOuter, false);
    for (double cur = xmin; cur <= xmax;)
    {
        const double next = NextTick(xmin, xmax, cur, label, FormatOf(m_xFormat));
        if (cur <= xmax)
        {
            const int px = XToDevice(cur);
            dc.MoveTo(px, y0);
            dc.LineTo(px, yTop);
            const Size size = dc.GetTextExtent(label);
            const Rect box = LabelBox(px - size.cx / 2, y0 + kLabelGap, size);
            if (cur != xmin && px + size.cx / 2 <= m_rcOuter.right && !xEnds.Leave(box))
                dc.TextOutClipped(box.left, box.top, m_rcOuter, label);
        }
        if (!(next > cur))
            break;
        cur = next;
    }
    xEnds.Draw(dc, m_rcOuter, true);

    dc.SelectPen(solid);
    dc.MoveTo(x0, y0);
    dc.LineTo(x0, yTop);
    dc.MoveTo(x0 - kArrowHalfWidth, yTop + kArrowLength);
    dc.LineTo(x0, yTop);
    dc.MoveTo(x0 + kArrowHalfWidth, yTop + kArrowLength);
    dc.LineTo(x0, yTop);

    dc.SelectPen(dotted);
    const AxisEnds yEnds = YAxisEnds(dc, ymin, ymax, FormatOf(m_yFormat), x0, y0, yTop);
    yEnds.Draw(dc, m_rcOuter, false);
    for (double cur = ymin; cur <= ymax;)
    {
        const double next = NextTick(ymin, ymax, cur, label, FormatOf(m_yFormat));
        if (cur <= ymax)
        {
            const int py = YToDevice(cur);
            dc.MoveTo(x0, py);
            dc.LineTo(XToDevice(xmax), py);
            const Size size = dc.GetTextExtent(label);
            const Rect box = LabelBox(x0 - size.cx - kLabelGap, py - size.cy / 2, size);
            if (cur != ymin && box.top >= m_rcOuter.top && !yEnds.Leave(box))
                dc.TextOutClipped(box.left, box.top, m_rcOuter, label);
        }
        if (!(next > cur))
            break;
        cur = next;
    }
    yEnds.Draw(dc, m_rcOuter, true);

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
