/*
 * Each call that changes state or draws passes through one recorder, which copies the selected
 * pen, brush, font, text colour, alignment and clip into a new log entry; the calling method then
 * adds what is special to it, such as text or points. Queries and measuring leave no entry. A
 * state change is logged before it takes effect, so its entry carries the new value in its
 * arguments and the old one in its state. Tests set the metrics first, run the drawing code and
 * then read the log whole or through filters for drawing, lines or text.
 */
#pragma once
// A canvas that draws nothing and records every call with its arguments and the drawing state
// in force, for tests of exact geometry. Its text metrics are fixed and settable: every
// character is charWidth wide and charHeight high.

#include "platform/Canvas.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct CanvasCall
{
    std::string op;            // the Canvas function's name, e.g. "LineTo"
    std::vector<int> args;     // its integer arguments in order (a rect as l, t, r, b)
    std::vector<Point> points; // Polyline and Polygon; LineTo: the from and to points
    std::string text;          // text operations
    unsigned flags = 0;        // DrawText flags, DrawEdge edge, SetTextAlign value
    // State in force when the call was made:
    Pen pen;
    // For FillRect and FrameRect this is the brush passed to the call, not the selected one.
    Brush brush;
    Font font;
    ColorRef textColour = kBlack;
    unsigned textAlign = 0;
    bool clipped = false;
    Rect clip;     // when clipped
    Rect textClip; // TextOutClipped's own rectangle

    // Text follows the integers in quotes, unescaped: TextOut at 10, 20 of Hi gives
    // TextOut(10,20,"Hi"). Empty text is left out altogether, so that call then reads
    // TextOut(10,20).
    std::string ToString() const
    {
        std::string s = op + "(";
        for (std::size_t i = 0; i < args.size(); ++i)
            s += (i ? "," : "") + std::to_string(args[i]);
        if (!text.empty())
            s += (args.empty() ? "\"" : ",\"") + text + "\"";
        return s + ")";
    }
};

struct CanvasSegment
{
    Point from;
    Point to;
    Pen pen;
    // The pen takes no part in equality, so tests can compare geometry alone and check pens
    // separately. Direction does count: a line drawn from the other end is not equal.
    friend bool operator==(const CanvasSegment& a, const CanvasSegment& b)
    {
        return a.from == b.from && a.to == b.to;
    }
};

class RecordingCanvas : public Canvas
{
public:
    // Settable device properties and metrics.
    int charWidth = 8;
    int charHeight = 16;
    int maxCharWidth = 10;
    Size deviceSize{800, 600};
    bool printing = false;

    std::vector<CanvasCall> calls;

    // Empties the log only; selected tools, pen position and clip carry over into the next
    // recording.
    void Clear() { calls.clear(); }

    // Every call to op, in order.
    std::vector<CanvasCall> Calls(std::string_view op) const
    {
        std::vector<CanvasCall> out;
        for (const auto& c : calls)
            if (c.op == op)
                out.push_back(c);
        return out;
    }

    // "Op(a,b,...)" for every drawing call (state changes left out), for readable comparisons.
    std::vector<std::string> DrawLog() const
    {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (IsDrawing(c.op))
                out.push_back(c.ToString());
        return out;
    }

    // Every straight line drawn, by LineTo or Polyline, with its pen.
    std::vector<CanvasSegment> Segments() const
    {
        std::vector<CanvasSegment> out;
        for (const auto& c : calls)
        {
            if (c.op == "LineTo")
                out.push_back({c.points[0], c.points[1], c.pen});
            else if (c.op == "Polyline")
                for (std::size_t i = 1; i < c.points.size(); ++i)
                    out.push_back({c.points[i - 1], c.points[i], c.pen});
        }
        return out;
    }

    // The text calls (TextOut, TextOutClipped, DrawText), in order.
    std::vector<CanvasCall> Texts() const
    {
        std::vector<CanvasCall> out;
        for (const auto& c : calls)
            if (c.op == "TextOut" || c.op == "TextOutClipped" || c.op == "DrawText")
                out.push_back(c);
        return out;
    }

    const Pen& CurrentPen() const { return m_pen; }
    const Brush& CurrentBrush() const { return m_brush; }
    ColorRef CurrentTextColour() const { return m_textColour; }

    // --- Canvas ---------------------------------------------------------------------------
    bool IsPrinting() const override { return printing; }
    Size GetDeviceSize() const override { return deviceSize; }

