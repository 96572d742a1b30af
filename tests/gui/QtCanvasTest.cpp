// The Qt canvas keeps the device-context rules on real pixels: figures cover their left and
// top edges but not the right and bottom ones, lines leave out their end point.

#include "gui/qt/QtCanvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace
{
// Differs from both the default black pen and the default white brush, so outline and fill alike
// count as touched. The alpha byte is set because pixels are compared with theirs forced to FF.
constexpr QRgb kGrey = 0xFF808080;

// An image with a painter open on it. The image is declared before the painter and so is destroyed
// after it, as a painter must not outlive its device.
struct Surface
{
    Surface() : image(60, 60, QImage::Format_RGB32)
    {
        image.fill(kGrey);
        painter.begin(&image);
    }
    ~Surface() { painter.end(); }
    QRgb At(int x, int y)
    {
        // Ending the painter completes the drawing before the pixel is read. Beginning again
        // resets its pen, brush and font, so a canvas still using this painter shouldn't be relied
        // on to keep its selections after At or Touched.
        painter.end();
        const QRgb c = image.pixel(x, y);
        painter.begin(&image);
        return c | 0xFF000000;
    }
    // The box of pixels that are not the background.
    QRect Touched()
    {
        painter.end();
        // Starts as a null rectangle, which a union ignores, so the first touched pixel sets the
        // box. If nothing was drawn it stays null and equals the QRect() expected for a line of no
        // length.
        QRect r;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) | 0xFF000000) != kGrey)
                    r |= QRect(x, y, 1, 1);
        painter.begin(&image);
        return r;
    }
    QImage image;
    QPainter painter;
};
} // namespace

TEST(QtCanvas, FiguresCoverLeftTopUpToButNotRightBottom)
{
    struct Case
    {
        int iFigure; // 0 FillRect, 1 Rectangle, 2 Ellipse, 3 Rectangle without pen
        QRect touched;
    };
    // QRect built from two points includes both corners, so arguments 2, 3, 10, 8 should touch x 2
    // to 9 and y 3 to 7. Without a pen the rectangle loses one more column and row, ending at 8,
    // 6.
    const Case cases[] = {{0, QRect(QPoint(2, 3), QPoint(9, 7))},
                          {1, QRect(QPoint(2, 3), QPoint(9, 7))},
                          {2, QRect(QPoint(2, 3), QPoint(9, 7))},
                          {3, QRect(QPoint(2, 3), QPoint(8, 6))}};
    for (const Case& c : cases)
    {
        Surface s;
        {
            // The canvas lives in an inner block so that it is gone before Touched ends and
            // restarts the painter beneath it.
            CQtCanvas canvas(s.painter, false, Size{60, 60});
            switch (c.iFigure)
            {
            case 0:
                canvas.FillRect(Rect{2, 3, 10, 8}, SolidBrush(kBlack));
                break;
            case 1:
                canvas.Rectangle(2, 3, 10, 8);
                break;
            case 2:
                canvas.Ellipse(2, 3, 10, 8);
                break;
            default:
                canvas.SelectPen(Pen{PenStyle::Null, 1, kBlack});
                canvas.Rectangle(2, 3, 10, 8);
                break;
            }
        }
        EXPECT_EQ(s.Touched(), c.touched) << c.iFigure;
    }
    Surface s;
    {
        CQtCanvas canvas(s.painter, false, Size{60, 60});
        canvas.Rectangle(2, 3, 10, 8);
    }
    // The box alone can't tell an outline from a fill, so single pixels are checked: two opposite
    // corners and one inside.
    EXPECT_EQ(s.At(2, 3), 0xFF000000u); // the outline in the default black pen
    EXPECT_EQ(s.At(9, 7), 0xFF000000u);
    EXPECT_EQ(s.At(5, 5), 0xFFFFFFFFu); // filled with the default white brush
}

