/*
 * Carries out device-context style drawing on a QPainter. The canvas keeps the selected pen,
 * brush, font, colours and current position itself; pen, brush and font are handed to the painter
 * when they change, while text colours, background mode and alignment are read when text is drawn.
 * Colours, save the fixed ones of DrawEdge, go through Shown, which maps them to the screen's
 * scheme unless a drawing has asked for its own; a change of either has pen and brush applied
 * again. The painter's state is saved on construction and restored on destruction, so the painter
 * must outlive the canvas.
 */
#include "gui/qt/QtCanvas.h"

#include "gui/QtText.h"

#include <QFontMetrics>
#include <QImage>
#include <QPolygon>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{
QColor ToColor(ColorRef c)
{
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

Qt::PenStyle ToStyle(PenStyle style)
{
    switch (style)
    {
    case PenStyle::Dash:
        return Qt::DashLine;
    case PenStyle::Dot:
        return Qt::DotLine;
    case PenStyle::DashDot:
        return Qt::DashDotLine;
    case PenStyle::DashDotDot:
        return Qt::DashDotDotLine;
    case PenStyle::Null:
        return Qt::NoPen;
    case PenStyle::Solid:
        break;
    }
    return Qt::SolidLine;
}

QPolygon ToPolygon(std::span<const Point> points)
{
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& p : points)
        polygon << QPoint(p.x, p.y);
    return polygon;
}

// The 3-D colours of buttons and frames.
const QColor kHighlight(255, 255, 255);
const QColor kLight(227, 227, 227);
const QColor kShadow(160, 160, 160);
const QColor kDarkShadow(105, 105, 105);
} // namespace

CQtCanvas::CQtCanvas(QPainter& painter, bool bPrinting, Size deviceSize)
    : m_painter(painter), m_bPrinting(bPrinting), m_deviceSize(deviceSize),
      m_defaultFont(painter.font())
{
    // A clip the caller had set is switched off, in step with m_bClipped starting as false; the
    // restore in the destructor brings it back.
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    m_painter.setClipping(false);
    ApplyPen();
    ApplyBrush();
    m_painter.setFont(m_defaultFont);
}

CQtCanvas::~CQtCanvas()
{
    m_painter.restore();
}

void CQtCanvas::ApplyPen()
{
    if (m_pen.style == PenStyle::Null)
    {
        m_painter.setPen(Qt::NoPen);
        return;
    }
    const int iWidth = m_pen.width <= 0 ? 1 : m_pen.width;
    // A styled pen wider than one pixel draws solid, as on the classic device context.
    const Qt::PenStyle style = iWidth > 1 ? Qt::SolidLine : ToStyle(m_pen.style);
    QPen pen(QBrush(Shown(m_pen.colour)), iWidth, style, Qt::FlatCap, Qt::MiterJoin);
    if (iWidth == 1)
    {
        pen.setWidth(0); // cosmetic: exactly one device pixel whatever the transformation
        // A cosmetic pattern counts device pixels: on a 600 dpi page its dots run together
        // into a solid line. Keep the dots and dashes as long as on a screen of 96 dpi.
        const int iScale = PatternScale();
        if (style != Qt::SolidLine && iScale > 1)
        {
            // The pattern lists dashes and gaps in turn, in units of the pen's width, so one
            // factor stretches both and keeps their proportion.
            QList<qreal> pattern = pen.dashPattern();
            for (qreal& d : pattern)
                d *= iScale;
            pen.setDashPattern(pattern);
        }
    }
    m_painter.setPen(pen);
}

int CQtCanvas::PatternScale() const
{
    const QPaintDevice* pDevice = m_painter.device();
    const int iDpi = pDevice ? pDevice->logicalDpiX() : 96;
    // Rounded to the nearest whole factor and never below 1: 600 dpi gives 648 / 96 = 6, 144 dpi
    // gives 2, and 120 dpi stays at 1.
    return iDpi > 96 ? (iDpi + 48) / 96 : 1;
}

void CQtCanvas::ApplyBrush()
{
    if (m_brush.style == BrushStyle::Null)
        m_painter.setBrush(Qt::NoBrush);
    else
        m_painter.setBrush(QBrush(Shown(m_brush.colour)));
}

// Starts from the default font, so an empty face or a height of 0 or less keeps what that font
// has. Weight knows two steps: 600 and up is bold, anything lower normal.
QFont CQtCanvas::QtFont(const Font& font) const
{
    QFont f = m_defaultFont;
    if (!font.face.empty())
        f.setFamily(QString::fromStdString(font.face));
    if (font.height > 0)
        f.setPixelSize(font.height);
    f.setWeight(font.weight >= 600 ? QFont::Bold : QFont::Normal);
    f.setItalic(font.italic);
    return f;
}

