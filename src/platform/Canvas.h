#pragma once
// The drawing surface every view and the plotting library draw on: a device context with
// integer device coordinates (one unit is one device pixel, x to the right, y downward).
//
// The semantics follow the classic Windows device context, because the drawing code was
// designed against it:
// - A line from A to B draws A and every pixel up to B, but not B itself.
// - Rectangle and Ellipse outline the figure with the current pen and fill it with the
//   current brush; the figure, outline included, covers (left, top) up to but not including
//   (right, bottom). FillRect fills the same area with a brush and no outline.
// - A fresh canvas has a 1-pixel solid black pen, a solid white brush, black text on an
//   opaque white background, top-left text alignment, no clipping and the device's default
//   font. Selecting a pen, brush or font returns the previous one; the caller selects it again
//   when done. Pens, brushes and fonts are plain values, so nothing has to be deleted.
// - Text extent and font metrics come from the canvas, in device units.
//
// Colours are ColorRef values 0x00BBGGRR (red in the low byte), made with Rgb().

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using ColorRef = std::uint32_t;

constexpr ColorRef Rgb(int r, int g, int b)
{
    return static_cast<ColorRef>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(ColorRef c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(ColorRef c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(ColorRef c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

constexpr ColorRef kBlack = Rgb(0, 0, 0);
constexpr ColorRef kWhite = Rgb(255, 255, 255);

struct Point
{
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size
{
    int cx = 0;
    int cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    void Offset(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The numeric values are the Windows pen styles, because documents and plots carry pen styles
// as plain ints. A styled (non-solid) pen wider than 1 pixel draws solid.
enum class PenStyle : int
{
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
    Null = 5, // draws nothing: a figure is filled without an outline
};

struct Pen
{
    PenStyle style = PenStyle::Solid;
    int width = 1; // pixels; 0 means 1
    ColorRef colour = kBlack;
    friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle : int
{
    Solid = 0,
    Null = 1, // hollow: figures are outlined but not filled
};

struct Brush
{
    BrushStyle style = BrushStyle::Solid;
    ColorRef colour = kWhite;
    friend bool operator==(const Brush&, const Brush&) = default;
};

inline Brush SolidBrush(ColorRef colour)
{
    return Brush{BrushStyle::Solid, colour};
}
inline Brush HollowBrush()
{
    return Brush{BrushStyle::Null, kBlack};
}

// A font request. An empty face and a height of 0 mean the device's default font.
struct Font
{
    std::string face;
    int height = 0;   // character height in pixels
    int weight = 400; // 400 normal, 700 bold
    bool italic = false;
    friend bool operator==(const Font&, const Font&) = default;
};

struct TextMetrics
{
    int height = 0; // character height, ascent + descent
    int ascent = 0;
    int descent = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
    int externalLeading = 0;
    friend bool operator==(const TextMetrics&, const TextMetrics&) = default;
};

// Text alignment for TextOut: one horizontal and one vertical value, or-ed together.
namespace TextAlign
{
constexpr unsigned Left = 0;
constexpr unsigned Right = 2;
constexpr unsigned Center = 6;
constexpr unsigned Top = 0;
constexpr unsigned Bottom = 8;
constexpr unsigned Baseline = 24;
} // namespace TextAlign

// Flags of DrawText, or-ed together.
namespace DrawTextFlags
{
constexpr unsigned Left = 0x0000;
constexpr unsigned Center = 0x0001; // horizontally
constexpr unsigned Right = 0x0002;
constexpr unsigned Top = 0x0000;
constexpr unsigned VCenter = 0x0004; // vertically; with SingleLine only
constexpr unsigned Bottom = 0x0008;  // with SingleLine only
constexpr unsigned WordBreak = 0x0010;
constexpr unsigned SingleLine = 0x0020;
constexpr unsigned ExpandTabs = 0x0040;
constexpr unsigned NoClip = 0x0100;
constexpr unsigned CalcRect = 0x0400; // measure only: widen/heighten rect, draw nothing
constexpr unsigned NoPrefix = 0x0800; // '&' is an ordinary character
} // namespace DrawTextFlags

enum class BkMode : int
{
    Transparent = 1,
    Opaque = 2, // text cells and the gaps of styled lines are filled with the background colour
};

// Three-dimensional edges (DrawEdge): inner and outer borders, raised or sunken.
namespace Edge
{
constexpr unsigned RaisedOuter = 0x0001;
constexpr unsigned SunkenOuter = 0x0002;
constexpr unsigned RaisedInner = 0x0004;
constexpr unsigned SunkenInner = 0x0008;
constexpr unsigned Raised = RaisedOuter | RaisedInner;
constexpr unsigned Sunken = SunkenOuter | SunkenInner;
constexpr unsigned Etched = SunkenOuter | RaisedInner;
constexpr unsigned Bump = RaisedOuter | SunkenInner;
} // namespace Edge

namespace EdgeSides
{
constexpr unsigned Left = 0x0001;
constexpr unsigned Top = 0x0002;
constexpr unsigned Right = 0x0004;
constexpr unsigned Bottom = 0x0008;
constexpr unsigned All = Left | Top | Right | Bottom;
} // namespace EdgeSides

// A two-colour picture, one byte per pixel, rows top to bottom: non-zero is white, zero black.
struct MonoBitmap
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // width * height bytes
    // Pixels per unit of the drawing: a picture made for a device of twice the resolution
    // covers width / 2 units.
    double scale = 1.0;

    bool IsWhite(int x, int y) const
    {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)] != 0;
    }
};

class Canvas
{
public:
    virtual ~Canvas() = default;

    // --- the device -----------------------------------------------------------------------
    // True while drawing goes to a printer or a print preview page.
    virtual bool IsPrinting() const = 0;
    // The printable page in pixels when printing, else the size of the drawing surface.
    virtual Size GetDeviceSize() const = 0;
    // Device pixels per unit of the drawing (2 on a screen scaled 2x, more on a printer's
    // page): pictures are made at this resolution rather than enlarged.
    virtual double GetDeviceScale() const { return 1.0; }
    // What is drawn between these two keeps the colours it is drawn in, even where the screen
    // shows the views in a dark scheme (where it gets a paper-white field under it): the target
    // face, its shots and the sight picture read the same on any desktop.
    virtual void BeginOwnColours(const Rect& area) { (void)area; }
    virtual void EndOwnColours() {}

    // --- drawing objects (each returns the one it replaces) -------------------------------
    virtual Pen SelectPen(const Pen& pen) = 0;
    virtual Brush SelectBrush(const Brush& brush) = 0;
    virtual Font SelectFont(const Font& font) = 0;
    virtual Pen GetPen() const = 0;
    virtual Brush GetBrush() const = 0;
    virtual Font GetFont() const = 0;

    // --- text -----------------------------------------------------------------------------
    virtual ColorRef SetTextColor(ColorRef colour) = 0;
    virtual ColorRef SetBkColor(ColorRef colour) = 0;
    virtual BkMode SetBkMode(BkMode mode) = 0;
    virtual unsigned SetTextAlign(unsigned align) = 0; // TextAlign values
    virtual unsigned GetTextAlign() const = 0;

    // Draws one line of text with its reference point at (x, y) per the text alignment.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    // The same, but nothing of it outside clip is drawn (the canvas clip still applies).
    virtual void TextOutClipped(int x, int y, const Rect& clip, std::string_view text) = 0;
    // Draws text formatted in a rectangle (DrawTextFlags). Returns the height of the text.
    // With CalcRect nothing is drawn and rect is set to the bounds the text needs.
    virtual int DrawText(std::string_view text, Rect& rect, unsigned flags) = 0;
    // Width and height of one line of text in the current font.
    virtual Size GetTextExtent(std::string_view text) const = 0;
    virtual TextMetrics GetTextMetrics() const = 0;

    // --- lines and figures ----------------------------------------------------------------
    virtual Point MoveTo(int x, int y) = 0; // returns the previous current position
    virtual void LineTo(int x, int y) = 0;  // from the current position; moves it to (x, y)
    virtual void Polyline(std::span<const Point> points) = 0; // current position untouched
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    // A closed polygon outlined with the pen and filled with the brush (alternate filling).
    virtual void Polygon(std::span<const Point> points) = 0;
    virtual void FillRect(const Rect& rect, const Brush& brush) = 0;
    // A 1-pixel border just inside rect, painted with brush.
    virtual void FrameRect(const Rect& rect, const Brush& brush) = 0;
    // Three-dimensional edges inside rect (Edge and EdgeSides values), in the system's
    // button shadow and highlight colours.
    virtual void DrawEdge(const Rect& rect, unsigned edge, unsigned sides) = 0;
    virtual void SetPixel(int x, int y, ColorRef colour) = 0;
    // Combines the picture with the surface, its top-left corner at (x, y), by bitwise AND:
    // white pixels leave what is underneath visible and black pixels draw black.
    virtual void DrawBitmapAnd(int x, int y, const MonoBitmap& bitmap) = 0;

    // --- clipping -------------------------------------------------------------------------
    // Narrows the clip region to its intersection with rect.
    virtual void IntersectClipRect(const Rect& rect) = 0;
    // Removes all clipping.
    virtual void RemoveClip() = 0;
};
