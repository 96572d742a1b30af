#pragma once
// A canvas that draws nothing and measures text as another one does: a drawing run on it first
// tells how far it reaches (the text rectangle it leaves), so that a page can be laid out
// before anything of it is drawn. Pens, brushes, colours and alignment are kept on this canvas
// alone; text is measured in the other canvas's font.

#include "platform/Canvas.h"

class MeasuringCanvas : public Canvas
{
public:
    explicit MeasuringCanvas(Canvas& measures)
        : m_measures(measures), m_pen(measures.GetPen()), m_brush(measures.GetBrush()),
          m_font(measures.GetFont()), m_align(measures.GetTextAlign())
    {
    }

    bool IsPrinting() const override { return m_measures.IsPrinting(); }
    Size GetDeviceSize() const override { return m_measures.GetDeviceSize(); }
    double GetDeviceScale() const override { return m_measures.GetDeviceScale(); }

    Pen SelectPen(const Pen& pen) override { return Swap(m_pen, pen); }
    Brush SelectBrush(const Brush& brush) override { return Swap(m_brush, brush); }
    Font SelectFont(const Font& font) override { return Swap(m_font, font); }
    Pen GetPen() const override { return m_pen; }
    Brush GetBrush() const override { return m_brush; }
    Font GetFont() const override { return m_font; }

    ColorRef SetTextColor(ColorRef colour) override { return Swap(m_text, colour); }
    ColorRef SetBkColor(ColorRef colour) override { return Swap(m_back, colour); }
    BkMode SetBkMode(BkMode mode) override { return Swap(m_mode, mode); }
    unsigned SetTextAlign(unsigned align) override { return Swap(m_align, align); }
    unsigned GetTextAlign() const override { return m_align; }

    void TextOut(int, int, std::string_view) override {}
    void TextOutClipped(int, int, const Rect&, std::string_view) override {}
    int DrawText(std::string_view text, Rect& rect, unsigned flags) override
    {
        // Measured by the other canvas, which draws nothing for CalcRect.
        Rect measured = rect;
        const int height = m_measures.DrawText(text, measured, flags | DrawTextFlags::CalcRect);
        if (flags & DrawTextFlags::CalcRect)
            rect = measured;
        return height;
    }
    Size GetTextExtent(std::string_view text) const override
    {
        return m_measures.GetTextExtent(text);
    }
    TextMetrics GetTextMetrics() const override { return m_measures.GetTextMetrics(); }

    Point MoveTo(int x, int y) override { return Swap(m_position, Point{x, y}); }
    void LineTo(int x, int y) override { m_position = Point{x, y}; }
    void Polyline(std::span<const Point>) override {}
    void Rectangle(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void Polygon(std::span<const Point>) override {}
    void FillRect(const Rect&, const Brush&) override {}
    void FrameRect(const Rect&, const Brush&) override {}
    void DrawEdge(const Rect&, unsigned, unsigned) override {}
    void SetPixel(int, int, ColorRef) override {}
    void DrawBitmapAnd(int, int, const MonoBitmap&) override {}
    void IntersectClipRect(const Rect&) override {}
    void RemoveClip() override {}

private:
    template <typename T> static T Swap(T& held, const T& now)
    {
        const T old = held;
        held = now;
        return old;
    }

    Canvas& m_measures;
    Pen m_pen;
    Brush m_brush;
    Font m_font;
    ColorRef m_text = kBlack;
    ColorRef m_back = kWhite;
    BkMode m_mode = BkMode::Opaque;
    unsigned m_align = 0;
    Point m_position;
};