// Gives back the pen it replaces, so that a caller can select it again when done; SelectBrush and
// SelectFont do the same.
Pen CQtCanvas::SelectPen(const Pen& pen)
{
    const Pen old = m_pen;
    m_pen = pen;
    ApplyPen();
    return old;
}

Brush CQtCanvas::SelectBrush(const Brush& brush)
{
    const Brush old = m_brush;
    m_brush = brush;
    ApplyBrush();
    return old;
}

Font CQtCanvas::SelectFont(const Font& font)
{
    const Font old = m_font;
    m_font = font;
    // This plain description stands for the painter's original font, taken as it is. Going through
    // QtFont would force normal weight and upright letters on it.
    const bool bDefault =
        font.face.empty() && font.height == 0 && font.weight == 400 && !font.italic;
    m_painter.setFont(bDefault ? m_defaultFont : QtFont(font));
    return old;
}

ColorRef CQtCanvas::SetTextColor(ColorRef colour)
{
    return std::exchange(m_textColour, colour);
}
ColorRef CQtCanvas::SetBkColor(ColorRef colour)
{
    return std::exchange(m_bkColour, colour);
}
BkMode CQtCanvas::SetBkMode(BkMode mode)
{
    return std::exchange(m_bkMode, mode);
}
unsigned CQtCanvas::SetTextAlign(unsigned align)
{
    return std::exchange(m_uTextAlign, align);
}

void CQtCanvas::DrawTextLine(int x, int top, const QString& text)
{
    const QFontMetrics fm = m_painter.fontMetrics();
    if (m_bkMode == BkMode::Opaque)
        m_painter.fillRect(QRect(x, top, fm.horizontalAdvance(text), fm.height()),
                           Shown(m_bkColour));
    // Qt draws text in the painter's pen, so the selected one is swapped out and put back; without
    // that, the next line or outline would come out in the text's colour.
    const QPen old = m_painter.pen();
    m_painter.setPen(Shown(m_textColour));
    m_painter.drawText(QPoint(x, top + fm.ascent()), text);
    m_painter.setPen(old);
}

bool CQtCanvas::Hidden(int top, int iHeight) const
{
    return m_shown && (top + iHeight <= m_shown->top() || top > m_shown->bottom());
}

void CQtCanvas::TextOut(int x, int y, std::string_view text)
{
    const QFontMetrics fm = m_painter.fontMetrics();
    // Baseline serves as the mask for the vertical bits and Center for the horizontal ones, so the
    // masked value is compared as a whole. Afterwards y is the top of the text cell: with an
    // ascent of 12, a baseline at 100 gives 88.
    const unsigned uVert = m_uTextAlign & TextAlign::Baseline;
    if (uVert == TextAlign::Baseline)
        y -= fm.ascent();
    else if (uVert == TextAlign::Bottom)
        y -= fm.height();
    // Tested before the text is converted and measured, so lines scrolled out of view cost little.
    if (Hidden(y, fm.height()))
        return;
    const QString s = MessageToQ(text);
    const int iWidth = fm.horizontalAdvance(s);
    const unsigned uHorz = m_uTextAlign & TextAlign::Center;
    // Text 50 wide placed at x = 100 starts at 75 when centred and at 50 when right-aligned.
    if (uHorz == TextAlign::Center)
        x -= iWidth / 2;
    else if (uHorz == TextAlign::Right)
        x -= iWidth;
    DrawTextLine(x, y, s);
}

void CQtCanvas::TextOutClipped(int x, int y, const Rect& clip, std::string_view text)
{
    // The restore brings back the earlier clip, so m_bClipped needs no change here. A clip already
    // in force is narrowed, never widened.
    m_painter.save();
    const QRect r(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top);
    m_painter.setClipRect(r, m_bClipped ? Qt::IntersectClip : Qt::ReplaceClip);
    TextOut(x, y, text);
    m_painter.restore();
}