TEST(QtCanvas, LinesLeaveOutTheirEndPoint)
{
    struct Case
    {
        Point from;
        Point to;
        QRect touched;
    };
    // Each line is tried in both directions, since the missing pixel must follow the end point and
    // not a fixed side: 5 to 15 covers 5 to 14, while 15 to 5 covers 6 to 15. The last two cases
    // are a line of one pixel and a line of none.
    const Case cases[] = {{{5, 10}, {15, 10}, QRect(QPoint(5, 10), QPoint(14, 10))},
                          {{15, 10}, {5, 10}, QRect(QPoint(6, 10), QPoint(15, 10))},
                          {{7, 20}, {7, 30}, QRect(QPoint(7, 20), QPoint(7, 29))},
                          {{7, 30}, {7, 20}, QRect(QPoint(7, 21), QPoint(7, 30))},
                          {{20, 20}, {30, 30}, QRect(QPoint(20, 20), QPoint(29, 29))},
                          {{30, 30}, {20, 20}, QRect(QPoint(21, 21), QPoint(30, 30))},
                          {{7, 20}, {8, 20}, QRect(QPoint(7, 20), QPoint(7, 20))},
                          {{7, 20}, {7, 20}, QRect()}};
    for (const Case& c : cases)
    {
        Surface s;
        {
            CQtCanvas canvas(s.painter, false, Size{60, 60});
            canvas.MoveTo(c.from.x, c.from.y);
            canvas.LineTo(c.to.x, c.to.y);
        }
        EXPECT_EQ(s.Touched(), c.touched) << c.from.x << "," << c.from.y;
    }
}

TEST(QtCanvas, StateSelectionTextAndBitmaps)
{
    Surface s;
    CQtCanvas canvas(s.painter, true, Size{60, 60});
    EXPECT_TRUE(canvas.IsPrinting());
    const Pen red{PenStyle::Solid, 2, Rgb(255, 0, 0)};
    // Selecting returns the pen that was in use before, which callers can select again to restore
    // it: first the default, then red.
    EXPECT_EQ(canvas.SelectPen(red), Pen{});
    EXPECT_EQ(canvas.SelectPen(Pen{}), red);
    EXPECT_EQ(canvas.SelectBrush(HollowBrush()), Brush{});

    const TextMetrics tm = canvas.GetTextMetrics();
    EXPECT_EQ(tm.height, tm.ascent + tm.descent);
    EXPECT_GE(tm.maxCharWidth, canvas.GetTextExtent("W").cx);
    EXPECT_GT(canvas.GetTextExtent("Range").cx, canvas.GetTextExtent("R").cx);
    // With CalcRect the call writes the text's size into the rectangle. It starts empty at 5, 5,
    // so only the differences between its edges are compared.
    Rect calc{5, 5, 5, 5};
    canvas.DrawText("Drop", calc, DrawTextFlags::CalcRect | DrawTextFlags::SingleLine);
    EXPECT_EQ(calc.right - calc.left, canvas.GetTextExtent("Drop").cx);
    EXPECT_EQ(calc.bottom - calc.top, tm.height);

    // Two pixels, 0 and 1. Combined by AND, the 0 turns its pixel black and the 1 leaves the grey
    // as it was.
    MonoBitmap bitmap{2, 1, {0, 1}};
    canvas.DrawBitmapAnd(30, 30, bitmap);
    EXPECT_EQ(s.At(30, 30), 0xFF000000u);
    EXPECT_EQ(s.At(31, 30), kGrey);
}

