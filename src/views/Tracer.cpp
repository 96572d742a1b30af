#include "views/Tracer.h"

#include "document/TargetSettings.h"
#include "engine/Ballistics.h"
#include "platform/Canvas.h"
#include "platform/PixelMath.h"
#include "tlmath/Units.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kHalfMoa = Units::MoaToRadians(0.5);
constexpr double kNearest = 0.1; // metres: no mark nearer than this

void AutoRanges(const TargetSettings& target, bool bFront, double end, std::vector<double>& out)
{
    const double stop = target.m_dTracerStart - 0.01;
    const double beyond = target.m_dTargetRange - 0.01;
    // Steps of a hundredth of the range, at least 0.1 m: dense near the shooter, where the path
    // curves most on the screen. Marks nearer than 0.1 m are never drawn, so the walk ends
    // there; every comparison fails for NaN, which ends it as well.
    for (double r = end; r >= stop && r > kNearest; r -= std::max(kNearest, r / 100))
    {
        if (!bFront && !(r > beyond))
            break;
        out.push_back(r);
    }
}

void GridRanges(const TargetSettings& target, bool bFront, double end, std::vector<double>& out)
{
    const double step = target.m_dTracerIncrement;
    const double range = target.m_dTargetRange;
    const double start = target.m_dTracerStart;
    // Behind the target the grid continues with its first point beyond the target.
    const bool bBeyond = !bFront && range >= start;
    const double first = bBeyond ? range + step - std::fmod(range - start, step) : start;
    const double span = bBeyond ? end - range : end - first;
    // The 0.0001 keeps the last grid point when the quotient comes out a hair below a whole
    // number, as (100 yd - 10 yd) / 1 yd does.
    double n = std::trunc(span / step + 0.0001);
    if (!(n >= 0))
        return;
    n = std::min(n, static_cast<double>(kMaxTracerPoints));
    for (int j = static_cast<int>(n); j >= 0; --j)
        out.push_back(first + j * step);
}
} // namespace

std::vector<double> TracerRanges(const TargetSettings& target, bool bFront)
{
    std::vector<double> ranges;
    const double range = target.m_dTargetRange;
    double end;
    if (bFront)
        end = target.m_bStopAtTarget ? range : std::min(range, target.m_dTracerStop);
    else
    {
        if (target.m_dTracerStop < range)
            return ranges;
        end = target.m_dTracerStop;
    }
    if (target.m_bAutoIncrement)
        AutoRanges(target, bFront, end, ranges);
    else
        GridRanges(target, bFront, end, ranges);
    return ranges;
}

void DrawTracer(Canvas& dc, const TargetTransform& t, const Ballistics& ballistics,
                const TargetSettings& target, double fov, bool bFront)
{
    const std::vector<double> ranges = TracerRanges(target, bFront);
    if (ranges.empty())
        return;

    const Brush oldBrush = dc.SelectBrush(SolidBrush(Rgb(255, 0, 0)));
    const Pen circlePen{PenStyle::Solid, 1, Rgb(128, 0, 0)};
    const Pen crossPen{PenStyle::Solid, 1, Rgb(255, 0, 0)};
    const int style = target.m_iTracerStyle;
    const Pen oldPen = style == 0   ? dc.SelectPen(circlePen)
                       : style == 1 ? dc.SelectPen(crossPen)
                                    : dc.GetPen();

    Ballistics b(ballistics);
    const double limit =
        (target.m_bStopAtTarget ? target.m_dTargetRange : target.m_dTracerStop) + 1e-10;
    const double s = t.scale;
    const int c = TruncPixel(kHalfMoa * s);
    const int half = TruncPixel(0.5 * fov * s);
    const int left = t.x - half;
    const int top = t.y - half;
    const int right = t.x + half;
    const int bottom = t.y + half;
    const double calibre = b.GetCartridge().GetCalibre();

    // The marks a block at a time: the engine works out the rows of a block side by side.
    constexpr std::size_t BLOCK = 256;
    double aRange[BLOCK];
    Ballistics::CardRow aRow[BLOCK];
    std::size_t next = 0;
    while (next < ranges.size())
    {
        std::size_t count = 0;
        for (; next < ranges.size() && count < BLOCK; ++next)
            if (ranges[next] > kNearest && ranges[next] <= limit)
                aRange[count++] = ranges[next];
        b.RangeCard({aRange, count}, {aRow, count});
        for (std::size_t i = 0; i < count; ++i)
        {
            const Ballistics::CardRow& row = aRow[i];
            if (!row.bOk)
                continue;
            const double r = row.dRange;
            // Small angles: the ratios serve as angles without an arc tangent.
            const double h = row.dWindage / r + target.m_dWindageSetting;
            const double v = -row.dHeight / r;
            const int px = t.x + TruncPixel(h * s);
            const int py = t.y + TruncPixel(v * s);
            if (!(px > left && px < right && py > top && py < bottom))
                continue;
            if (style == 1)
            {
                dc.MoveTo(px - c, py);
                dc.LineTo(px + c + 1, py);
                dc.MoveTo(px, py - c);
                dc.LineTo(px, py + c + 1);
            }
            else
            {
                const int q = std::max(1, TruncPixel(0.5 * (calibre / r) * s));
                dc.Ellipse(px - q, py - q, px + q, py + q);
            }
        }
    }

    if (style == 0 || style == 1)
        dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}