// Splits the text into lines first, then either measures or draws them, so both uses agree on the
// breaks. The result is the height of all lines in either case.
int CQtCanvas::DrawText(std::string_view text, Rect& rect, unsigned flags)
{
    const QString s = MessageToQ(text);
    const QFontMetrics fm = m_painter.fontMetrics();
    const bool bSingle = (flags & DrawTextFlags::SingleLine) != 0;

    QStringList lines;
    if (bSingle)
        lines << QString(s).replace(QLatin1Char('\n'), QLatin1Char(' '));
    else if (flags & DrawTextFlags::WordBreak)
    {
        // Breaks between words so that every line fits the rectangle's width.
        const int iWidth = std::max(1, rect.right - rect.left);
        for (const QString& paragraph : s.split(QLatin1Char('\n')))
        {
            QString line;
            for (const QString& word : paragraph.split(QLatin1Char(' ')))
            {
                const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
                // The test for an empty line lets a word wider than the rectangle stand on a line
                // of its own, with no blank line before it. With room for 10 characters of equal
                // width, "one two three" becomes "one two" and "three".
                if (!line.isEmpty() && fm.horizontalAdvance(candidate) > iWidth)
                {
                    lines << line;
                    line = word;
                }
                else
                    line = candidate;
            }
            // The last words are still pending here. An empty paragraph adds an empty line, so
            // blank lines keep their height.
            lines << line;
        }
    }
    else
        lines = s.split(QLatin1Char('\n'));

    const int iHeight = fm.height() * static_cast<int>(lines.size());
    // Measuring draws nothing and changes only right and bottom. The new right follows the widest
    // line, so it can lie inside the old one, or beyond it when a single word is too wide.
    if (flags & DrawTextFlags::CalcRect)
    {
        int iTextWidth = 0;
        for (const QString& line : lines)
            iTextWidth = std::max(iTextWidth, fm.horizontalAdvance(line));
        rect.right = rect.left + iTextWidth;
        rect.bottom = rect.top + iHeight;
        return iHeight;
    }

    int iTop = rect.top;
    // Only a single line is placed vertically; several lines start at the top. A font 16 high in a
    // rectangle 30 high leaves 7 above it.
    if (bSingle && (flags & DrawTextFlags::VCenter))
        iTop = rect.top + (rect.bottom - rect.top - fm.height()) / 2;
    else if (bSingle && (flags & DrawTextFlags::Bottom))
        iTop = rect.bottom - fm.height();
    if (Hidden(iTop, iHeight))
        return iHeight;

    m_painter.save();
    if (!(flags & DrawTextFlags::NoClip))
        m_painter.setClipRect(
            QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
            m_bClipped ? Qt::IntersectClip : Qt::ReplaceClip);
    for (const QString& line : lines)
    {
        const int iWidth = fm.horizontalAdvance(line);
        int x = rect.left;
        if (flags & DrawTextFlags::Center)
            x = rect.left + (rect.right - rect.left - iWidth) / 2;
        else if (flags & DrawTextFlags::Right)
            x = rect.right - iWidth;
        DrawTextLine(x, iTop, line);
        iTop += fm.height();
    }
    m_painter.restore();
    return iHeight;
}

Size CQtCanvas::GetTextExtent(std::string_view text) const
{
    const QFontMetrics fm = m_painter.fontMetrics();
    return Size{fm.horizontalAdvance(MessageToQ(text)), fm.height()};
}

TextMetrics CQtCanvas::GetTextMetrics() const
{
    const QFontMetrics fm = m_painter.fontMetrics();
    TextMetrics tm;
    tm.ascent = fm.ascent();
    tm.descent = fm.descent();
    tm.height = tm.ascent + tm.descent;
    tm.aveCharWidth = fm.averageCharWidth();
    // The widest character of the 8-bit character set the program writes, not of every glyph
    // the font holds: a font's few very wide symbols would spread a table over several pages.
    const QString key = m_painter.font().key();
    // The loop measures 190 characters, 32 to 126 and 161 to 255, so its result is kept until the
    // font's key changes. The characters left out are control characters and the no-break space.
    if (key != m_sMetricsFont)
    {
        m_sMetricsFont = key;
        m_iMaxCharWidth = 0;
        for (int c = 32; c < 256; ++c)
            if (c < 127 || c > 160)
                m_iMaxCharWidth = std::max(m_iMaxCharWidth, fm.horizontalAdvance(QChar(c)));
    }
    tm.maxCharWidth = m_iMaxCharWidth;
    tm.externalLeading = fm.leading();
    return tm;
}

Point CQtCanvas::MoveTo(int x, int y)
{
    return std::exchange(m_current, Point{x, y});
}

