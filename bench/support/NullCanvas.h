/*
 * Pens, brushes, fonts and the current position are stored and handed back as on a real device,
 * while colours, text and clipping leave no trace. Text measurements come from a fixed cell of 8
 * by 16, so layout code gets the same sizes whatever font is selected. Drawing calls add to one
 * running total, read through Figures().
 */
#pragma once
// A canvas that draws nothing and only counts the figures it is asked for, so that a benchmark
// of a paint measures the view's own work and not a rasteriser.

#include "platform/Canvas.h"

#include <utility>

class NullCanvas : public Canvas
{
public:
    bool IsPrinting() const override { return false; }
    Size GetDeviceSize() const override { return Size{1000, 800}; }
    // Returns the pen that was selected before, so a caller that saves and restores it gets its
    // own pen back.
    Pen SelectPen(const Pen& pen) override { return std::exchange(m_pen, pen); }
    Brush SelectBrush(const Brush& brush) override { return std::exchange(m_brush, brush); }
    Font SelectFont(const Font& font) override { return std::exchange(m_font, font); }
    Pen GetPen() const override { return m_pen; }
    Brush GetBrush() const override { return m_brush; }
    Font GetFont() const override { return m_font; }
    // No colour is kept, so the result is the argument itself and not the previous colour.
    ColorRef SetTextColor(ColorRef c) override { return c; }
    ColorRef SetBkColor(ColorRef c) override { return c; }
    BkMode SetBkMode(BkMode m) override { return m; }
    unsigned SetTextAlign(unsigned a) override { return a; }
    unsigned GetTextAlign() const override { return 0; }
    void TextOut(int, int, std::string_view) override {}
    void TextOutClipped(int, int, const Rect&, std::string_view) override {}
    // Leaves the rectangle as it was and reports one line's height, even for text that would wrap.
    int DrawText(std::string_view, Rect&, unsigned) override { return 16; }
    Size GetTextExtent(std::string_view text) const override
    {
        // Counts bytes, not glyphs: "1000" measures 32 by 16.
        return Size{static_cast<int>(text.size()) * 8, 16};
    }
    TextMetrics GetTextMetrics() const override { return TextMetrics{16, 13, 3, 8, 10, 0}; }
    Point MoveTo(int x, int y) override { return std::exchange(m_pos, Point{x, y}); }
    void LineTo(int x, int y) override
    {
        m_pos = Point{x, y};
        ++m_iFigures;
    }
    // One call is one figure, however many points it has, whereas a path drawn with LineTo counts
    // every segment.
    void Polyline(std::span<const Point>) override { ++m_iFigures; }
    void Rectangle(int, int, int, int) override { ++m_iFigures; }
    void Ellipse(int, int, int, int) override { ++m_iFigures; }
    void Polygon(std::span<const Point>) override { ++m_iFigures; }
    void FillRect(const Rect&, const Brush&) override { ++m_iFigures; }
    void FrameRect(const Rect&, const Brush&) override { ++m_iFigures; }
    void DrawEdge(const Rect&, unsigned, unsigned) override { ++m_iFigures; }
    void SetPixel(int, int, ColorRef) override { ++m_iFigures; }
    void DrawBitmapAnd(int, int, const MonoBitmap&) override { ++m_iFigures; }
    void IntersectClipRect(const Rect&) override {}
    void RemoveClip() override {}

    long Figures() const { return m_iFigures; }

private:
    Pen m_pen;
    Brush m_brush;
    Font m_font;
    Point m_pos;
    // Never reset, so it keeps growing over repeated paints on the same canvas.
    long m_iFigures = 0;
};