    Pen SelectPen(const Pen& pen) override
    {
        // Recorded before the member changes: the entry's arguments describe the new pen while its
        // pen field still holds the old one. The other setters keep the same order.
        Record("SelectPen", {static_cast<int>(pen.style), pen.width, static_cast<int>(pen.colour)});
        Pen old = m_pen;
        m_pen = pen;
        return old;
    }
    Brush SelectBrush(const Brush& brush) override
    {
        Record("SelectBrush", {static_cast<int>(brush.style), static_cast<int>(brush.colour)});
        Brush old = m_brush;
        m_brush = brush;
        return old;
    }
    Font SelectFont(const Font& font) override
    {
        // The face name has no integer form, so it travels in the entry's text field and shows up
        // in ToString.
        Record("SelectFont", {font.height, font.weight}).text = font.face;
        Font old = m_font;
        m_font = font;
        return old;
    }
    Pen GetPen() const override { return m_pen; }
    Brush GetBrush() const override { return m_brush; }
    Font GetFont() const override { return m_font; }

    ColorRef SetTextColor(ColorRef colour) override
    {
        Record("SetTextColor", {static_cast<int>(colour)});
        ColorRef old = m_textColour;
        m_textColour = colour;
        return old;
    }
    ColorRef SetBkColor(ColorRef colour) override
    {
        // Background colour and mode are not part of an entry's saved state; a test sees them only
        // through these calls.
        Record("SetBkColor", {static_cast<int>(colour)});
        ColorRef old = m_bkColour;
        m_bkColour = colour;
        return old;
    }
    BkMode SetBkMode(BkMode mode) override
    {
        Record("SetBkMode", {static_cast<int>(mode)});
        BkMode old = m_bkMode;
        m_bkMode = mode;
        return old;
    }
    unsigned SetTextAlign(unsigned align) override
    {
        Record("SetTextAlign", {static_cast<int>(align)}).flags = align;
        unsigned old = m_textAlign;
        m_textAlign = align;
        return old;
    }
    unsigned GetTextAlign() const override { return m_textAlign; }

    void TextOut(int x, int y, std::string_view text) override
    {
        Record("TextOut", {x, y}).text = std::string(text);
    }
    void TextOutClipped(int x, int y, const Rect& clip, std::string_view text) override
    {
        CanvasCall& c =
            Record("TextOutClipped", {x, y, clip.left, clip.top, clip.right, clip.bottom});
        c.text = std::string(text);
        c.textClip = clip;
    }
    int DrawText(std::string_view text, Rect& rect, unsigned flags) override
    {
        // Height depends on line breaks alone, with no wrapping by width: two lines at charHeight
        // 16 give 32. With SingleLine a line break is not counted.
        int lines = 1;
        if (!(flags & DrawTextFlags::SingleLine))
            for (char ch : text)
                lines += ch == '\n';
        const int height = lines * charHeight;
        // Measuring changes the caller's rectangle, keeping its left and top, and returns before
        // anything is recorded, so Texts and DrawLog hold only text that was really drawn.
        if (flags & DrawTextFlags::CalcRect)
        {
            rect.right = rect.left + GetTextExtent(text).cx;
            rect.bottom = rect.top + height;
            return height;
        }
        CanvasCall& c = Record("DrawText", {rect.left, rect.top, rect.right, rect.bottom});
        c.text = std::string(text);
        c.flags = flags;
        return height;
    }
    Size GetTextExtent(std::string_view text) const override
    {
        return Size{static_cast<int>(text.size()) * charWidth, charHeight};
    }
    TextMetrics GetTextMetrics() const override
    {
        TextMetrics tm;
        tm.height = charHeight;
        // At height 16 this gives ascent 12 and descent 4. Taking the descent as the remainder
        // keeps their sum equal to the height when the division rounds, as with 15: 11 and 4.
        tm.ascent = charHeight * 3 / 4;
        tm.descent = charHeight - tm.ascent;
        tm.aveCharWidth = charWidth;
        tm.maxCharWidth = maxCharWidth;
        return tm;
    }