void CQtCanvas::LineTo(int x, int y)
{
    const Point from = m_current;
    // The position moves even when nothing is drawn, since the next LineTo starts from it. The
    // return for equal points also keeps iSteps above zero for the division further down.
    m_current = Point{x, y};
    if ((from.x == x && from.y == y) || m_pen.style == PenStyle::Null)
        return;
    // A flat-capped aliased line covers the lower end of its longer axis and stops short of
    // the higher one. The device context's rule is to cover the start and leave out the end,
    // so a line running towards the lower end moves one step back along itself.
    const int dx = x - from.x;
    const int dy = y - from.y;
    const int iSteps = std::max(std::abs(dx), std::abs(dy));
    const bool bBackward = std::abs(dx) >= std::abs(dy) ? dx < 0 : dy < 0;
    if (!bBackward)
    {
        m_painter.drawLine(QPoint(from.x, from.y), QPoint(x, y));
        return;
    }
    // One step along the longer axis, against the line's direction. From (10, 0) to (0, 0) the
    // step is (1, 0), so the line runs from 11 to 1 and covers columns 1 to 10: the start is
    // painted, the end at 0 is not.
    const QPointF back(-static_cast<double>(dx) / iSteps, -static_cast<double>(dy) / iSteps);
    m_painter.drawLine(QPointF(from.x, from.y) + back, QPointF(x, y) + back);
}

void CQtCanvas::Polyline(std::span<const Point> points)
{
    if (points.size() < 2)
        return;
    // LineTo works from m_current, so the position is borrowed for the segments and put back: a
    // Polyline leaves it where it was. With a one-pixel pen each segment's end is covered by the
    // next one's start, and the final point stays unpainted.
    const Point saved = m_current;
    m_current = points[0];
    for (std::size_t i = 1; i < points.size(); ++i)
        LineTo(points[i].x, points[i].y);
    m_current = saved;
}

void CQtCanvas::Rectangle(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    if (m_pen.style == PenStyle::Null)
    {
        // Without an outline the fill stops one column and one row earlier: left 0 and right 10
        // fill columns 0 to 8.
        if (m_brush.style != BrushStyle::Null)
            m_painter.fillRect(QRect(left, top, right - left - 1, bottom - top - 1),
                               Shown(m_brush.colour));
        return;
    }
    // The one-pixel outline of a QRect reaches one pixel past its size, hence the 1 taken off:
    // left 0 and right 10 give a width of 9 and an outline on columns 0 to 9, leaving out right
    // itself.
    m_painter.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

void CQtCanvas::Ellipse(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    m_painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void CQtCanvas::Polygon(std::span<const Point> points)
{
    // Two points are enough to draw an outline. The figure is closed by drawPolygon, so the first
    // point need not be repeated, and odd-even filling leaves an area enclosed twice empty.
    if (points.size() < 2)
        return;
    m_painter.drawPolygon(ToPolygon(points), Qt::OddEvenFill);
}

void CQtCanvas::FillRect(const Rect& rect, const Brush& brush)
{
    if (brush.style == BrushStyle::Null || rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    // Uses the brush passed in, not the selected one, and draws no outline. Here the QRect has the
    // full width, as a fill covers left up to right - 1.
    m_painter.fillRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                       Shown(brush.colour));
}

void CQtCanvas::FrameRect(const Rect& rect, const Brush& brush)
{
    if (brush.style == BrushStyle::Null || rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    const QColor c = Shown(brush.colour);
    const int w = rect.right - rect.left;
    const int h = rect.bottom - rect.top;
    // Four strips one pixel thick just inside the rectangle, whatever pen is selected.
    m_painter.fillRect(QRect(rect.left, rect.top, w, 1), c);
    m_painter.fillRect(QRect(rect.left, rect.bottom - 1, w, 1), c);
    m_painter.fillRect(QRect(rect.left, rect.top, 1, h), c);
    m_painter.fillRect(QRect(rect.right - 1, rect.top, 1, h), c);
}

void CQtCanvas::DrawEdge(const Rect& rect, unsigned edge, unsigned sides)
{
    // Outer border first, then the inner one a pixel further in. Each border has a colour for
    // its top-left and one for its bottom-right sides.
    Rect r = rect;
    // Paints the chosen sides and then shrinks r on all four, even those not painted, so the inner
    // border keeps its place: for 0 to 10 the outer one lies on 0 and 9, the inner on 1 and 8.
    // Bottom and right come last and own the corners they share with the other sides.
    auto border = [&](const QColor& topLeft, const QColor& bottomRight)
    {
        const int w = r.right - r.left;
        const int h = r.bottom - r.top;
        if (w <= 0 || h <= 0)
            return;
        if (sides & EdgeSides::Top)
            m_painter.fillRect(QRect(r.left, r.top, w, 1), topLeft);
        if (sides & EdgeSides::Left)
            m_painter.fillRect(QRect(r.left, r.top, 1, h), topLeft);
        if (sides & EdgeSides::Bottom)
            m_painter.fillRect(QRect(r.left, r.bottom - 1, w, 1), bottomRight);
        if (sides & EdgeSides::Right)
            m_painter.fillRect(QRect(r.right - 1, r.top, 1, h), bottomRight);
        r = Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    };
    // Raised is tested first and wins when both flags of a pair are set. Without an outer flag r
    // has not shrunk, and the inner border lies on the rectangle's own edge.
    if (edge & Edge::RaisedOuter)
        border(kLight, kDarkShadow);
    else if (edge & Edge::SunkenOuter)
        border(kShadow, kHighlight);
    if (edge & Edge::RaisedInner)
        border(kHighlight, kShadow);
    else if (edge & Edge::SunkenInner)
        border(kDarkShadow, kLight);
}

void CQtCanvas::SetPixel(int x, int y, ColorRef colour)
{
    m_painter.fillRect(QRect(x, y, 1, 1), Shown(colour));
}

void CQtCanvas::DrawBitmapAnd(int x, int y, const MonoBitmap& bitmap)
{
    // A bitmap with fewer pixels than its size claims is not drawn at all, as the loop below
    // visits every row and column.
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() <
            static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height))
        return;
    // AND with white keeps what is underneath; only the black pixels leave a mark.
    const QRgb ink = Shown(kBlack).rgb();
    QImage image(bitmap.width, bitmap.height, QImage::Format_ARGB32);
    for (int row = 0; row < bitmap.height; ++row)
    {
        auto* pLine = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int col = 0; col < bitmap.width; ++col)
            pLine[col] = bitmap.IsWhite(col, row) ? qRgba(0, 0, 0, 0) : ink;
    }
    // The scale is the number of bitmap pixels to one logical unit: 200 pixels at scale 2 take up
    // 100 units, so a finer bitmap gains detail and not size.
    if (bitmap.scale == 1.0)
        m_painter.drawImage(QPoint(x, y), image);
    else
        m_painter.drawImage(QRectF(x, y, bitmap.width / bitmap.scale, bitmap.height / bitmap.scale),
                            image);
}

