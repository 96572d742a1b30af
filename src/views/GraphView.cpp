#include "views/GraphView.h"

#include "document/KivraDoc.h"
#include "document/VariableUnits.h"
#include "platform/NumberText.h"
#include "platform/Ui.h"
#include "tlmath/LinePlot.h"
#include "tlmath/Plot.h"
#include "views/ViewContext.h"
#include "views/ViewDraw.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// The x value in an error message: the entry's format, at most 39 characters.
constexpr std::size_t kXTextSize = 40;

} // namespace

bool WidenNarrowGraphRange(double& lo, double& hi)
{
    const double m = std::fabs(hi + lo) * 0.5;
    if (!(hi - lo < 0.1 * m))
        return false;
    lo = lo - 0.05 * m;
    hi = hi + 0.05 * m;
    return true;
}

namespace
{
// A computed point of dependent k: the points hold customary values, the axes show them in
// the entry's text units.
void AddShownPoint(CLinePlot& line, const IndependentVariable& entry, int k, double x, double y)
{
    const UnitSystem units = entry.TextUnits();
    const double shownX = ToShown(entry.Quantity(), x, units);
    const double shownY = ToShown(static_cast<VariableId>(entry.DependentId(k)), y, units);
    // Neither a value not computed yet nor one that is no number is drawn.
    if (x == NOT_COMPUTED || y == NOT_COMPUTED || !std::isfinite(shownX) || !std::isfinite(shownY))
        return;
    line.AddPoint(shownX, shownY);
}

// The shown x values of all the entry's points, computed or not; false when they do not span
// a range.
bool FullXRange(const IndependentVariable& entry, double& lo, double& hi)
{
    double first = 0, last = 0;
    bool bAny = false;
    for (int i = 0; i < entry.GetGraphPoints(); ++i)
    {
        const double x = ToShown(entry.Quantity(), entry.GetGraphX(i), entry.TextUnits());
        if (!std::isfinite(x))
            continue;
        first = bAny ? std::min(first, x) : x;
        last = bAny ? std::max(last, x) : x;
        bAny = true;
    }
    if (!bAny || !(first < last))
        return false;
    lo = first;
    hi = last;
    return true;
}

// The zone model's values of dependent k at the points that have them.
void AddZoneCurve(CLinePlot& zone, const IndependentVariable& entry, int k)
{
    for (int i = entry.GetGraphPoints() - 1; i >= 0; --i)
    {
        const double x = entry.GetGraphX(i);
        const GraphPoint& p = entry.Point(i);
        const auto kk = static_cast<std::size_t>(k);
        if (p.m_error || kk >= p.m_zoneValues.size())
            continue;
        AddShownPoint(zone, entry, k, x, p.m_zoneValues[kk]);
    }
}

// A small legend in the graph's top right corner: a solid stroke for the drag-table model, a
// dashed one for the zone model, each with the model's name.
void DrawModelLegend(Canvas& dc, const Rect& graph, const std::string& model)
{
    const TextMetrics tm = dc.GetTextMetrics();
    const int lh = tm.height;
    const int stroke = 3 * tm.maxCharWidth;
    const int width = stroke + 12 * tm.maxCharWidth;
    const int left = graph.right - width - 10;
    int top = graph.top + 5;
    const struct
    {
        PenStyle style;
        const char* szName;
    } rows[] = {{PenStyle::Solid, model.c_str()}, {PenStyle::Dash, DragModelName(DragModel::Zone)}};
    for (const auto& row : rows)
    {
        const Pen old = dc.SelectPen(Pen{row.style, 1, dc.GetPen().colour});
        dc.MoveTo(left, top + lh / 2);
        dc.LineTo(left + stroke, top + lh / 2);
        dc.SelectPen(old);
        Rect text{left + stroke + tm.maxCharWidth / 2, top, graph.right - 5, top + lh};
        dc.DrawText(row.szName, text,
                    DrawTextFlags::Left | DrawTextFlags::SingleLine | DrawTextFlags::VCenter);
        top += lh;
    }
}
} // namespace

