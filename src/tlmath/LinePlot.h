#pragma once
// A scatter plot whose points are also joined, in data order, by straight lines.

#include "tlmath/Scatter.h"

class CLinePlot : public CScatterPlot
{
public:
    explicit CLinePlot(int iVSize = sizeof(double)) : CScatterPlot(iVSize) {}

    void Draw(Canvas& dc) override;

    // 0 joins consecutive points by straight lines; no other kind exists.
    int GetLineType() const { return m_iLineType; }
    void SetLineType(int lineType) { m_iLineType = lineType; }
    // The pen style of the joining lines (PenStyle values).
    int GetPenStyle() const { return m_iPenStyle; }
    void SetPenStyle(int penStyle) { m_iPenStyle = penStyle; }

private:
    int m_iLineType = 0;
    int m_iPenStyle = 0;
};
