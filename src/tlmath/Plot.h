#pragma once
// A plot: lays out a plot area inside its outer rectangle, takes the common world extent of
// its graphics (or its own world window per axis), draws the axes with rounded tick steps and
// dotted grid lines, then its graphics and its three titles. It does not own its graphics.

#include "tlmath/Graphic.h"

#include <optional>
#include <string>

class CPlot : public CGraphic
{
public:
    CPlot() = default;
    ~CPlot() override = default;

    void Draw(Canvas& dc) override;

    using CGraphic::GetExtents;
    // The union of the graphics' double extents; true when it is not empty in both directions.
    bool GetExtents(double* pdXmin, double* pdYmin, double* pdXmax, double* pdYmax) override;

    // Puts the graphic at the head of the list (newest first).
    void AddGraphic(CGraphic* grphcNew);
    CGraphic* GetGraphics() const { return m_pGraphics; }

    // Null for no text.
    void SetTitles(const char* title, const char* xTitle, const char* yTitle);
    // printf formats of the tick labels; null means "%.2G".
    void SetLabelFormats(const char* xFormat, const char* yFormat);

    // True: the axis range comes from the graphics' data; false: from SetWorld.
    void SetAutoX(bool autoX) { m_bAutoX = autoX; }
    void SetAutoY(bool autoY) { m_bAutoY = autoY; }
    bool GetAutoX() const { return m_bAutoX; }
    bool GetAutoY() const { return m_bAutoY; }

    // Where the whole plot with its labels goes, in device units.
    void SetOuterRect(int left, int top, int right, int bottom)
    {
        m_rcOuter = Rect{left, top, right, bottom};
    }
    Rect GetOuterRect() const { return m_rcOuter; }

    // The tick step for an axis from a to b: 1, 2 or 5 times a power of ten, about a fifteenth
    // of the range; 0 for an empty range.
    static double NiceStep(double a, double b);
    // Formats the tick at cur into label and returns the next tick. On the first call of a loop
    // (cur == from) cur first moves to the first tick. A next tick exactly at `to` is passed
    // over, and one within half a step of zero is exactly zero.
    static double NextTick(double from, double to, double& cur, std::string& label,
                           const char* format);

private:
    void DrawAxes(Canvas& dc, double xmin, double ymin, double xmax, double ymax);
    void DrawTitles(Canvas& dc);

    CGraphic* m_pGraphics = nullptr;
    bool m_bAutoX = true;
    bool m_bAutoY = true;
    std::optional<std::string> m_title;
    std::optional<std::string> m_xTitle;
    std::optional<std::string> m_yTitle;
    std::optional<std::string> m_xFormat;
    std::optional<std::string> m_yFormat;
    Rect m_rcOuter{0, 0, 100, 100};
};