    Point MoveTo(int x, int y) override
    {
        Record("MoveTo", {x, y});
        Point old = m_pos;
        m_pos = Point{x, y};
        return old;
    }
    void LineTo(int x, int y) override
    {
        // The start point must be read before m_pos moves on. Successive calls therefore chain:
        // MoveTo(0,0), LineTo(5,0), LineTo(5,9) record 0,0 to 5,0 and then 5,0 to 5,9.
        Record("LineTo", {x, y}).points = {m_pos, Point{x, y}};
        m_pos = Point{x, y};
    }
    // The current position is neither used nor moved here, so a later LineTo still starts where
    // the last MoveTo or LineTo ended.
    void Polyline(std::span<const Point> points) override { RecordPoints("Polyline", points); }
    void Rectangle(int left, int top, int right, int bottom) override
    {
        Record("Rectangle", {left, top, right, bottom});
    }
    void Ellipse(int left, int top, int right, int bottom) override
    {
        Record("Ellipse", {left, top, right, bottom});
    }
    void Polygon(std::span<const Point> points) override { RecordPoints("Polygon", points); }
    void FillRect(const Rect& rect, const Brush& brush) override
    {
        // Replaces the brush in this entry only; the selected brush stays as it was.
        Record("FillRect", {rect.left, rect.top, rect.right, rect.bottom}).brush = brush;
    }
    void FrameRect(const Rect& rect, const Brush& brush) override
    {
        Record("FrameRect", {rect.left, rect.top, rect.right, rect.bottom}).brush = brush;
    }
    void DrawEdge(const Rect& rect, unsigned edge, unsigned sides) override
    {
        Record("DrawEdge", {rect.left, rect.top, rect.right, rect.bottom, static_cast<int>(edge),
                            static_cast<int>(sides)})
            .flags = edge;
    }
    void SetPixel(int x, int y, ColorRef colour) override
    {
        Record("SetPixel", {x, y, static_cast<int>(colour)});
    }
    void DrawBitmapAnd(int x, int y, const MonoBitmap& bitmap) override
    {
        // Only the place and size are kept, not the bitmap's bits.
        Record("DrawBitmapAnd", {x, y, bitmap.width, bitmap.height});
    }

    // The clip is tracked, not applied: drawing outside it is still recorded, and a test judges it
    // by the entry's clip fields.
    void IntersectClipRect(const Rect& rect) override
    {
        Record("IntersectClipRect", {rect.left, rect.top, rect.right, rect.bottom});
        if (!m_clipped)
            m_clip = rect;
        else
        {
            // Narrows the clip, never widens it: 0,0,100,50 met by 60,20,200,80 becomes
            // 60,20,100,50. Rectangles that do not meet leave an edge pair reversed, for example
            // left 20 and right 10.
            m_clip.left = std::max(m_clip.left, rect.left);
            m_clip.top = std::max(m_clip.top, rect.top);
            m_clip.right = std::min(m_clip.right, rect.right);
            m_clip.bottom = std::min(m_clip.bottom, rect.bottom);
        }
        m_clipped = true;
    }
    void RemoveClip() override
    {
        // This entry still shows the clip being removed; later ones show none.
        Record("RemoveClip", {});
        m_clipped = false;
        m_clip = Rect{};
    }

private:
    // DrawLog keeps just the names listed here, so a new drawing operation must be added or it
    // will be missing from the log. MoveTo counts as drawing, while selections, colour and
    // alignment settings and clip changes do not.
    static bool IsDrawing(const std::string& op)
    {
        return op == "MoveTo" || op == "LineTo" || op == "Polyline" || op == "Rectangle" ||
               op == "Ellipse" || op == "Polygon" || op == "FillRect" || op == "FrameRect" ||
               op == "DrawEdge" || op == "SetPixel" || op == "DrawBitmapAnd" || op == "TextOut" ||
               op == "TextOutClipped" || op == "DrawText";
    }

    // A figure given by its points: the arguments are the coordinates x0, y0, x1, y1, ...
    void RecordPoints(const char* op, std::span<const Point> points)
    {
        std::vector<int> args;
        for (const Point& p : points)
        {
            args.push_back(p.x);
            args.push_back(p.y);
        }
        Record(op, args).points.assign(points.begin(), points.end());
    }

    // The returned reference lets the caller complete the entry, but it points into the vector and
    // may dangle once another call is recorded, so it must be used at once and not kept.
    CanvasCall& Record(const char* op, std::vector<int> args)
    {
        CanvasCall c;
        c.op = op;
        c.args = std::move(args);
        c.pen = m_pen;
        c.brush = m_brush;
        c.font = m_font;
        c.textColour = m_textColour;
        c.textAlign = m_textAlign;
        c.clipped = m_clipped;
        c.clip = m_clip;
        calls.push_back(std::move(c));
        return calls.back();
    }

    Pen m_pen;
    Brush m_brush;
    Font m_font;
    ColorRef m_textColour = kBlack;
    ColorRef m_bkColour = kWhite;
    BkMode m_bkMode = BkMode::Opaque;
    unsigned m_textAlign = TextAlign::Left | TextAlign::Top;
    Point m_pos;
    bool m_clipped = false;
    // Has meaning only while m_clipped is true; the first IntersectClipRect overwrites it instead
    // of intersecting with it.
    Rect m_clip;
};
