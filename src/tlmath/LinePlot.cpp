/*
 * Draws the scatter plot first, then joins its device points with one connected line.
 */
#include "tlmath/LinePlot.h"

#include "platform/Assert.h"

void CLinePlot::Draw(Canvas& dc)
{
    CScatterPlot::Draw(dc);
    TL_ASSERT(m_iLineType == 0);
    const CArrayInt& points = DevicePoints();
    // The points are stored as x, y pairs, so four values make the two points a line needs.
    if (m_iLineType != 0 || points.GetSize() < 4)
        return;
    const Pen old = dc.SelectPen(Pen{static_cast<PenStyle>(m_iPenStyle), 1, m_crColor});
    dc.MoveTo(points[0], points[1]);
    for (unsigned i = 2; i + 1 < points.GetSize(); i += 2)
        dc.LineTo(points[i], points[i + 1]);
    dc.SelectPen(old);
}