double CQtCanvas::GetDeviceScale() const
{
    // The painter's whole transformation: the screen's scale, a printer's resolution and the
    // page's own scaling together.
    const QTransform t = m_painter.deviceTransform();
    // The length of the horizontal unit vector once transformed, which a rotation does not change:
    // m11 = 0 and m12 = 2 still give 2. Reductions and results that are not finite are answered
    // with 1.
    const double dScale = std::hypot(t.m11(), t.m12());
    return std::isfinite(dScale) && dScale > 1.0 ? dScale : 1.0;
}

void CQtCanvas::IntersectClipRect(const Rect& rect)
{
    const QRect r(rect.left, rect.top, std::max(0, rect.right - rect.left),
                  std::max(0, rect.bottom - rect.top));
    // The first clip replaces and later ones intersect, so the area can only shrink until
    // RemoveClip. A rectangle with its sides reversed counts as empty.
    m_painter.setClipRect(r, m_bClipped ? Qt::IntersectClip : Qt::ReplaceClip);
    m_bClipped = true;
}

void CQtCanvas::RemoveClip()
{
    m_painter.setClipping(false);
    m_bClipped = false;
}

QColor CQtCanvas::Shown(ColorRef colour) const
{
    // Pen and brush hold the colour this gave when they were applied, so whatever changes its
    // answer must call ApplyPen and ApplyBrush again.
    return m_bOwnColours ? ToColor(colour) : m_colours.Show(colour);
}

void CQtCanvas::SetScreenColours(const ScreenColours& colours)
{
    m_colours = colours;
    ApplyPen();
    ApplyBrush();
}

void CQtCanvas::BeginOwnColours(const Rect& area)
{
    // Does nothing unless the scheme is dark. Calls do not nest: a second one is ignored, and the
    // first EndOwnColours returns to the scheme.
    if (!m_colours.bDark || m_bOwnColours)
        return;
    // Paper under the drawing's own colours, so that they read as on a page.
    m_painter.fillRect(QRect(area.left, area.top, std::max(0, area.right - area.left),
                             std::max(0, area.bottom - area.top)),
                       Qt::white);
    m_bOwnColours = true;
    ApplyPen();
    ApplyBrush();
}

void CQtCanvas::EndOwnColours()
{
    if (!m_bOwnColours)
        return;
    m_bOwnColours = false;
    ApplyPen();
    ApplyBrush();
}