// A dotted line keeps visible gaps on a page of many dots per inch: a cosmetic pattern counted
// in device pixels would run together into a solid line there.
TEST(QtCanvas, DottedLinesStayDottedAtPrinterResolution)
{
    const auto longestGap = [](int iDpi)
    {
        QImage image(400, 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        // Converts dots per inch to the dots per metre Qt stores, rounded to the nearest: 96 gives
        // 3780. It is set before the painter begins, so the drawing sees the intended resolution.
        const int iDotsPerMetre = static_cast<int>(iDpi / 0.0254 + 0.5);
        image.setDotsPerMeterX(iDotsPerMetre);
        image.setDotsPerMeterY(iDotsPerMetre);
        {
            QPainter painter(&image);
            CQtCanvas canvas(painter, iDpi > 96, Size{400, 10});
            canvas.SelectPen(Pen{PenStyle::Dot, 1, kBlack});
            canvas.MoveTo(0, 5);
            canvas.LineTo(400, 5);
        }
        // iRun counts light pixels since the last dark one and iLongest keeps its maximum. The ink
        // count is needed because an empty row would score as one gap of 400 and pass as a
        // well-spaced line.
        int iLongest = 0, iRun = 0, iInk = 0;
        for (int x = 0; x < 400; ++x)
        {
            const bool bInk = qGray(image.pixel(x, 5)) < 128;
            iInk += bInk;
            iRun = bInk ? 0 : iRun + 1;
            iLongest = std::max(iLongest, iRun);
        }
        EXPECT_GT(iInk, 20) << iDpi << " dpi";
        return iLongest;
    };
    const int iScreenGap = longestGap(96);
    // A solid line would give 0 here, and the check at 600 dpi would then hold for any result.
    EXPECT_GE(iScreenGap, 1);
    EXPECT_LE(iScreenGap, 3);
    // 600 dpi is 6.25 times 96, so a gap of 2 pixels on the screen must be at least 12 in print to
    // look the same on paper.
    EXPECT_GE(longestGap(600), 6 * iScreenGap);
}

// Drawn text is read as UTF-8 where it is valid UTF-8 (the program's own "…"), else as the
// records' 8-bit code page; measuring reads it the same way as drawing.
TEST(QtCanvas, TextIsDecodedAlikeForDrawingAndMeasuring)
{
    struct Case
    {
        const char* pszBytes;
        QString expected;
    };
    // The first text holds a complete three-byte UTF-8 sequence. In the second, E9 would have to
    // be followed by two continuation bytes but a space comes next, so the whole text falls back
    // to the code page, where E9 is é.
    const Case cases[] = {
        {"Shooting\xe2\x80\xa6", QString::fromUtf8("Shooting\u2026")},
        {"Caf\xe9 8x57", QString::fromUtf8("Caf\u00e9 8x57")},
    };
    for (const Case& c : cases)
    {
        QImage drawn(160, 30, QImage::Format_RGB32);
        QImage expected(160, 30, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        expected.fill(Qt::white);
        int iWidth = 0;
        {
            QPainter painter(&drawn);
            CQtCanvas canvas(painter, false, Size{160, 30});
            canvas.TextOut(2, 2, c.pszBytes);
            iWidth = canvas.GetTextExtent(c.pszBytes).cx;
            Rect calc{0, 0, 0, 0};
            canvas.DrawText(c.pszBytes, calc, DrawTextFlags::CalcRect | DrawTextFlags::SingleLine);
            // The rectangle starts at 0, so its right edge is the width itself.
            EXPECT_EQ(calc.right, iWidth) << c.pszBytes;
        }
        {
            QPainter painter(&expected);
            painter.setPen(Qt::black);
            // QPainter places text by its baseline and TextOut by its top, hence the added ascent.
            // Without it the two images would differ even for correctly decoded text.
            painter.drawText(QPoint(2, 2 + painter.fontMetrics().ascent()), c.expected);
            EXPECT_EQ(iWidth, painter.fontMetrics().horizontalAdvance(c.expected)) << c.pszBytes;
        }
        EXPECT_EQ(drawn, expected) << c.pszBytes;
    }
}

// A paint that shows a band of a tall drawing lays out and draws no text wholly outside it:
// the band's pixels and every height the calls answer are those of the full drawing.
TEST(QtCanvas, TextOutsideTheShownAreaIsSkippedAndTheShownPixelsStayTheSame)
{
    const QRect band(0, 20, 60, 15);
    auto draw = [&band](Surface& s, const QRect* pShown, std::vector<int>& heights)
    {
        CQtCanvas canvas(s.painter, false, Size{60, 60});
        if (pShown)
            canvas.SetShownArea(*pShown);
        // An opaque background fills every row of a line, so a line one row into the band
        // shows there.
        canvas.SetBkColor(Rgb(255, 0, 0));
        const int h = canvas.GetTextMetrics().height;
        for (int y : {0, band.top() - h, band.top() - h + 1, 24, band.bottom(), band.bottom() + 1})
            canvas.TextOut(2, y, "Wx");
        canvas.SetTextAlign(TextAlign::Baseline | TextAlign::Right);
        canvas.TextOut(58, 30, "Hy");
        canvas.TextOut(58, 58, "Hy");
        canvas.SetBkMode(BkMode::Transparent);
        for (int top : {-10, 18, 40})
        {
            Rect r{30, top, 60, top + 30};
            heights.push_back(canvas.DrawText("a\nb", r, DrawTextFlags::Left));
            Rect w{0, top, 40, top + 30};
            heights.push_back(canvas.DrawText("ab cd ef gh", w, DrawTextFlags::WordBreak));
        }
    };
    Surface full;
    Surface part;
    std::vector<int> fullHeights;
    std::vector<int> partHeights;
    draw(full, nullptr, fullHeights);
    draw(part, &band, partHeights);
    EXPECT_EQ(partHeights, fullHeights);
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(part.At(x, y), full.At(x, y)) << x << "," << y;
    // Nothing far from the band was drawn.
    const int iLine = QFontMetrics(part.painter.font()).height();
    const QRect touched = part.Touched();
    EXPECT_GE(touched.top(), band.top() - iLine);
    EXPECT_LE(touched.bottom(), band.bottom() + iLine);
    EXPECT_NE(full.Touched(), touched);
}