void DrawGraphs(Canvas& dc, const CKivraDoc& doc, const GraphDrawContext& ctx, ViewTextState& state)
{
    const int h = ctx.printing ? ctx.printableHeight / 4 : kScreenGraphHeight;
    Rect graph{state.textRect.left, state.textRect.top, ctx.usableWidth - 20, 0};
    graph.bottom = graph.top + h - 10;

    CPlot plot;
    CLinePlot line(sizeof(double));
    plot.AddGraphic(&line);
    // The zone model's curve beside a drag-table model's, dashed; it joins the plot only where
    // a graph has one.
    CLinePlot zone(sizeof(double));
    zone.SetPenStyle(static_cast<int>(PenStyle::Dash));
    const bool bCompare = ctx.zoneCurve && doc.GetDragModel() != DragModel::Zone;
    bool bZoneAdded = false;

    const IndependentVariable& entry = doc.GetCurrentEntry();
    const int dependents = entry.DependentCount();
    // Page 1 holds dependents 0 to 2, page p from 2 on the four from 4p - 5.
    const int k0 = ctx.printing && ctx.page >= 2 ? 4 * ctx.page - 5 : 0;
    if (k0 >= dependents)
        return;

    for (int k = k0; k < dependents; ++k)
    {
        line.Clear();
        for (int i = entry.GetGraphPoints() - 1; i >= 0; --i)
        {
            const double x = entry.GetGraphX(i);
            const GraphPoint& p = entry.Point(i);
            const double y = p.m_error ? NOT_COMPUTED : p.m_values[static_cast<std::size_t>(k)];
            AddShownPoint(line, entry, k, x, y);
        }
        if (line.PointCount() == 0)
            continue;
        zone.Clear();
        if (bCompare)
            AddZoneCurve(zone, entry, k);
        if (zone.PointCount() > 0 && !bZoneAdded)
        {
            plot.AddGraphic(&zone);
            bZoneAdded = true;
        }

        double xmin, ymin, xmax, ymax;
        plot.GetExtents(&xmin, &ymin, &xmax, &ymax);
        // The x axis spans every point from the start, computed or not, so that it does not
        // move while the points come in, nor end early when the computation was stopped.
        const bool bFullX = FullXRange(entry, xmin, xmax);
        const bool bWideX = WidenNarrowGraphRange(xmin, xmax);
        const bool bWideY = WidenNarrowGraphRange(ymin, ymax);
        plot.SetWorld(xmin, ymin, xmax, ymax);
        plot.SetAutoX(!bFullX && !bWideX);
        plot.SetAutoY(!bWideY);

        const UnitSystem units = entry.TextUnits();
        plot.SetTitles(nullptr, EntryName(entry), DependentName(entry, k));
        plot.SetLabelFormats(ShownFormat(entry, units),
                             ShownFormat(static_cast<VariableId>(entry.DependentId(k)), units));
        plot.SetOuterRect(graph.left, graph.top, graph.right, graph.bottom);
        plot.Draw(dc);
        if (zone.PointCount() > 0)
            DrawModelLegend(dc, graph, doc.GetBallistics().DragModelTitle());

        graph.Offset(0, h);
        if (ctx.printing && graph.bottom > ctx.printableHeight)
            break;
    }

    const TextMetrics tm = dc.GetTextMetrics();
    state.charWidth = tm.maxCharWidth;
    state.lineHeight = tm.height;
    state.textRect = Rect{3, 0, 19 * state.charWidth, state.lineHeight};
    state.textRect.Offset(0, graph.top + 20);
}

void DrawGraphMode(ViewContext& ctx, const CKivraDoc& doc)
{
    GraphDrawContext graph;
    graph.printing = ctx.bPrinting;
    graph.page = ctx.iPrintPage;
    graph.usableWidth = ctx.usable.cx;
    graph.printableHeight = ctx.usable.cy;
    graph.zoneCurve = ctx.bZoneCurve;
    ViewTextState state{ctx.rcText, ctx.iCharWidth, ctx.iLineHeight};
    DrawGraphs(ctx.dc, doc, graph, state);
    ctx.rcText = state.textRect;
    ctx.iCharWidth = state.charWidth;
    ctx.iLineHeight = state.lineHeight;
}
