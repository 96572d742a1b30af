#pragma once
// The canvas of the window program: the device-context semantics of Canvas.h carried out on a
// QPainter. The same class draws the screen, print preview pages, printed pages, PDF and PNG
// files, so a view looks the same on each of them.

#include "gui/qt/ScreenColours.h"
#include "platform/Canvas.h"

#include <QFont>
#include <QPainter>
#include <QRect>

#include <optional>

class CQtCanvas : public Canvas
{
public:
    // pPainter must be active. deviceSize is the printable page in pixels when printing,
    // else the size of the surface (the widget's client area, the image).
    CQtCanvas(QPainter& painter, bool bPrinting, Size deviceSize);
    ~CQtCanvas() override;

    bool IsPrinting() const override { return m_bPrinting; }
    Size GetDeviceSize() const override { return m_deviceSize; }
    // Only what falls in shown (in the painter's logical coordinates) can appear, as in the
    // paint of a scrolled window: text wholly above or below it is neither laid out nor drawn.
    // What the drawing calls answer does not change.
    void SetShownArea(const QRect& shown) { m_shown = shown; }

    Pen SelectPen(const Pen& pen) override;
    Brush SelectBrush(const Brush& brush) override;
    Font SelectFont(const Font& font) override;
    Pen GetPen() const override { return m_pen; }
    Brush GetBrush() const override { return m_brush; }
    Font GetFont() const override { return m_font; }

    ColorRef SetTextColor(ColorRef colour) override;
    ColorRef SetBkColor(ColorRef colour) override;
    BkMode SetBkMode(BkMode mode) override;
    unsigned SetTextAlign(unsigned align) override;
    unsigned GetTextAlign() const override { return m_uTextAlign; }

    void TextOut(int x, int y, std::string_view text) override;
    void TextOutClipped(int x, int y, const Rect& clip, std::string_view text) override;
    int DrawText(std::string_view text, Rect& rect, unsigned flags) override;
    Size GetTextExtent(std::string_view text) const override;
    TextMetrics GetTextMetrics() const override;

    Point MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polyline(std::span<const Point> points) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Polygon(std::span<const Point> points) override;
    void FillRect(const Rect& rect, const Brush& brush) override;
    void FrameRect(const Rect& rect, const Brush& brush) override;
    void DrawEdge(const Rect& rect, unsigned edge, unsigned sides) override;
    void SetPixel(int x, int y, ColorRef colour) override;
    void DrawBitmapAnd(int x, int y, const MonoBitmap& bitmap) override;
    double GetDeviceScale() const override;
    void BeginOwnColours(const Rect& area) override;
    void EndOwnColours() override;

    // The screen's scheme: the views' black and white (and greys between) shown in the
    // scheme's text and base colours. A printer's or an export's canvas keeps paper's.
    void SetScreenColours(const ScreenColours& colours);

    void IntersectClipRect(const Rect& rect) override;
    void RemoveClip() override;

private:
    QColor Shown(ColorRef colour) const;
    // How many device pixels stand for one pixel of a 96 dpi screen in a line pattern.
    int PatternScale() const;
    void ApplyPen();
    void ApplyBrush();
    QFont QtFont(const Font& font) const;
    // Draws one line of text with its cell's top-left corner at (x, top).
    void DrawTextLine(int x, int top, const QString& text);
    // True when the rows from top, iHeight high, lie wholly outside the shown area.
    bool Hidden(int top, int iHeight) const;

    QPainter& m_painter;
    bool m_bPrinting;
    ScreenColours m_colours;
    bool m_bOwnColours = false;
    Size m_deviceSize;
    QFont m_defaultFont;
    Pen m_pen;
    Brush m_brush;
    Font m_font;
    ColorRef m_textColour = kBlack;
    ColorRef m_bkColour = kWhite;
    BkMode m_bkMode = BkMode::Opaque;
    unsigned m_uTextAlign = 0;
    Point m_current;
    bool m_bClipped = false;
    std::optional<QRect> m_shown;
    // The widest character of the current font, measured once per font.
    mutable QString m_sMetricsFont;
    mutable int m_iMaxCharWidth = 0;
};
